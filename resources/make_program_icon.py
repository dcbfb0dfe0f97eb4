#!/usr/bin/env python3
"""Draws the program's picture: two sources at the left edge with circular
wave fronts, red and blue, meeting at a point P joined to both by green
lines. Writes a 32 x 32, 4-bit, uncompressed, bottom-up Windows bitmap with
the 16 standard VGA colours (630 bytes).

    make_program_icon.py [out.bmp]
    make_program_icon.py --png SIZE out.png

With --png it writes the desktop icon as an indexed PNG: at 32 the very
pixels of the bitmap, at a larger SIZE (a multiple of 32) the same design
drawn again at that resolution, so that circles and lines stay smooth
instead of turning into blocks."""
import math
import struct
import sys
import zlib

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


def draw_scaled(size):
    """The design of draw() with every shape taken as a shape in the plane:
    a picture pixel of draw() is the unit square around its centre, and an
    output pixel takes the colour of the design at its own centre."""
    scale = size / SIZE
    sources = [((1, 9), RED), ((1, 22), BLUE)]
    p = (24, 15)

    def near_segment(u, v, a, b):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - ax - t * dx, v - ay - t * dy) < 0.5

    def colour_at(u, v):
        c = WHITE
        for (sx, sy), colour in sources:
            for radius in (6, 12, 18, 24):
                if abs(math.hypot(u - sx, v - sy) - radius) < 0.5:
                    c = colour
        for s, _ in sources:
            if near_segment(u, v, s, p):
                c = GREEN
        for (sx, sy), colour in sources:
            if sx - 0.5 <= u < sx + 1.5 and sy - 1.5 <= v < sy + 1.5:
                c = colour
        if abs(u - p[0]) < 1.5 and abs(v - p[1]) < 1.5:
            c = BLACK
        if u < 0.5 or v < 0.5 or u >= SIZE - 1.5 or v >= SIZE - 1.5:
            c = GRAY
        return c

    return [[colour_at((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5) for x in range(size)]
            for y in range(size)]


def png(px):
    """An 8-bit indexed PNG with the VGA palette."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    height, width = len(px), len(px[0])
    raw = b"".join(b"\0" + bytes(row) for row in px)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", b"".join(bytes(c) for c in VGA)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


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
    if len(sys.argv) == 4 and sys.argv[1] == "--png":
        size = int(sys.argv[2])
        assert size % SIZE == 0, "the size must be a multiple of 32"
        with open(sys.argv[3], "wb") as f:
            f.write(png(draw() if size == SIZE else draw_scaled(size)))
        sys.exit(0)
    data = bitmap(draw())
    assert len(data) == 630, len(data)
    with open(sys.argv[1] if len(sys.argv) > 1 else "program_icon.bmp", "wb") as f:
        f.write(data)
