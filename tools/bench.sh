#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the benchmarks need on Debian 12 or 13, builds Kelora with its benchmark programs,
# starts a virtual display of its own with a window manager (which minimises windows) and
# prints every figure against the plain-window baseline or its floor. Arguments go to the
# driver (bench/driver.cpp): --idle SECONDS, --idle-rounds N, --state-seconds N, --clock SECONDS,
# --runs N, --rounds N, --passes N, --only idle,hover,clock,ready,build,longrun.
# KELORA_BENCH_BUILD names the build directory (build-bench by default).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
tools/deps.sh build fonts bench
build=${KELORA_BENCH_BUILD:-build-bench}

scratch=$(mktemp -d)
on_exit rm -rf "$scratch"

# The build's own output is shown only when it fails.
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
           -DKELORA_BENCH=ON &&
       cmake --build "$build" -j"$(nproc)"; } >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log" >&2
    exit 1
fi

# Xvfb picks a free display number and writes it to the pipe.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
on_exit kill $!
if ! read -r -t 30 number <"$scratch/display"; then
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if ! start_openbox "$scratch/openbox.log"; then
    cat "$scratch/openbox.log" >&2
    exit 1
fi

"$build/bench/kelora-bench" "$@" "$build/bench"
