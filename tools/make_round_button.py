#!/usr/bin/python3
"""Writes assets/menu/round_button.png: a 128 x 128 RGBA round button face, white (the game tints
it with the image colour), with a soft rim and a lighter upper half, on a fully transparent
background.

The corners outside the disc are clear, so a button drawn with it can let touches through there:
the edge is anti-aliased over one pixel, and opacity 0.5 falls exactly on the disc's radius.

Run: tools/make_round_button.py (from anywhere; it writes next to itself, in ../assets/menu)
"""

import math
from pathlib import Path

from png_image import png

OUT = Path(__file__).resolve().parent.parent / "assets" / "menu"
SIZE = 128
RADIUS = 62.0


def pixel(x, y):
    cx = cy = SIZE / 2
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    d = math.hypot(dx, dy)
    alpha = max(0.0, min(1.0, RADIUS - d + 0.5))
    # A darker rim and a lighter top, kept near white so the tint decides the colour.
    rim = 0.82 if d > RADIUS - 5.0 else 1.0
    shade = 1.0 - 0.10 * max(0.0, dy / RADIUS)
    v = rim * shade
    return (v, v, v, alpha)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    (OUT / "round_button.png").write_bytes(png(SIZE, SIZE, rows))
    print("round_button.png: 128 x 128")


if __name__ == "__main__":
    main()
