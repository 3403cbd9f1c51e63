#!/usr/bin/env bash
# Installs what Kelora needs on Debian 12, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev \
    fonts-noto-core fonts-liberation
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kelora
exec build/kelora
