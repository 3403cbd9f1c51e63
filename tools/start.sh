#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Kelora needs on Debian 12 or 13, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build fonts
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kelora
exec build/kelora
