#!/usr/bin/env python3
"""Writes the small hostile pictures the image codec tests refuse: files that claim far more
pixels than they hold, or formats the game does not read. Run from the repository root:
    python3 scripts/make-hostile-pictures.py tests/engine_render/fixtures
"""
import os
import struct
import sys
import zlib


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def huge_png(width, height):
    # A valid signature and IHDR, then one short compressed row: a decoder that trusts the
    # header allocates width * height pixels before it finds the data missing.
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    rows = zlib.compress(b"\x00" * 64)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", rows) +
            png_chunk(b"IEND", b""))


def huge_jpeg(width, height):
    # A baseline grey JPEG whose one entropy-coded block is all a decoder gets for the
    # whole declared frame.
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body

    quant = segment(0xDB, b"\x00" + b"\x01" * 64)
    frame = segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00")
    dc = segment(0xC4, b"\x00" + b"\x01" + b"\x00" * 15 + b"\x00")
    ac = segment(0xC4, b"\x10" + b"\x01" + b"\x00" * 15 + b"\x00")
    scan = segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
    return b"\xff\xd8" + quant + frame + dc + ac + scan + b"\x3f" + b"\xff\xd9"


def huge_gif(width, height):
    # Header and logical screen only: the size is all it says.
    return b"GIF89a" + struct.pack("<HHBBB", width, height, 0, 0, 0) + b"\x3b"


SVG = (b'<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000">'
       b'<rect width="100000" height="100000" fill="red"/></svg>\n')


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/engine_render/fixtures"
    pictures = {
        "hostile-huge.png": huge_png(20000, 20000),
        "hostile-huge.jpg": huge_jpeg(16724, 18756),
        "hostile-huge.gif": huge_gif(35252, 46080),
        "hostile-text.svg": SVG,
    }
    for name, data in pictures.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
