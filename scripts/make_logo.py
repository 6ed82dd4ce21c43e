#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's artwork: the maker's logo shown in the About window (data/logo.svg, a
vector picture drawn sharp at every pixel ratio, and data/logo.xpm, the same at 180 x 200
pixels), and from the same design the window icon (data/icon.xpm, 64 x 64) and the
desktop icon (packaging/vellanor.svg).

A navy badge with the three cycles (physical red, emotional green, intellectual blue) over a
pale axis, the program's name above and the maker's name below. XPM keeps the picture as
text, and every Qt build reads it without a plug-in.
"""
import math
import pathlib

W, H = 180, 200
COLOURS = {
    " ": "None", ".": "#0B1E4A", "+": "#16306E", "r": "#FF3B30", "g": "#2ECC40",
    "b": "#4DA3FF", "w": "#FFFFFF", "y": "#FFE24D", "a": "#8FA3C8",
}
GLYPHS = {
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
}

pixels = [[" "] * W for _ in range(H)]


def inside_badge(x, y, r=18):
    cx = min(max(x, r), W - 1 - r)
    cy = min(max(y, r), H - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


for y in range(H):
    for x in range(W):
        if inside_badge(x, y):
            pixels[y][x] = "+" if inside_badge(x, y, 18) and (x < 4 or y < 4 or x > W - 5 or y > H - 5) else "."


def text(word, top, scale, colour):
    width = (len(word) * 6 - 1) * scale
    left = (W - width) // 2
    for i, ch in enumerate(word):
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            pixels[top + row * scale + dy][left + (i * 6 + col) * scale + dx] = colour


def dot(x, y, radius, colour):
    for dy in range(-radius, radius + 1):
        for dx in range(-radius, radius + 1):
            if dx * dx + dy * dy <= radius * radius and 0 <= x + dx < W and 0 <= y + dy < H:
                pixels[y + dy][x + dx] = colour


text("VELLANOR", 18, 3, "y")
mid = 100
for x in range(16, W - 16):
    pixels[mid][x] = "a"
for period, colour in ((33, "b"), (28, "g"), (23, "r")):
    for x in range(16, W - 16):
        day = (x - 16) / 3.0
        y = mid - 38 * math.sin(2 * math.pi * day / period)
        dot(x, int(round(y)), 2, colour)
text("QUINTARO", 168, 2, "w")

lines = [f'"{W} {H} {len(COLOURS)} 1",']
lines += [f'"{key} c {value}",' for key, value in COLOURS.items()]
lines += [f'"{"".join(row)}"' + ("," if i < H - 1 else "") for i, row in enumerate(pixels)]
out = "/* XPM */\nstatic const char *logo[] = {\n" + "\n".join(lines) + "\n};\n"
ROOT = pathlib.Path(__file__).resolve().parent.parent
ROOT.joinpath("data", "logo.xpm").write_text(out)


def logo_svg():
    """The same logo as a vector picture (data/logo.svg), sharp at every pixel ratio.

    Shape for shape the bitmap's: the badge and its lighter rim, the letters as their pixel
    squares, the axis, and each cycle as a line as wide as the bitmap's dots (five pixels)
    through the dots' centres. Drawn at 180 x 200 it matches the bitmap.
    """
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
        f'viewBox="0 0 {W} {H}">',
        "  <title>Quintaro logo</title>",
        f'  <rect x="0" y="0" width="{W}" height="{H}" rx="18.5" fill="{COLOURS["+"]}"/>',
        f'  <rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="14.5" fill="{COLOURS["."]}"/>',
    ]

    def letters(word, top, scale, colour):
        width = (len(word) * 6 - 1) * scale
        left = (W - width) // 2
        squares = []
        for i, ch in enumerate(word):
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        squares.append(f"M{left + (i * 6 + col) * scale} {top + row * scale}"
                                       f"h{scale}v{scale}h-{scale}z")
        parts.append(f'  <path fill="{COLOURS[colour]}" d="{"".join(squares)}"/>')

    letters("VELLANOR", 18, 3, "y")
    parts.append(f'  <rect x="16" y="{mid}" width="{W - 32}" height="1" fill="{COLOURS["a"]}"/>')
    for period, colour in ((33, "b"), (28, "g"), (23, "r")):
        points = []
        for x in range(16, W - 16):
            day = (x - 16) / 3.0
            y = mid - 38 * math.sin(2 * math.pi * day / period)
            points.append(f"{x + 0.5:g},{y + 0.5:.2f}")
        parts.append(f'  <polyline fill="none" stroke="{COLOURS[colour]}" stroke-width="5" '
                     f'stroke-linecap="round" stroke-linejoin="round" '
                     f'points="{" ".join(points)}"/>')
    letters("QUINTARO", 168, 2, "w")
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


ROOT.joinpath("data", "logo.svg").write_text(logo_svg())

WAVES = ((33, "b"), (28, "g"), (23, "r"))
ICON_DAYS = 36.0  # fewer days than the logo shows, so the waves stay apart at icon sizes


def icon_xpm(size=64):
    """The badge with the axis and the three cycles, without the lettering."""
    margin, amp = size // 8, size * 0.3
    grid = [[" "] * size for _ in range(size)]
    r = size // 8
    for y in range(size):
        for x in range(size):
            cx = min(max(x, r), size - 1 - r)
            cy = min(max(y, r), size - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                grid[y][x] = "."
    mid = size // 2
    for x in range(margin, size - margin):
        grid[mid][x] = "a"
    span = size - 2 * margin

    def wave_y(x, period):
        day = (x - margin) * ICON_DAYS / span
        return int(round(mid - amp * math.sin(2 * math.pi * day / period)))

    for period, colour in WAVES:
        for x in range(margin, size - margin):
            # Join each column to the next, so steep parts stay one unbroken line.
            y0, y1 = wave_y(x, period), wave_y(x + 1, period)
            for y in range(min(y0, y1), max(y0, y1) + 1):
                for dx in (0, 1):
                    if 0 <= y < size and x + dx < size - margin:
                        grid[y][x + dx] = colour
    rows = [f'"{size} {size} {len(COLOURS)} 1",']
    rows += [f'"{key} c {value}",' for key, value in COLOURS.items()]
    rows += [f'"{"".join(row)}"' + ("," if i < size - 1 else "") for i, row in enumerate(grid)]
    return "/* XPM */\nstatic const char *icon[] = {\n" + "\n".join(rows) + "\n};\n"


def icon_svg(size=256):
    margin, amp, mid = size / 8, size * 0.3, size / 2
    span = size - 2 * margin
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}">',
        f'  <rect x="0" y="0" width="{size}" height="{size}" rx="{size / 8:g}" '
        f'fill="{COLOURS["."]}"/>',
        f'  <line x1="{margin:g}" y1="{mid:g}" x2="{size - margin:g}" y2="{mid:g}" '
        f'stroke="{COLOURS["a"]}" stroke-width="{size / 64:g}"/>',
    ]
    for period, colour in WAVES:
        points = []
        for i in range(0, 97):
            x = margin + span * i / 96
            day = ICON_DAYS * i / 96
            y = mid - amp * math.sin(2 * math.pi * day / period)
            points.append(f"{x:.1f},{y:.1f}")
        parts.append(f'  <polyline fill="none" stroke="{COLOURS[colour]}" '
                     f'stroke-width="{size / 22:g}" stroke-linecap="round" '
                     f'stroke-linejoin="round" points="{" ".join(points)}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


ROOT.joinpath("data", "icon.xpm").write_text(icon_xpm())
ROOT.joinpath("packaging", "vellanor.svg").write_text(icon_svg())
