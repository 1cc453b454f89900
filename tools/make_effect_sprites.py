#!/usr/bin/env python3
"""Writes the scene effects' pictures into assets/effects/:

- ring_sparkle.png: a 256 x 256 RGBA sprite sheet of 4 x 4 frames (64 x 64 each), read from the top
  row down, of a four-pointed sparkle that flares up, turns and fades away again;
- star.png: a 128 x 128 RGBA gold five-pointed star for the result screen's rating.

Every picture is drawn here from simple shapes, so the files can be rebuilt byte for byte at any
time with nothing but the standard library.

Run: tools/make_effect_sprites.py (from anywhere; it writes next to itself, in ../assets/effects)
"""

import math
from pathlib import Path

from png_image import png

OUT = Path(__file__).resolve().parent.parent / "assets" / "effects"

COLUMNS = 4
ROWS = 4
FRAME = 64
STAR_SIZE = 128

SPARKLE_CORE = (1.0, 1.0, 0.92)
SPARKLE_EDGE = (1.0, 0.78, 0.22)
STAR_FILL = (0.98, 0.80, 0.10)
STAR_RIM = (0.80, 0.45, 0.05)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def sparkle(x, y, frame):
    """One pixel of frame `frame` (0 .. COLUMNS * ROWS - 1), at (x, y) inside its 64 x 64 cell."""
    count = COLUMNS * ROWS
    phase = frame / (count - 1)
    # Flares up over the first third, then fades; turns a quarter turn over the whole pass.
    strength = min(1.0, phase * 3.0) if phase < 1.0 / 3.0 else 1.0 - (phase - 1.0 / 3.0) * 1.5
    strength = max(0.0, min(1.0, strength))
    reach = FRAME * (0.25 + 0.24 * strength)
    turn = phase * math.pi / 2
    dx, dy = x - FRAME / 2, y - FRAME / 2
    u = dx * math.cos(turn) + dy * math.sin(turn)
    v = -dx * math.sin(turn) + dy * math.cos(turn)
    # Four thin points along the turned axes, and a soft glow around the middle.
    spike = max(0.0, 1.0 - (abs(u) * abs(v)) ** 0.5 / 7.0 - math.hypot(u, v) / reach)
    glow = max(0.0, 1.0 - math.hypot(u, v) / (reach * 0.6))
    alpha = min(1.0, spike * 1.4 + glow * glow) * (0.25 + 0.75 * strength)
    colour = mix(SPARKLE_EDGE, SPARKLE_CORE, min(1.0, glow * 1.5))
    return (*colour, alpha)


def sheet():
    width, height = COLUMNS * FRAME, ROWS * FRAME
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            frame = (py // FRAME) * COLUMNS + px // FRAME
            row.append(sparkle(px % FRAME + 0.5, py % FRAME + 0.5, frame))
        rows.append(row)
    return width, height, rows


def star():
    """A five-pointed star, point up, with a darker rim."""
    c = STAR_SIZE / 2
    outer, inner = 58.0, 28.0

    def radius_at(angle):
        # The star's outline at `angle`: a straight edge between each point and the next notch.
        sector = math.pi / 5
        a = ((angle + sector) % (2 * sector)) - sector
        t = abs(a) / sector
        return 1.0 / ((1.0 - t) / outer + t / inner)

    rows = []
    for py in range(STAR_SIZE):
        row = []
        for px in range(STAR_SIZE):
            dx, dy = px + 0.5 - c, py + 0.5 - c
            d = math.hypot(dx, dy)
            edge = radius_at(math.atan2(dx, -dy))
            if d > edge:
                row.append((0.0, 0.0, 0.0, 0.0))
            elif d > edge - 5.0:
                row.append((*STAR_RIM, 1.0))
            else:
                row.append((*mix(STAR_FILL, (1.0, 0.95, 0.6), max(0.0, 1.0 - d / 30.0)), 1.0))
        rows.append(row)
    return STAR_SIZE, STAR_SIZE, rows


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "ring_sparkle.png").write_bytes(png(*sheet()))
    (OUT / "star.png").write_bytes(png(*star()))
    print(f"wrote ring_sparkle.png ({COLUMNS} x {ROWS} frames) and star.png to {OUT}")


if __name__ == "__main__":
    main()
