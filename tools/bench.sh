#!/usr/bin/env bash
# Installs what the benchmarks need on Debian 12, builds Kelora with its benchmark programs,
# starts a virtual display and prints every figure against the plain-window baseline.
# Options (--runs N, --idle SECONDS, --rounds N, --passes N) go to the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh cmake g++ make qt6-base-dev libgl-dev fonts-noto-core fonts-liberation xvfb
build=${KELORA_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# A display of its own: Xvfb picks a free number and writes it to the pipe.
scratch=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
read -r -t 30 number <"$scratch/display" || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$build/bench/kelora-bench" "$@" "$build/bench"
