#!/usr/bin/env python3
"""Writes the demo sprites' pictures and binary files in samples/sprites/: the
grid sheet's PNG made here, its attach points with tools/attachpoints and the
frame sets with tools/frameset (one in each frame encoding). The sheet and
definition documents beside them are written by hand.
Usage: scripts/make-sample-sprites.py BUILD_DIR"""
import importlib.util
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "samples", "sprites")

_spec = importlib.util.spec_from_file_location(
    "sample_textures", os.path.join(ROOT, "scripts", "make-sample-textures.py"))
_textures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_textures)
png = _textures.png

CELL = 32          # the hero sheet's frames: 4 columns, 2 rows of 32 x 32
COLUMNS, ROWS = 4, 2
STRIDE = 4         # pixels the root moves on per walk frame
CLEAR = (0, 0, 0, 0)


def hero_pixel(x, y):
    """A walking figure per cell: head, body, legs that swing with the frame."""
    frame = (y // CELL) * COLUMNS + x // CELL
    cx, cy = x % CELL, y % CELL
    if 12 <= cx < 20 and 2 <= cy < 10:
        return (250, 210, 170, 255)                    # head
    if 10 <= cx < 22 and 10 <= cy < 22:
        return (40, 120, 220, 255)                     # body
    swing = (frame % 4) - 1 if frame % 4 != 3 else 0   # -1, 0, 1, 0
    if 22 <= cy < 31 and (cx == 13 + swing * (cy - 22) // 3 or cx == 18 - swing * (cy - 22) // 3):
        return (60, 60, 60, 255)                       # legs
    return CLEAR


def main():
    bindir = os.path.join(sys.argv[1], "bin") if len(sys.argv) > 1 else ""
    tool = lambda name: os.path.join(bindir, name) if bindir else name
    run = lambda *args: subprocess.run([*args], check=True)
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "hero.png"), CELL * COLUMNS, CELL * ROWS, hero_pixel)
    # The root walks on 4 pixels a frame; the hand carries the pet.
    frames = COLUMNS * ROWS
    root = ";".join(f"{16 + STRIDE * i},31" for i in range(frames))
    hand = ";".join(f"{22},{14 + (i % 2)}" for i in range(frames))
    run(tool("attachpoints"), os.path.join(OUT, "hero.sat.apt"), "root=" + root, "hand=" + hand)
    with tempfile.TemporaryDirectory() as work:
        def frames_of(name, count, side, pixel):
            paths = []
            for i in range(count):
                path = os.path.join(work, f"{name}{i}.png")
                png(path, side, side, lambda x, y, i=i: pixel(x, y, i))
                paths.append(path)
            return paths

        breathe = lambda x, y, i: hero_pixel(x, y + (1 if i % 2 and y > 9 else 0))
        pet = lambda x, y, i: (230, 120, 40, 255) if (x - 8) ** 2 + (y - 8 - i) ** 2 < 30 else CLEAR
        spark = lambda x, y, i: (255, 240, 120, 255) if abs(x - 4) + abs(y - 4) <= i + 1 else CLEAR
        blink = lambda x, y, i: (20 * i, 200, 255 - 20 * i, 255)
        run(tool("frameset"), os.path.join(OUT, "hero_idle.fst"), "6", "lz",
            *frames_of("idle", 2, CELL, breathe))
        run(tool("frameset"), os.path.join(OUT, "pet.fst"), "8", "rle",
            *frames_of("pet", 2, 16, pet))
        run(tool("frameset"), os.path.join(OUT, "spark.fst"), "12", "huffman",
            *frames_of("spark", 3, 9, spark))
        run(tool("frameset"), os.path.join(OUT, "blink.fst"), "4", "diff",
            *frames_of("blink", 3, 4, blink))


if __name__ == "__main__":
    main()
