#!/usr/bin/env python3
"""Draws ArcDim.ico: two arcs about a common centre and the radial dimension line between them,
with an arrowhead at each end, on the dialog's light green. Writes 16, 24, 32, 48 and 256 pixel
images (32-bit, with alpha) into one icon file. Run it again only to change the drawing:

    python3 src/win/make-icon.py src/win/ArcDim.ico
"""
import math
import struct
import sys
import zlib

SAMPLES = 4  # supersampling per axis, for smooth edges

BACKGROUND = (192, 220, 192)
FRAME = (70, 110, 70)
ARC = (40, 40, 40)
DIMENSION = (200, 30, 30)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_triangle(px, py, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def arrowhead(tip, direction, length, half_width):
    """Triangle with its tip at tip, pointing along the unit vector direction."""
    ux, uy = direction
    bx, by = tip[0] - ux * length, tip[1] - uy * length
    return (tip, (bx - uy * half_width, by + ux * half_width),
            (bx + uy * half_width, by - ux * half_width))


def shade(x, y):
    """Colour and coverage (0 or 1) of one sample at unit coordinates x, y (y down)."""
    margin, corner = 0.04, 0.14
    # Rounded square with a frame.
    qx = max(abs(x - 0.5) - (0.5 - margin - corner), 0.0)
    qy = max(abs(y - 0.5) - (0.5 - margin - corner), 0.0)
    outside = math.hypot(qx, qy) - corner
    if outside > 0:
        return None
    stroke = 0.045
    cx, cy = 0.16, 0.84  # centre of the arcs, lower left
    radius = math.hypot(x - cx, y - cy)
    angle = math.degrees(math.atan2(cy - y, x - cx))
    r_inner, r_outer = 0.24, 0.7
    # Dimension line on the ray at 45 degrees, from the inner to the outer circle.
    ux, uy = math.cos(math.radians(45)), -math.sin(math.radians(45))
    start = (cx + ux * r_inner, cy + uy * r_inner)
    end = (cx + ux * r_outer, cy + uy * r_outer)
    head = 0.13
    if inside_triangle(x, y, *arrowhead(start, (-ux, -uy), head, 0.06)) or \
       inside_triangle(x, y, *arrowhead(end, (ux, uy), head, 0.06)):
        return DIMENSION
    if segment_distance(x, y, *start, *end) <= stroke / 2:
        return DIMENSION
    for r in (r_inner, r_outer):
        if -4 <= angle <= 94 and abs(radius - r) <= stroke / 2:
            return ARC
    if outside > -0.035:
        return FRAME
    return BACKGROUND


def render(size):
    """Rows of (r, g, b, a) from top to bottom."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shade((px + (sx + 0.5) / SAMPLES) / size,
                                   (py + (sy + 0.5) / SAMPLES) / size)
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            acc[i] += colour[i]
            if covered:
                row.append(tuple(round(a / covered) for a in acc) + (round(255 * covered / SAMPLES ** 2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def bmp_image(size, rows):
    """Icon image in the bitmap form: header with double height, BGRA bottom-up, AND mask."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for px, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[px // 8] |= 0x80 >> (px % 8)
        mask += bits
    return header + pixels + bytes(mask)


def png_image(size, rows):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\0' + bytes(c for pixel in row for c in pixel) for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main(path):
    sizes = (16, 24, 32, 48, 256)
    images = []
    for size in sizes:
        rows = render(size)
        images.append(png_image(size, rows) if size == 256 else bmp_image(size, rows))
    offset = 6 + 16 * len(images)
    directory = struct.pack('<HHH', 0, 1, len(images))
    for size, data in zip(sizes, images):
        directory += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, 'wb') as out:
        out.write(directory + b''.join(images))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'ArcDim.ico')
