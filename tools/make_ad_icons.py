#!/usr/bin/env python3
"""Draws the two icon advertisement pictures of the sample settings server (server/icons/).

Each is a 96x96 RGBA PNG: a coloured rounded tile with a white ring, the maker's other games'
mark. Standard library only; the PNG is written with zlib and struct.
Usage: tools/make_ad_icons.py [output-folder]   (default: server/icons next to this script;
the game ships the same pictures in assets/ads/icons for its packaged settings)
"""
import math
import pathlib
import struct
import sys
import zlib

SIZE = 96


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width: int, height: int, rows: list) -> bytes:
    raw = b"".join(b"\x00" + bytes(row) for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def icon(background: tuple, accent: tuple) -> list:
    rows = []
    centre = (SIZE - 1) / 2
    corner = 18
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # Rounded tile: transparent outside the corner arcs.
            dx = max(corner - x, x - (SIZE - 1 - corner), 0)
            dy = max(corner - y, y - (SIZE - 1 - corner), 0)
            if dx * dx + dy * dy > corner * corner:
                row += [0, 0, 0, 0]
                continue
            r = math.hypot(x - centre, y - centre)
            if 24 <= r <= 34:
                colour = (255, 255, 255)
            elif r < 12:
                colour = accent
            else:
                shade = 1.0 - 0.35 * y / SIZE  # lighter at the top
                colour = tuple(int(c * shade) for c in background)
            row += [*colour, 255]
        rows.append(row)
    return rows


def main() -> None:
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "server" / "icons"
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {
        "ringway_rally.png": icon((220, 60, 40), (255, 200, 0)),
        "ringway_trucks.png": icon((30, 110, 200), (120, 230, 90)),
    }
    for name, rows in pictures.items():
        (folder / name).write_bytes(png(SIZE, SIZE, rows))
        print(f"wrote {folder / name}")


if __name__ == "__main__":
    main()
