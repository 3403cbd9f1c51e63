#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Paints all 46 link buttons with their Sinhala hover captions into one picture (offscreen).
#   tools/caption-sheet.sh OUT.png
set -euo pipefail
out=$(realpath -m "${1:?usage: tools/caption-sheet.sh OUT.png}")
cd "$(dirname "$0")/.."
tools/deps.sh build fonts test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target kelora-caption-sheet
QT_QPA_PLATFORM=offscreen build/kelora-caption-sheet "$out"
