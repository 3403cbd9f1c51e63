#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Paints every picture of the program from scratch and writes them to assets/pictures/, each
# again at twice its size to assets/pictures@2x/, and the theme icons to packaging/icons/.
# Usage: tools/artwork/generate.sh [--preview DIR]
#   --preview DIR  also composes the three windows from the new files into DIR (PNG), at twice
#                  the size into DIR/2x, and lays the icons out in DIR/icons.png.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
preview=""
if [[ $# -ge 2 && $1 == --preview ]]; then
    preview=$2
elif [[ $# -ne 0 ]]; then
    echo "usage: $0 [--preview DIR]" >&2
    exit 2
fi

# The painter's tools and the faces it sets the lettering in.
"$root/tools/deps.sh" build artwork

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$work/build" -j"$(nproc)" > /dev/null
QT_QPA_PLATFORM=offscreen "$work/build/kelora-artwork" "$work/painted"
# Debian's own Python, which has Pillow.
/usr/bin/python3 "$here/encode.py" "$work/painted" "$root/assets/asset_catalogue.cpp" "$work/out"

# Replace the files as a whole, so that no file of an earlier run stays behind.
mkdir -p "$root/assets/pictures" "$root/assets/pictures@2x" "$root/packaging/icons"
find "$root/assets/pictures" -maxdepth 1 -type f \
    \( -name '*.jpg' -o -name '*.gif' -o -name '*.bmp' -o -name '*.ico' \) -delete
find "$root/assets/pictures@2x" "$root/packaging/icons" -maxdepth 1 -type f -name '*.png' -delete
cp "$work/out/pictures"/* "$root/assets/pictures/"
cp "$work/out/pictures@2x"/* "$root/assets/pictures@2x/"
cp "$work/out/icons"/* "$root/packaging/icons/"
echo "generate.sh: $(ls "$work/out/pictures" | wc -l) pictures in assets/pictures," \
    "$(ls "$work/out/pictures@2x" | wc -l) in assets/pictures@2x," \
    "$(ls "$work/out/icons" | wc -l) icons in packaging/icons"

if [[ -n $preview ]]; then
    QT_QPA_PLATFORM=offscreen "$work/build/kelora-artwork" --preview "$root/assets/pictures" "$preview"
    QT_QPA_PLATFORM=offscreen "$work/build/kelora-artwork" --preview "$root/assets/pictures@2x" \
        "$preview/2x" --density 2
    QT_QPA_PLATFORM=offscreen "$work/build/kelora-artwork" --icons "$root/packaging/icons" \
        "$preview/icons.png"
fi
