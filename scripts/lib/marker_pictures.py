#!/usr/bin/env python3
"""Draws the guide's pictures of the end markers with the program itself.

usage: marker_pictures.py ARCDIM_CLI HOST_FILE FOLDER [--check]

For each entry K of the end-marker list (0 the line arrow, then the host's point markers), runs
`ARCDIM_CLI run` on a copy of HOST_FILE with that marker at the start point and Cancel pressed,
so that nothing is written, asking for the picture the preview pane would show (--raster) and
for its SVG (--preview), whose data-view attribute places drawing points on the picture. The
start point's end of the dimension line, with its marker, is cut out of the picture as
FOLDER/marker-KK.png. The list ends where the program refuses the index.

With --check nothing is written: each picture in FOLDER whose pixels differ from what the
program draws now is named, and the exit status is 1 when one does.
"""
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

# The cut-out around the dimension line's end at the start point, in pixels: the markers reach
# up to 7.5 paper mm along the line into the dimension and 2.5 mm across it.
BEFORE_END = 20
AFTER_END = 110
ACROSS = 40

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_png(path):
    """The picture as (width, height, rows of RGB bytes); 8-bit RGB, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError(f"{path}: not a PNG file")
    at, idat, header = len(PNG_SIGNATURE), b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 2, 0):
        raise ValueError(f"{path}: not an 8-bit RGB PNG without interlace")
    raw = zlib.decompress(idat)
    stride = 3 * width
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up = previous[x]
            up_left = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                row[x] = (row[x] + predictor) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def indicated_points(host_file):
    """The host file's indicated points by number: "hpN X Y" lines."""
    points = {}
    with open(host_file, encoding="utf-8-sig") as f:
        for line in f:
            found = re.match(r"hp(\d+)\S*\s+(\S+)\s+(\S+)", line)
            if found:
                points[int(found.group(1))] = (float(found.group(2)), float(found.group(3)))
    return points


def start_end(points):
    """Where the dimension line meets the start point's circle: on the ray from the centre
    (point 1) through the direction point (4), as far out as the start point (2)."""
    (cx, cy), (sx, sy), (dx, dy) = points[1], points[2], points[4]
    radius = math.hypot(sx - cx, sy - cy)
    length = math.hypot(dx - cx, dy - cy)
    return cx + (dx - cx) / length * radius, cy + (dy - cy) / length * radius


def to_pixel(svg_file, point):
    """The picture's pixel of a drawing point, by the SVG's data-view="MINX MAXY PX MARGIN"."""
    with open(svg_file, encoding="utf-8") as f:
        view = re.search(r'data-view="([^"]+)"', f.read()).group(1)
    min_x, max_y, px, margin = (float(v) for v in view.split())
    return round(margin + (point[0] - min_x) * px), round(margin + (max_y - point[1]) * px)


def draw(cli, host_file, marker, work):
    """The cut-out for one marker as (width, height, rows), or None when the program refuses
    the index."""
    folder = os.path.join(work, str(marker))
    os.makedirs(folder)
    with open(host_file, "rb") as source, open(os.path.join(folder, "JWC_TEMP.TXT"), "wb") as out:
        out.write(source.read())
    picture, svg = os.path.join(work, f"{marker}.png"), os.path.join(work, f"{marker}.svg")
    run = subprocess.run([cli, "run", folder, "--set", f"ComboBox1={marker}", "--cancel",
                          "--raster", picture, "--preview", svg], capture_output=True, text=True)
    if run.returncode == 2:
        return None
    if run.returncode != 0:
        raise RuntimeError(f"arcdim-cli run exited with {run.returncode}: {run.stderr}")
    width, height, rows = read_png(picture)
    x, y = to_pixel(svg, start_end(indicated_points(host_file)))
    left, top = max(x - BEFORE_END, 0), max(y - ACROSS, 0)
    right, bottom = min(x + AFTER_END, width), min(y + ACROSS, height)
    return right - left, bottom - top, [row[3 * left:3 * right] for row in rows[top:bottom]]


def main(argv):
    arguments = [a for a in argv[1:] if a != "--check"]
    check = "--check" in argv[1:]
    if len(arguments) != 3:
        sys.stderr.write("usage: marker_pictures.py ARCDIM_CLI HOST_FILE FOLDER [--check]\n")
        return 2
    cli, host_file, folder = arguments
    differing = []
    with tempfile.TemporaryDirectory() as work:
        marker = 0
        while (cut := draw(cli, host_file, marker, work)) is not None:
            name = os.path.join(folder, f"marker-{marker:02d}.png")
            if not check:
                write_png(name, *cut)
            elif not os.path.isfile(name) or read_png(name) != cut:
                differing.append(name)
            marker += 1
    if marker == 0:
        sys.stderr.write("marker_pictures.py: the program drew no marker\n")
        return 1
    for name in differing:
        print(f"{name}: not what the program draws now (run scripts/screenshots)")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
