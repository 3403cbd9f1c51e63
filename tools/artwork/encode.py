#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's pictures in their final formats from the painter's lossless PNGs.

    encode.py PAINTED CATALOGUE OUT

PAINTED holds the PNGs and manifest.tsv of kelora-artwork, its doubles in PAINTED/2x and its
theme icons in PAINTED/icons; CATALOGUE is the asset catalogue source, whose rows say which
files must exist and what each must be. OUT receives the pictures in OUT/pictures, their
doubles in OUT/pictures@2x and the icons in OUT/icons.

JPEG through Pillow (baseline, or progressive where asked); GIF89a, the 8-bit BMP and the ICO
are written here byte by byte, so that their layout is exactly the one the program relies on.
The doubles and the icons are PNGs, deflated by zopfli. Nothing in the output
depends on the time or the machine's name: the same input gives the same bytes.
"""

import io
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image, ImageChops

GIF_KEY_COLOUR = (0xC0, 0xC0, 0xC0)  # palette colour of the transparent entry, never shown


def fail(message):
    sys.exit(f"encode.py: {message}")


# ---- Palette reduction ---------------------------------------------------------------------

def reduce(rgb, colours, dither):
    """Indices and palette (list of RGB triples, at most `colours`) for an RGB image."""
    quantised = rgb.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                             dither=Image.Dither.NONE)
    if dither:
        quantised = rgb.quantize(palette=quantised, dither=Image.Dither.FLOYDSTEINBERG)
    flat = quantised.getpalette()[: 3 * colours]
    palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    indices = bytearray(quantised.tobytes())
    if max(indices) >= colours:
        fail("palette reduction gave an index out of range")
    return indices, palette[:colours]


def indexed(image, colours, dither, transparent):
    """Indices and a palette of exactly `colours` entries; the last is transparent if asked."""
    if transparent:
        rgba = image.convert("RGBA")
        alpha = rgba.getchannel("A").tobytes()
        if any(a not in (0, 255) for a in alpha):
            fail("a transparent picture has partly transparent pixels")
        rgb = rgba.convert("RGB")
        # Transparent pixels take the colour of an opaque one so they do not use up the palette.
        opaque = next(i for i, a in enumerate(alpha) if a == 255)
        filler = rgb.getpixel((opaque % rgb.width, opaque // rgb.width))
        pixels = rgb.load()
        for i, a in enumerate(alpha):
            if a == 0:
                pixels[i % rgb.width, i // rgb.width] = filler
        indices, palette = reduce(rgb, colours - 1, dither)
        palette += [(0, 0, 0)] * (colours - 1 - len(palette))
        palette.append(GIF_KEY_COLOUR)
        key = colours - 1
        for i, a in enumerate(alpha):
            if a == 0:
                indices[i] = key
        return indices, palette, key
    indices, palette = reduce(image.convert("RGB"), colours, dither)
    palette += [(0, 0, 0)] * (colours - len(palette))
    return indices, palette, None


# ---- GIF89a --------------------------------------------------------------------------------

def lzw(indices, min_size):
    """GIF's variable-length LZW code stream, packed least significant bit first."""
    clear = 1 << min_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def fresh():
        return {bytes([i]): i for i in range(clear)}

    table = fresh()
    size = min_size + 1
    next_code = end + 1
    emit(clear, size)
    current = bytes([indices[0]])
    for value in indices[1:]:
        extended = current + bytes([value])
        if extended in table:
            current = extended
            continue
        emit(table[current], size)
        if next_code < 4096:
            table[extended] = next_code
            next_code += 1
            # The decoder widens its codes one entry later than it would seem: when the entry
            # it is about to add no longer fits.
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = fresh()
            size = min_size + 1
            next_code = end + 1
        current = bytes([value])
    emit(table[current], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, image, colours, dither, transparent):
    if colours not in (4, 8, 16, 32, 64, 128, 256):
        fail(f"{path}: a GIF palette of {colours} entries is not a power of two")
    indices, palette, key = indexed(image, colours, dither, transparent)
    width, height = image.size
    depth = colours.bit_length() - 1  # 2 ** depth entries
    out = bytearray(b"GIF89a")
    # Logical screen: a global palette of 2 ** depth entries, 8 bits per primary.
    out += struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (depth - 1), 0, 0)
    for colour in palette:
        out += bytes(colour)
    # Graphic control extension: no disposal, no delay, the transparent entry if any.
    out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 1 if key is not None else 0, 0,
                       key if key is not None else 0, 0)
    # One image covering the screen, no local palette, not interlaced.
    out += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    min_size = max(2, depth)
    out.append(min_size)
    data = lzw(indices, min_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    out.append(0x3B)
    with open(path, "wb") as f:
        f.write(out)
    # Read it back: the decoded indices must be the ones written.
    with Image.open(path) as check:
        if check.size != (width, height) or check.tobytes() != bytes(indices):
            fail(f"{path}: the GIF does not decode to what was written")


# ---- BMP and ICO ---------------------------------------------------------------------------

def bottom_up_rows(indices, width, height):
    stride = (width + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = indices[y * width:(y + 1) * width]
        rows += row + bytes(stride - width)
    return rows


def bgrx(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def write_bmp(path, image):
    indices, palette, _ = indexed(image, 256, True, False)
    width, height = image.size
    pixels = bottom_up_rows(indices, width, height)
    offset = 14 + 40 + 256 * 4
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    # Positive height: rows stored bottom-up. 8 bits, no compression, 96 dpi, 256 colours.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 3780, 3780,
                       256, 0)
    with open(path, "wb") as f:
        f.write(header + info + bgrx(palette) + pixels)


def write_ico(path, image):
    width, height = image.size
    if (width, height) != (64, 64):
        fail(f"{path}: an icon must be 64 x 64")
    indices, palette, _ = indexed(image, 256, False, False)
    pixels = bottom_up_rows(indices, width, height)
    mask = bytes(((width + 31) // 32) * 4 * height)  # all zero: every pixel opaque
    # The bitmap's height counts the colour rows and the mask rows together.
    info = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0, len(pixels) + len(mask),
                       0, 0, 256, 0)
    bitmap = info + bgrx(palette) + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, 1, 8, len(bitmap), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + bitmap)


# ---- JPEG ----------------------------------------------------------------------------------

def write_jpeg(path, image, quality, progressive):
    rgb = image.convert("RGB")
    small = rgb.width * rgb.height < 100_000
    buffer = io.BytesIO()
    # Full colour resolution for the small lettered faces; 4:2:0 for the big backgrounds.
    rgb.save(buffer, "JPEG", quality=quality, optimize=True, progressive=progressive,
             subsampling=0 if small else 2)
    with open(path, "wb") as f:
        f.write(buffer.getvalue())


# ---- PNG -----------------------------------------------------------------------------------

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_COLOUR_TYPES = {"RGB": 2, "RGBA": 6}


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def scanlines(image, kind):
    """The image's rows behind PNG filter `kind`: 0 none, 1 sub (left), 2 up (above)."""
    width, height = image.size
    if kind == 0:
        source = image
    else:
        # Each byte minus the same byte of the pixel to the left or above, modulo 256: the
        # filter, computed by Pillow rather than byte by byte here.
        shifted = Image.new(image.mode, image.size)
        if kind == 1:
            shifted.paste(image.crop((0, 0, width - 1, height)), (1, 0))
        else:
            shifted.paste(image.crop((0, 0, width, height - 1)), (0, 1))
        source = ImageChops.subtract_modulo(image, shifted)
    data = source.tobytes()
    stride = len(data) // height
    tag = bytes([kind])
    return b"".join(tag + data[y * stride:(y + 1) * stride] for y in range(height))


def zopfli(data):
    """data in zlib's format, as small as zopfli makes it; more passes where they are cheap."""
    with tempfile.NamedTemporaryFile() as f:
        f.write(data)
        f.flush()
        passes = 15 if len(data) < 1_000_000 else 1
        return subprocess.run(["zopfli", "--zlib", f"--i{passes}", "-c", f.name],
                              check=True, stdout=subprocess.PIPE).stdout


def write_png(path, image, mode, size):
    """A lossless PNG of exactly the given mode and size, without metadata.

    All rows take the one filter that suits the picture best (none for the flat lettering,
    sub or up for the gradients and scenes, judged by zlib), and zopfli deflates it: about a
    tenth smaller than Pillow's own encoder, with the same pixels and colour type."""
    if image.size != size:
        fail(f"{path}: painted at {image.size}, expected {size}")
    if image.mode != mode:
        image = image.convert(mode)
    candidates = [scanlines(image, kind) for kind in (0, 1, 2)]
    best = min(candidates, key=lambda data: len(zlib.compress(data, 9)))
    header = struct.pack(">IIBBBBB", *size, 8, PNG_COLOUR_TYPES[mode], 0, 0, 0)
    png = (PNG_SIGNATURE + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zopfli(best))
           + png_chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)
    with Image.open(path) as check:
        if check.mode != mode or check.tobytes() != image.tobytes():
            fail(f"{path}: the PNG does not decode to the painted picture")


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


# ---- The catalogue -------------------------------------------------------------------------

ROW = re.compile(r'\{\.id = L1\("([^"]+)"\), \.format = PictureFormat::(\w+), \.width = (\d+), '
                 r'\.height = (\d+), \.transparent = (true|false), '
                 r'\.resource = L1\(":/pictures/([^"]+)"\)\}')
EXTENSIONS = {"Jpeg": "jpg", "Gif": "gif", "Bmp": "bmp", "Ico": "ico"}
MANIFEST_FORMATS = {"jpeg": "Jpeg", "progressive-jpeg": "Jpeg", "gif": "Gif", "bmp": "Bmp",
                    "ico": "Ico"}


def catalogue_files(source):
    """File name -> (format, width, height, transparent), from the catalogue's rows."""
    with open(source, encoding="utf-8") as f:
        rows = ROW.findall(f.read())
    if len(rows) != 70:
        fail(f"{source}: found {len(rows)} catalogue rows, expected 70")
    files = {}
    for _, fmt, width, height, transparent, file in rows:
        facts = (fmt, int(width), int(height), transparent == "true")
        if files.setdefault(file, facts) != facts:
            fail(f"{file}: catalogue rows that share it disagree")
    return files


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    painted, catalogue, out = sys.argv[1:]
    expected = catalogue_files(catalogue)
    pictures = os.path.join(out, "pictures")
    doubles = os.path.join(out, "pictures@2x")
    icons = os.path.join(out, "icons")
    for directory in (pictures, doubles, icons):
        os.makedirs(directory, exist_ok=True)
    written = set()
    with open(os.path.join(painted, "manifest.tsv"), encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for name, fmt, width, height, colours, dither, quality, transparent in lines:
        file = f"{name}.{EXTENSIONS[MANIFEST_FORMATS[fmt]]}"
        facts = (MANIFEST_FORMATS[fmt], int(width), int(height), transparent == "1")
        if file not in expected:
            fail(f"{file}: painted but named by no catalogue row")
        if facts != expected[file]:
            fail(f"{file}: painted as {facts}, catalogued as {expected[file]}")
        with Image.open(os.path.join(painted, f"{name}.png")) as source:
            source.load()
            image = source.copy()
        path = os.path.join(pictures, file)
        if fmt in ("jpeg", "progressive-jpeg"):
            write_jpeg(path, image, int(quality), fmt == "progressive-jpeg")
        elif fmt == "gif":
            write_gif(path, image, int(colours), dither == "1", transparent == "1")
        elif fmt == "bmp":
            write_bmp(path, image)
        else:
            write_ico(path, image)
        written.add(file)
        # The double: RGBA exactly where the picture is transparent, at twice its size.
        with Image.open(os.path.join(painted, "2x", f"{name}.png")) as source:
            source.load()
            write_png(os.path.join(doubles, f"{name}.png"), source,
                      "RGBA" if transparent == "1" else "RGB", (2 * int(width), 2 * int(height)))
    missing = sorted(set(expected) - written)
    if missing:
        fail("no picture painted for " + ", ".join(missing))
    for size in ICON_SIZES:
        with Image.open(os.path.join(painted, "icons", f"{size}.png")) as source:
            source.load()
            write_png(os.path.join(icons, f"{size}.png"), source, "RGBA", (size, size))
    print(f"encode.py: wrote {len(written)} pictures, their doubles and {len(ICON_SIZES)} icons "
          f"to {out}")


if __name__ == "__main__":
    main()
