#!/usr/bin/env python3
"""Draws the booster and emote pictures (128 x 128 RGBA PNG) into resources/Textures/.

Run from the repository root: python3 scripts/art/icons.py. Shapes are signed distances, so edges are
smooth at any size; no imaging library is needed."""
import math
import os
import struct
import zlib

SIZE = 128


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---- distances (negative inside), in pixels of a 128 canvas
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def segment(ax, ay, bx, by, w):
    def d(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - w
    return d


def polygon(points):
    def d(x, y):
        inside = False
        best = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
        return -best if inside else best
    return d


def star(cx, cy, r1, r2, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def arc(cx, cy, r, a0, a1, w):
    """A stroke along a circle from angle a0 to a1 (degrees, y down)."""
    def d(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        within = lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
        if within:
            return abs(math.hypot(x - cx, y - cy) - r) - w
        ends = [(cx + r * math.cos(math.radians(t)), cy + r * math.sin(math.radians(t))) for t in (a0, a1)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - w
    return d


def heart(cx, cy, s):
    left, right = circle(cx - s * 0.5, cy - s * 0.2, s * 0.55), circle(cx + s * 0.5, cy - s * 0.2, s * 0.55)
    tip = polygon([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.1)])
    return lambda x, y: min(left(x, y), right(x, y), tip(x, y))


def draw(layers):
    """layers: [(distance, (r, g, b, a))] painted in order with a one-pixel soft edge."""
    pixels = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            x, y = i + 0.5, j + 0.5
            r = g = b = a = 0.0
            for shape, (cr, cg, cb, ca) in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(x, y))) * ca
                if cover <= 0:
                    continue
                out = cover + a * (1 - cover)
                r = (cr * cover + r * a * (1 - cover)) / out
                g = (cg * cover + g * a * (1 - cover)) / out
                b = (cb * cover + b * a * (1 - cover)) / out
                a = out
            row += [int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5)]
        pixels.append(row)
    return pixels


WHITE, DARK = (1, 1, 1, 1), (0.16, 0.12, 0.1, 1)


def badge(fill, rim):
    return [(circle(64, 64, 60), rim), (circle(64, 64, 53), fill)]


BOOSTERS = {
    "LightningStorm": badge((0.22, 0.42, 0.92, 1), (0.12, 0.22, 0.55, 1)) + [
        (polygon([(72, 16), (38, 70), (60, 70), (50, 112), (90, 54), (67, 54), (80, 16)]), (1, 0.86, 0.2, 1))],
    "MagicWand": badge((0.55, 0.28, 0.85, 1), (0.3, 0.14, 0.5, 1)) + [
        (segment(36, 96, 78, 52, 7), DARK), (segment(36, 96, 70, 60, 5), (0.95, 0.95, 1, 1)),
        (star(84, 44, 24, 10), (1, 0.85, 0.25, 1)), (circle(44, 40, 4), WHITE), (circle(100, 84, 3), WHITE)],
    "LaserBeams": badge((0.85, 0.18, 0.22, 1), (0.5, 0.08, 0.1, 1)) + [
        (segment(24, 34, 64, 84, 6), (1, 0.8, 0.8, 1)), (segment(104, 34, 64, 84, 6), (1, 0.8, 0.8, 1)),
        (segment(24, 34, 64, 84, 2.5), WHITE), (segment(104, 34, 64, 84, 2.5), WHITE), (circle(64, 84, 11), (1, 0.95, 0.5, 1))],
    "MagicTime": badge((0.95, 0.68, 0.14, 1), (0.6, 0.38, 0.05, 1)) + [
        (circle(64, 66, 34), WHITE), (circle(64, 66, 29), (1, 0.97, 0.88, 1)),
        (segment(64, 66, 64, 44, 4), DARK), (segment(64, 66, 80, 74, 4), DARK), (circle(64, 66, 5), DARK),
        (star(98, 30, 14, 6), WHITE)],
    "Fan": badge((0.18, 0.72, 0.58, 1), (0.08, 0.42, 0.34, 1)) + [
        (ellipse(64 + 24 * math.cos(math.radians(a)), 64 + 24 * math.sin(math.radians(a)), 20, 11)
         if False else polygon([(64, 64),
                                (64 + 44 * math.cos(math.radians(a - 22)), 64 + 44 * math.sin(math.radians(a - 22))),
                                (64 + 46 * math.cos(math.radians(a + 10)), 64 + 46 * math.sin(math.radians(a + 10)))]),
         (0.9, 1, 0.96, 1)) for a in (-90, 30, 150)] + [(circle(64, 64, 9), DARK)],
}

FACE, FACE_RIM = (1, 0.82, 0.25, 1), (0.85, 0.55, 0.1, 1)


def face(*features):
    return [(circle(64, 64, 58), FACE_RIM), (circle(64, 64, 53), FACE)] + list(features)


def eyes(y=52, r=7, colour=DARK):
    return [(circle(45, y, r), colour), (circle(83, y, r), colour)]


def smile(y=74, r=22, w=4.5):
    return (arc(64, y - 14, r, 25, 155, w), DARK)


EMOTES = {
    "hello": face(*eyes(), smile(),
                  (ellipse(104, 34, 13, 17), (1, 0.9, 0.6, 1)), (ellipse(104, 34, 10, 14), (1, 0.95, 0.75, 1))),
    "thumbsUp": [(circle(64, 64, 58), (0.2, 0.55, 0.95, 1)), (circle(64, 64, 53), (0.35, 0.68, 1, 1)),
                 (polygon([(40, 60), (58, 60), (62, 28), (74, 28), (74, 60), (90, 60), (90, 98), (40, 98)]), (1, 0.86, 0.62, 1)),
                 (segment(40, 60, 40, 98, 3), (0.75, 0.55, 0.35, 1))],
    "laugh": face((segment(36, 50, 52, 56, 4), DARK), (segment(36, 62, 52, 56, 4), DARK),
                  (segment(92, 50, 76, 56, 4), DARK), (segment(92, 62, 76, 56, 4), DARK),
                  (polygon([(34, 72), (94, 72), (80, 98), (48, 98)]), (0.5, 0.12, 0.12, 1)),
                  (ellipse(24, 60, 6, 9), (0.45, 0.75, 1, 1))),
    "wow": face(*eyes(48, 9), (circle(45, 46, 3), WHITE), (circle(83, 46, 3), WHITE),
                (ellipse(64, 86, 12, 15), (0.5, 0.12, 0.12, 1))),
    "oops": face(*eyes(50, 6), (segment(44, 86, 84, 80, 4), DARK),
                 (ellipse(98, 30, 7, 10), (0.45, 0.75, 1, 1))),
    "angry": [(circle(64, 64, 58), (0.75, 0.15, 0.1, 1)), (circle(64, 64, 53), (0.95, 0.38, 0.25, 1))] +
             eyes(58, 6) + [(segment(32, 40, 56, 50, 4.5), DARK), (segment(96, 40, 72, 50, 4.5), DARK),
                            (arc(64, 100, 20, 205, 335, 4.5), DARK)],
    "sad": face(*eyes(52, 6), (arc(64, 98, 20, 205, 335, 4.5), DARK), (ellipse(83, 70, 5, 8), (0.45, 0.75, 1, 1))),
    "love": face((heart(45, 52, 12), (0.9, 0.15, 0.3, 1)), (heart(83, 52, 12), (0.9, 0.15, 0.3, 1)), smile(80)),
    "cool": face((polygon([(26, 44), (60, 44), (56, 62), (32, 62)]), DARK),
                 (polygon([(68, 44), (102, 44), (96, 62), (72, 62)]), DARK), (segment(56, 48, 72, 48, 3), DARK),
                 (arc(64, 66, 20, 35, 145, 4), DARK)),
    "sleepy": face((segment(36, 54, 54, 54, 3.5), DARK), (segment(74, 54, 92, 54, 3.5), DARK),
                   (ellipse(64, 86, 8, 6), (0.5, 0.12, 0.12, 1)),
                   (segment(92, 18, 108, 18, 3), (0.3, 0.3, 0.6, 1)), (segment(108, 18, 92, 32, 3), (0.3, 0.3, 0.6, 1)),
                   (segment(92, 32, 108, 32, 3), (0.3, 0.3, 0.6, 1))),
    "party": face(*eyes(56, 6), smile(80),
                  (polygon([(40, 12), (64, 2), (54, 34)]), (0.3, 0.8, 0.5, 1)), (circle(64, 4, 5), (0.95, 0.3, 0.5, 1)),
                  (circle(20, 24, 4), (0.3, 0.6, 1, 1)), (circle(108, 22, 4), (0.95, 0.3, 0.5, 1)),
                  (circle(112, 100, 4), (0.3, 0.8, 0.5, 1))),
    "thinking": face(*eyes(48, 6), (segment(48, 84, 80, 80, 4), DARK), (segment(34, 38, 54, 34, 4), DARK),
                     (ellipse(84, 100, 16, 10), (1, 0.9, 0.6, 1)), (segment(80, 96, 72, 82, 4), (1, 0.9, 0.6, 1))),
    "goodGame": [(circle(64, 64, 58), (0.2, 0.6, 0.3, 1)), (circle(64, 64, 53), (0.3, 0.78, 0.42, 1)),
                 (star(64, 66, 40, 17), (1, 0.86, 0.25, 1)), (star(64, 66, 28, 12), (1, 0.95, 0.6, 1))],
}


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Textures")
    for name, layers in BOOSTERS.items():
        png(os.path.join(root, "Boosters", name + ".png"), draw(layers))
    for name, layers in EMOTES.items():
        png(os.path.join(root, "Emotes", name[0].upper() + name[1:] + ".png"), draw(layers))


if __name__ == "__main__":
    main()
