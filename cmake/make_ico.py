#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs square PNG pictures, one per size, into one Windows .ico; each entry keeps its PNG as is.
#
#   make_ico.py OUTPUT.ico INPUT.png...
import struct
import sys


def png_size(data: bytes, name: str) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    if len(sys.argv) < 3:
        sys.exit("usage: make_ico.py OUTPUT.ico INPUT.png...")
    pictures = []
    for name in sys.argv[2:]:
        with open(name, "rb") as file:
            data = file.read()
        width, height = png_size(data, name)
        if width != height or not 1 <= width <= 256:
            sys.exit(f"make_ico.py: {name} is {width}x{height}; an icon is square, 1 to 256 pixels")
        pictures.append((width, data))
    pictures.sort()
    # The header, one 16-byte entry per picture, then the pictures; 256 is written as 0.
    offset = 6 + 16 * len(pictures)
    out = struct.pack("<HHH", 0, 1, len(pictures))
    for size, data in pictures:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in pictures)
    with open(sys.argv[1], "wb") as file:
        file.write(out)


main()
