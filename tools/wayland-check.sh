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

fail() {
    printf 'wayland-check: %s\n' "$*" >&2
    exit 1
}

# Presses the button of that name in the running program, as a screen reader would.
press() {
    /usr/bin/python3 - "$1" <<'EOF'
import sys, time
import pyatspi
name = sys.argv[1]
def find(node):
    if node.name == name and node.getRoleName() == "push button":
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        hit = child and find(child)
        if hit:
            return hit
    return None
deadline = time.time() + 20
while time.time() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        hit = app and app.name == "Kelora" and find(app)
        if hit:
            hit.queryAction().doAction(0)
            sys.exit(0)
    time.sleep(0.2)
sys.exit(f"wayland-check: no button named {name} reached the accessibility bus")
EOF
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
    # shellcheck disable=SC2317 # called by the trap
    finish() {
        kill "$app" "$bus" 2>/dev/null || true
    }
    trap finish EXIT
    for _ in $(seq 300); do
        grep -q 'set_title("KELORA 1.00")' "$log" && break
        kill -0 "$app" 2>/dev/null || fail "the program ended before its window appeared"
        sleep 0.1
    done
    local toplevel
    toplevel=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("KELORA 1.00")' "$log" | head -n 1 \
        | cut -d. -f1) || true
    [ -n "$toplevel" ] || fail "no toplevel titled KELORA 1.00 within 30 s"
    local after=$((SECONDS - started))
    echo "the portal window ($toplevel) appeared $after s after start"
    ((after >= 5 && after <= 12)) || fail "the portal window appeared $after s after start, not about 7"
    sleep 1

    local mark
    mark=$(wc -l <"$log")
    press "Minimise Kelora"
    for _ in $(seq 50); do
        tail -n +"$mark" "$log" | grep -q "$toplevel\.set_minimized()" && break
        sleep 0.1
    done
    local since
    since=$(tail -n +"$mark" "$log")
    grep -q "$toplevel\.set_minimized()" <<<"$since" \
        || fail "the minimise image sent no set_minimized to $toplevel"
    grep -q "$toplevel\.set_title(\"Kelora 2.00\")" <<<"$since" \
        || fail "the minimised window was not retitled on $toplevel"
    ! grep -E -q 'create_surface|get_toplevel|xdg_toplevel@[0-9]*\.destroy' <<<"$since" \
        || fail "minimising made a new surface: $(grep -E 'create_surface|get_toplevel|destroy' <<<"$since")"
    echo "the minimise image minimised $toplevel, the same toplevel, with no new surface"

    press "Close Kelora"
    local status=0
    timeout 10 tail --pid="$app" -f /dev/null || fail "the close image did not end the program"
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
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kelora-check
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$runtime/weston.log")"

timeout 120 dbus-run-session -- "$self" --session "$program" "$runtime/kelora.log" </dev/null \
    2> >(grep -v -e 'Failed to set fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2)
echo "wayland-check: the program minimises and closes on Wayland"
