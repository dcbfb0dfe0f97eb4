#!/usr/bin/env python3
"""The page's icons for home screens and installed apps, drawn from the
program's own picture (resources/make_program_icon.py) at each size:

    site_icons.py MAKE_PROGRAM_ICON OUT_DIR

icon-192.png and icon-512.png the picture itself, icon-maskable-512.png
the picture inside the circle that every mask keeps (80 % of the width),
on white, and apple-touch-icon.png the 180 pixels iPads take for their
home screen."""
import importlib.util
import os
import sys


def load(path):
    found = importlib.util.spec_from_file_location("make_program_icon", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def maskable(icon, size, inner):
    """The picture at `inner` pixels in the middle of a white square: its
    corners lie inside the circle of radius 0.4 * size."""
    assert inner * inner * 2 <= (0.8 * size) ** 2, "the picture's corners would be masked off"
    offset = (size - inner) // 2
    px = [[icon.WHITE] * size for _ in range(size)]
    for y, row in enumerate(icon.draw_scaled(inner)):
        px[offset + y][offset:offset + inner] = row
    return px


def main():
    icon = load(sys.argv[1])
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    pictures = {
        "icon-192.png": icon.draw_scaled(192),
        "icon-512.png": icon.draw_scaled(512),
        "icon-maskable-512.png": maskable(icon, 512, 288),
        "apple-touch-icon.png": icon.draw_scaled(180),
    }
    for name, px in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(icon.png(px))


if __name__ == "__main__":
    main()
