#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The plot screen as a picture (vellanor --image), read back: the PNG by its own format,
the SVG by an XML parser and rendered by rsvg-convert, the PDF rendered by pdftoppm; the three
cycles' curves must sit at the same places in all of them. Also bad input and no display.

Usage: image_readback.py EXECUTABLE
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

exe = sys.argv[1]
failures = []
W, H = 960, 525  # 1.5 times the screen's 640 x 350 units


def expect(condition, message):
    if not condition:
        failures.append(message)


def run(*args, check=True, env=None):
    done = subprocess.run([exe, *args], capture_output=True, env=env)
    if check and done.returncode != 0:
        sys.exit(f"FAILED: vellanor {' '.join(args)} gave {done.returncode}: {done.stderr}")
    return done


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "a PNG signature"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return width, height, rows


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6"
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4]
    return width, height, [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])
                            for x in range(width)] for y in range(height)]


# The curves' colours (red, dark green, blue) told apart in smoothed renderings too.
CURVES = {
    "physical": lambda r, g, b: r > 170 and g < 110 and b < 110,
    "emotional": lambda r, g, b: g > 70 and r < 90 and b < 90 and g - r > 40,
    "intellectual": lambda r, g, b: b > 170 and r < 110 and g < 110,
}


def curve_heights(picture):
    """For each cycle, the mean height of its colour in each pixel column of the plot area."""
    width, height, rows = picture
    left, right = int(40 * width / 640), int(464 * width / 640)
    # Above the band of the marker's date box, which the curves never reach (y 304 on).
    top, bottom = int(50 * height / 350), int(304 * height / 350)
    result = {}
    for name, match in CURVES.items():
        columns = {}
        for x in range(left, right, 3):
            ys = [y for y in range(top, bottom) if match(*rows[y][x])]
            if ys:
                columns[x] = sum(ys) / len(ys)
        result[name] = columns
    return result


def same_curves(a, b, what):
    for name in CURVES:
        shared = set(a[name]) & set(b[name])
        expect(len(shared) > 0.8 * len(a[name]) and len(a[name]) > 100,
               f"{what}: the {name} curve is found in both ({len(a[name])}, {len(shared)})")
        worst = max((abs(a[name][x] - b[name][x]) for x in shared), default=99)
        expect(worst <= 3, f"{what}: the {name} curve lies {worst:.1f} pixels apart")


with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as runtime:
    dates = ("--birth", "1990-01-05", "--start", "2002-07-08", "--marked", "2002-07-20")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY",
                                                             "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = runtime
    paths = {ext: os.path.join(folder, "chart." + ext) for ext in ("png", "svg", "pdf")}
    for ext, path in paths.items():
        # No display: none is needed.
        run("--image", path, "--size", f"{W}x{H}", *dates, env=env)
        expect(os.path.getsize(path) > 1000, f"{ext}: written")

    png = read_png(paths["png"])
    expect(png[:2] == (W, H), f"PNG size {png[:2]}")
    reference = curve_heights(png)

    tree = ET.parse(paths["svg"])
    root = tree.getroot()
    expect(root.tag.endswith("svg"), "the SVG's root is <svg>")
    texts = " ".join(t.text or "" for t in root.iter() if t.tag.endswith("text"))
    for word in ("Physical", "Birth Date:", "Start:", "Jul 20, 2002"):
        expect(word in texts, f"the SVG holds the text {word!r} as text")
    # Text other programs lay out as the window does: each font with a generic family to fall
    # back on, and a label whose access key is underlined as one text element.
    families = {element.get("font-family") for element in root.iter()} - {None}
    expect(families and all(f.endswith((", sans-serif", ", monospace")) for f in families),
           f"every font has a generic fallback: {sorted(families)}")
    runs = [t.text or "" for t in root.iter() if t.tag.endswith("text")]
    expect("Triple Search" in runs, f"the label 'Triple Search' is one text run: {runs}")
    rendered = os.path.join(folder, "svg.png")
    subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), "-b", "white", "-o", rendered,
                    paths["svg"]], check=True)
    same_curves(reference, curve_heights(read_png(rendered)), "SVG through rsvg-convert")

    subprocess.run(["pdftoppm", "-r", "96", "-singlefile", paths["pdf"],
                    os.path.join(folder, "pdf")], check=True)
    pdf = read_ppm(os.path.join(folder, "pdf.ppm"))
    expect(abs(pdf[0] - W) <= 2 and abs(pdf[1] - H) <= 2, f"PDF page size {pdf[:2]}")
    same_curves(reference, curve_heights(pdf), "PDF through pdftoppm")
    # The scroll bars' arrows (at both ends of Small Change and Large Change) as dark in the PDF
    # as in the PNG, not the faint grey of a disabled arrow: the darkest grey inside each arrow
    # button (its place in the 640 x 350 units of the screen).
    for name, top in (("Small Change", 259.3), ("Large Change", 280)):
        for left in (530, 615):
            def darkest(image):
                rows = image[2]
                return min(sum(rows[y][x][:3]) // 3
                           for y in range(int((top + 3) * H / 350), int((top + 11) * H / 350))
                           for x in range(int(left * W / 640), int((left + 7) * W / 640)))
            in_png, in_pdf = darkest(png), darkest(pdf)
            expect(in_png < 150 and in_pdf <= in_png + 40,
                   f"{name} arrow near {left}: darkest grey {in_pdf} in the PDF, {in_png} in the PNG")
    info = subprocess.run(["pdfinfo", paths["pdf"]], capture_output=True, text=True).stdout
    expect(re.search(r"^Pages:\s+1$", info, re.M) is not None, f"the PDF has one page: {info}")

    # Bad input: one line and exit status 2, and nothing written.
    bad = [("--image", os.path.join(folder, "c.gif")), ("--image", os.path.join(folder, "c")),
           ("--image", paths["png"], "--size", "100x100"),
           ("--image", paths["png"], "--size", "wide"),
           ("--image", paths["png"], "--marked", "2002-09-01"),
           ("--image", os.path.join(folder, "none", "c.png")),
           ("--image", folder + "/")]
    before = sorted(os.listdir(folder))
    for args in bad:
        done = run(*args, *dates[:4], check=False, env=env)
        expect(done.returncode == 2 and done.stderr.startswith(b"vellanor: ") and
               done.stderr.count(b"vellanor: ") == 1 and done.stdout == b"",
               f"{args}: exit 2 and one line, got {done.returncode} {done.stderr!r}")
    expect(sorted(os.listdir(folder)) == before, "bad input leaves no file")

for failure in failures:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
