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

# The Windows build: cross-built with MinGW-w64, its suites run under Wine, the installer made
# and checked against the Linux build's window. CI uses the Qt for MinGW kept beside the
# repository, when there is one; elsewhere tools/windows.sh builds it once.
shared_qt=../shared/windows/qt6.8.2-mingw-w64-x86_64-static.tar.xz
if [ -z "${KELORA_QT_MINGW:-}" ] && [ "${CI:-}" = true ] && [ -f "$shared_qt" ]; then
    export KELORA_QT_MINGW=$PWD/$shared_qt
fi
if [ -n "${KELORA_QT_MINGW:-}" ] || [ "${CI:-}" = true ]; then
    tools/windows.sh "$PWD/build-test/kelora"
else
    echo "test.sh: the Windows stage is skipped; run it with KELORA_QT_MINGW=<Qt for MinGW, folder or tarball> tools/test.sh, or tools/windows.sh alone"
fi
