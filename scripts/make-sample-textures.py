#!/usr/bin/env python3
"""Writes the small demo textures of samples/textures/: PNG and DDS files made
here, and with tools/texpack the JPEG, the engine texture files and the
settings document. Usage: scripts/make-sample-textures.py BUILD_DIR"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "samples", "textures")


def png(path, width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def rgb565(r, g, b):
    return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3


def dds(path, four_cc, side, colours):
    """A block-compressed DDS of side x side; each 4x4 block one colour."""
    blocks = b""
    for i in range(side // 4 * side // 4):
        c = rgb565(*colours[i % len(colours)])
        colour_block = struct.pack("<HHI", c, c, 0)
        if four_cc == b"DXT3":
            blocks += b"\xff" * 8 + colour_block
        elif four_cc == b"DXT5":
            blocks += bytes([255, 255]) + b"\0" * 6 + colour_block
        else:
            blocks += colour_block
    header = struct.pack("<4sIIIIIII44x", b"DDS ", 124, 0x1007, side, side, 0, 0, 0)
    header += struct.pack("<II4sIIIII", 32, 0x4, four_cc, 0, 0, 0, 0, 0)
    header += struct.pack("<IIIII", 0x1000, 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(header + blocks)


def main():
    texpack = os.path.join(sys.argv[1], "bin", "texpack") if len(sys.argv) > 1 else "texpack"
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "checker.png"), 8, 8,
        lambda x, y: (240, 200, 40, 255) if (x // 2 + y // 2) % 2 else (40, 90, 200, 160))
    dds(os.path.join(OUT, "moss.dds"), b"DXT1", 8, [(60, 140, 60), (90, 170, 70)])
    dds(os.path.join(OUT, "brick.dds"), b"DXT3", 8, [(170, 70, 50), (200, 190, 180)])
    dds(os.path.join(OUT, "water.dds"), b"DXT5", 8, [(40, 110, 200), (80, 160, 230)])
    with tempfile.TemporaryDirectory() as work:
        sky = os.path.join(work, "sky.png")
        png(sky, 8, 8, lambda x, y: (100 + 16 * y, 150 + 10 * y, 250, 255))
        tile = os.path.join(work, "tile.png")
        png(tile, 4, 4, lambda x, y: (255, 255, 255, 255) if x == y else (200, 60, 60, 255))
        stripes = os.path.join(work, "stripes.png")
        png(stripes, 8, 2, lambda x, y: (30, 30, 30, 255) if x % 2 else (250, 250, 250, 255))
        run = lambda *args: subprocess.run([texpack, *args], check=True)
        run("jpeg", sky, os.path.join(OUT, "sky.jpg"))
        run("texture", tile, os.path.join(OUT, "tile.etx"))
        run("texture", stripes, os.path.join(OUT, "stripes.etx"), "--address", "0", "--min", "0",
            "--mag", "0")
        run("settings", os.path.join(OUT, "checker.txs"), "1", "0")


if __name__ == "__main__":
    main()
