"""PNG bytes from RGBA pixels, with nothing but the standard library: shared by the scripts that
draw the game's pictures, so each of them rebuilds its files byte for byte."""

import struct
import zlib


def png(width, height, pixels):
    """PNG bytes of width x height RGBA pixels, given row by row from the top as (r, g, b, a) 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw.extend(round(max(0.0, min(1.0, c)) * 255) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))
