#!/usr/bin/env python3
"""Draws the program's picture: two sources at the left edge with circular
wave fronts, red and blue, meeting at a point P joined to both by green
lines. Writes a 32 x 32, 4-bit, uncompressed, bottom-up Windows bitmap with
the 16 standard VGA colours (630 bytes)."""
import math
import struct
import sys

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREEN, GRAY, RED, BLUE, WHITE = 0, 2, 8, 9, 12, 15
SIZE = 32


def draw():
    px = [[WHITE] * SIZE for _ in range(SIZE)]
    sources = [((1, 9), RED), ((1, 22), BLUE)]
    # Wave fronts every 6 pixels; source 2 lies on top where they cross.
    for (sx, sy), colour in sources:
        for radius in (6, 12, 18, 24):
            for y in range(SIZE):
                for x in range(SIZE):
                    if abs(math.hypot(x - sx, y - sy) - radius) < 0.5:
                        px[y][x] = colour
    # The point P and its lines to the sources.
    p = (24, 15)
    for (sx, sy), _ in sources:
        steps = max(abs(p[0] - sx), abs(p[1] - sy))
        for i in range(steps + 1):
            x = round(sx + (p[0] - sx) * i / steps)
            y = round(sy + (p[1] - sy) * i / steps)
            px[y][x] = GREEN
    for (sx, sy), colour in sources:
        for dy in (-1, 0, 1):
            for dx in (0, 1):
                px[sy + dy][sx + dx] = colour
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            px[p[1] + dy][p[0] + dx] = BLACK
    # A gray frame.
    for i in range(SIZE):
        px[0][i] = px[SIZE - 1][i] = px[i][0] = px[i][SIZE - 1] = GRAY
    return px


def bitmap(px):
    rows = b""
    for row in reversed(px):  # bottom-up
        rows += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in VGA)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(rows), 0, 0, 16, 16)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    return header + info + palette + rows


if __name__ == "__main__":
    data = bitmap(draw())
    assert len(data) == 630, len(data)
    with open(sys.argv[1] if len(sys.argv) > 1 else "program_icon.bmp", "wb") as f:
        f.write(data)
