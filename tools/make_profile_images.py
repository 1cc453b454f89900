#!/usr/bin/env python3
"""Writes the company profile's pictures into assets/profile/: six company logos and six driver
avatars, 128 x 128 RGBA PNG each (logo_0.png ... logo_5.png, avatar_0.png ... avatar_5.png).

Every picture is drawn here from simple shapes, so the files can be rebuilt byte for byte at any
time with nothing but the standard library.

Run: tools/make_profile_images.py (from anywhere; it writes next to itself, in ../assets/profile)
"""

import math
from pathlib import Path

import png_image

SIZE = 128
OUT = Path(__file__).resolve().parent.parent / "assets" / "profile"

# Logo colours (background, emblem) and avatar colours (background, skin, hair, shirt).
LOGOS = [
    ((0.80, 0.08, 0.08), (0.98, 0.80, 0.10)),
    ((0.10, 0.20, 0.75), (0.95, 0.95, 0.95)),
    ((0.08, 0.45, 0.18), (0.98, 0.80, 0.10)),
    ((0.25, 0.25, 0.27), (0.95, 0.45, 0.08)),
    ((0.45, 0.15, 0.70), (0.30, 0.65, 0.95)),
    ((0.05, 0.55, 0.55), (0.95, 0.95, 0.95)),
]
AVATARS = [
    ((0.30, 0.65, 0.95), (0.96, 0.80, 0.65), (0.25, 0.15, 0.08), (0.80, 0.08, 0.08)),
    ((0.98, 0.80, 0.10), (0.78, 0.57, 0.40), (0.08, 0.06, 0.05), (0.10, 0.20, 0.75)),
    ((0.55, 0.85, 0.15), (0.55, 0.38, 0.25), (0.10, 0.08, 0.06), (0.95, 0.45, 0.08)),
    ((0.95, 0.45, 0.70), (0.96, 0.80, 0.65), (0.83, 0.69, 0.22), (0.05, 0.55, 0.55)),
    ((0.25, 0.25, 0.27), (0.88, 0.70, 0.55), (0.60, 0.30, 0.10), (0.45, 0.15, 0.70)),
    ((0.05, 0.55, 0.55), (0.40, 0.27, 0.18), (0.85, 0.85, 0.85), (0.98, 0.80, 0.10)),
]


def png(pixels):
    """PNG bytes of SIZE x SIZE RGBA pixels."""
    return png_image.png(SIZE, SIZE, pixels)


def canvas(fill):
    return [[fill(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def logo(index, background, emblem):
    """A round badge with one of six emblems: ring, star, bolt, wheel, diamond, chevrons."""
    c = SIZE / 2

    def emblem_at(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        if index == 0:
            return 24 <= d <= 38
        if index == 1:
            spikes = 38 * (0.55 + 0.45 * abs(math.cos(2.5 * angle)))
            return d <= spikes
        if index == 2:
            return abs(dx + dy * 0.45) < 9 and abs(dy) < 40
        if index == 3:
            return 30 <= d <= 40 or (d < 30 and min(abs(math.sin(angle * 3)) * d, 99) < 4) or d < 8
        if index == 4:
            return abs(dx) + abs(dy) <= 36
        return any(abs(dy - 14 * k + abs(dx) * 0.8) < 6 and abs(dx) < 32 for k in (-1, 0, 1))

    def fill(x, y):
        if not in_circle(x, y, c, c, 60):
            return (0.0, 0.0, 0.0, 0.0)
        if not in_circle(x, y, c, c, 56):
            return (*emblem, 1.0)
        return (*emblem, 1.0) if emblem_at(x, y) else (*background, 1.0)

    return canvas(fill)


def avatar(index, background, skin, hair, shirt):
    """A driver's head and shoulders on a round background; every other driver wears a cap."""
    c = SIZE / 2

    def fill(x, y):
        if not in_circle(x, y, c, c, 60):
            return (0.0, 0.0, 0.0, 0.0)
        if in_circle(x, y, c, 150, 58):
            return (*shirt, 1.0)
        if in_circle(x, y, c, 56, 26):
            if (in_circle(x, y, c - 9, 56, 3) or in_circle(x, y, c + 9, 56, 3)):
                return (0.1, 0.1, 0.1, 1.0)
            if abs(y - 68) < 1.6 and abs(x - c) < 8:
                return (0.55, 0.2, 0.2, 1.0)
            if y < 44 and (index % 2 == 0 or y < 40):
                return (*hair, 1.0)
            return (*skin, 1.0)
        if index % 2 == 1 and 26 <= y <= 36 and abs(x - c) < 34:
            return (*hair, 1.0)
        return (*background, 1.0)

    return canvas(fill)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i, colours in enumerate(LOGOS):
        (OUT / f"logo_{i}.png").write_bytes(png(logo(i, *colours)))
    for i, colours in enumerate(AVATARS):
        (OUT / f"avatar_{i}.png").write_bytes(png(avatar(i, *colours)))
    print(f"wrote {len(LOGOS)} logos and {len(AVATARS)} avatars to {OUT}")


if __name__ == "__main__":
    main()
