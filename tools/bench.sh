#!/usr/bin/env bash
# Installs what the benchmarks need on Debian 12, builds Kelora with its benchmark programs,
# starts a virtual display of its own and prints every figure against the plain-window
# baseline. Arguments go to the driver (bench/driver.cpp): --idle SECONDS, --idle-rounds N,
# --runs N, --rounds N, --passes N, --only idle,ready,build,longrun. KELORA_BENCH_BUILD names the
# build directory (build-bench by default).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build fonts bench
build=${KELORA_BENCH_BUILD:-build-bench}

scratch=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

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
xvfb=$!
if ! read -r -t 30 number <"$scratch/display"; then
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$build/bench/kelora-bench" "$@" "$build/bench"
