#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on Wayland, under weston's headless compositor, and checks from the
# program's own protocol log (WAYLAND_DEBUG=client) what a user of a Wayland desktop sees:
# the portal window appears about seven seconds after start; its minimise image minimises that
# same toplevel (set_minimized) without a new surface or toplevel being made for it; its close
# image ends the program with status 0. A headless compositor has no pointer, so the images
# are pressed the way a screen reader presses them, through AT-SPI.
#
#   tools/wayland-check.sh [BUILD_DIR]    (default: build-test, as tools/test.sh builds it)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh

# Presses the button of that name in the running program, as a screen reader would, once it
# has reached the accessibility bus.
press() {
    wait_for 20 tools/atspi_walk.py --press "$1" \
        || fail "no button named $1 reached the accessibility bus"
}

# shown_or_ended LOG PID: the portal window's title is in the protocol log, or the program ended.
shown_or_ended() {
    grep -q 'set_title("KELORA 1.00")' "$1" || ended "$2"
}

# logged_since LOG LINE PATTERN: a line of the log from LINE on matches PATTERN.
logged_since() {
    tail -n +"$2" "$1" | grep -q "$3"
}

# The part that runs inside its own D-Bus session, with the compositor already up.
session() {
    local program=$1 log=$2
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null &
    bus=$!
    sleep 0.5
    local started=$SECONDS
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" </dev/null >/dev/null 2>"$log" &
    app=$!
    on_exit kill "$app" "$bus"
    wait_for 30 shown_or_ended "$log" "$app" || true
    local toplevel
    toplevel=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_title("KELORA 1.00")' "$log" | head -n 1 \
        | cut -d. -f1) || true
    if [ -z "$toplevel" ]; then
        ended "$app" && fail "the program ended before its window appeared"
        fail "no toplevel titled KELORA 1.00 within 30 s"
    fi
    local after=$((SECONDS - started))
    echo "the portal window ($toplevel) appeared $after s after start"
    ((after >= 5 && after <= 12)) || fail "the portal window appeared $after s after start, not about 7"
    sleep 1

    local mark
    mark=$(wc -l <"$log")
    press "Minimise Kelora"
    wait_for 5 logged_since "$log" "$mark" "$toplevel\.set_minimized()" || true
    local since
    since=$(tail -n +"$mark" "$log")
    grep -q "$toplevel\.set_minimized()" <<<"$since" \
        || fail "the minimise image sent no set_minimized to $toplevel"
    grep -q "$toplevel\.set_title(\"Kelora 2.00\")" <<<"$since" \
        || fail "the minimised window was not retitled on $toplevel"
    ! grep -E -q 'create_surface|get_toplevel|xdg_toplevel[@#][0-9]*\.destroy' <<<"$since" \
        || fail "minimising made a new surface: $(grep -E 'create_surface|get_toplevel|destroy' <<<"$since")"
    echo "the minimise image minimised $toplevel, the same toplevel, with no new surface"

    press "Close Kelora"
    local status=0
    wait_for 10 ended "$app" || fail "the close image did not end the program"
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || fail "the close image ended the program with status $status"
    echo "the close image ended the program with status 0"
}

if [[ ${1:-} == --session ]]; then
    shift
    session "$@"
    exit 0
fi

build=${1:-build-test}
program=$(realpath "$build/kelora")
[ -x "$program" ] || fail "no program at $program; build it first"
tools/deps.sh wayland

runtime=$(mktemp -d)
on_exit rm -rf "$runtime"
# Last, the filter of the session's messages below, so that all of them are out at the end.
on_exit wait
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kelora-check
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
on_exit stop $!
wait_for 10 test -S "$runtime/$WAYLAND_DISPLAY" \
    || fail "weston did not start: $(cat "$runtime/weston.log")"

timeout 120 dbus-run-session -- "$self" --session "$program" "$runtime/kelora.log" </dev/null \
    2> >(grep -v -e 'Failed to set fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2)
echo "wayland-check: the program minimises and closes on Wayland"
