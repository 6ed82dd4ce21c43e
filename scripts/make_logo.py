#!/usr/bin/env python3
"""Draws the maker's logo shown in the About window: data/logo.xpm, 180 x 200 pixels.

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
pathlib.Path(__file__).resolve().parent.parent.joinpath("data", "logo.xpm").write_text(out)
