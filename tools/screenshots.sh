#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures under Xvfb: the portal window with a link button's Sinhala
# caption showing (docs/portal.png) and the about window (docs/about.png).
#
#   tools/screenshots.sh    (KELORA_BUILD chooses the build directory, `build` by default)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
. tools/lib.sh

# The link button the pointer rests on, by the centre of its face in window pixels: the
# SchoolNet button at the top of the right panel, whose pale face shows its caption well.
readonly hover_x=884 hover_y=92
# The about button, in the oval's lower half.
readonly about_x=504 about_y=444

session() {
    local program=$1 out=$2
    log=$(mktemp)
    on_exit rm -f "$log"
    "$program" >"$log" 2>&1 </dev/null &
    app=$!
    on_exit stop "$app"

    # The portal window first appears about 7 s after start.
    local portal about
    portal=$(window_named 30 "KELORA 1.00") || fail "no portal window: $(cat "$log")"
    eval "$(xdotool getwindowgeometry --shell "$portal")"
    xdotool mousemove $((X + hover_x)) $((Y + hover_y))
    sleep 1.5 # the caption, and a clock that has ticked since
    import -window "$portal" "$out/portal.png"

    xdotool mousemove $((X + about_x)) $((Y + about_y)) click 1
    about=$(window_named 30 "ABOUT KELORA") || fail "no about window: $(cat "$log")"
    xdotool mousemove 0 0
    sleep 1
    import -window "$about" "$out/about.png"
}

if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit
fi

build=${KELORA_BUILD:-build}
tools/deps.sh build fonts screenshots
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target kelora
mkdir -p docs
# A fixed locale, so the date and time read the same way on every machine.
LC_ALL=C.UTF-8 in_xvfb 120 "$self" --session "$(realpath "$build")/kelora" "$PWD/docs" </dev/null
file docs/portal.png docs/about.png
