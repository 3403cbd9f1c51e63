#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need on Debian 12, builds Kelora and runs every test headless: once
# as built for use, once with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
# Both runs include the short run of the seeded exerciser (tests/tst_exerciser.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build fonts test
jobs="$(nproc)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKELORA_BENCH=ON \
    >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

# The program on Wayland: weston's headless compositor, the minimise and close images.
tools/wayland-check.sh build-test

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

# The installable program: desktop entry and metainfo validated, the .deb built, installed
# and started under a real window manager.
tools/check-package.sh
