#!/usr/bin/env bash
# Installs what the tests need on Debian 12, builds Kelora and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh cmake g++ make qt6-base-dev libgl-dev fonts-noto-core fonts-liberation \
    xvfb xauth
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
