#!/usr/bin/env python3
"""Writes the debug menu's icon font, resources/Fonts/DebugIcons.ttf: a small TrueType font of our own
with one picture at each private-use code point the main debug page shows, drawn from straight-edged
shapes (discs are fine polygons), and its descriptor resources/Fonts/DebugIcons.json for the text model.

Run from the repository root: python3 scripts/art/debug_icons.py. Only the standard library is needed.
Shapes are filled with the non-zero rule: a filled contour runs clockwise, a hole counter-clockwise."""
import json
import math
import os
import struct

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Fonts")
EM = 1000
ASCENT = 880
DESCENT = 120
ADVANCE = 1000


# ---- shapes: lists of (contour, is_hole); a contour is a list of (x, y) in font units ------------------------

def disc(cx, cy, r, n=48, hole=False, start=0.0):
    return [([(cx + r * math.cos(start + 2 * math.pi * i / n), cy + r * math.sin(start + 2 * math.pi * i / n))
              for i in range(n)], hole)]


def ellipse(cx, cy, rx, ry, n=48, hole=False):
    return [([(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)],
             hole)]


def ring(cx, cy, r_out, r_in, n=48):
    return disc(cx, cy, r_out, n) + disc(cx, cy, r_in, n, hole=True)


def box(x0, y0, x1, y1, hole=False):
    return [([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], hole)]


def rounded(x0, y0, x1, y1, r, hole=False, n=8):
    pts = []
    for cx, cy, a0 in ((x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180), (x1 - r, y0 + r, 270)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [(pts, hole)]


def poly(points, hole=False):
    return [(list(points), hole)]


def arc(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def stroke(points, width, hole=False, caps=True):
    """A polyline drawn with a pen of `width`: a quad per segment and a disc at each joint."""
    shapes = []
    h = width / 2.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * h, dx / length * h
        shapes += poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], hole)
    joints = points if caps else points[1:-1]
    for x, y in joints:
        shapes += disc(x, y, h, 20, hole)
    return shapes


def sector(cx, cy, r, a0, a1, hole=False):
    return poly([(cx, cy)] + arc(cx, cy, r, a0, a1, 32), hole)


# ---- the pictures, on a 1000-unit square whose baseline is at 0 ------------------------------------------------

def user():
    return disc(500, 620, 190) + poly([(180, 40)] + arc(500, 180, 320, 180, 0, 24)[::-1][::-1] + [(820, 40)])


def chart():
    return sector(470, 400, 330, 90, 360) + sector(540, 470, 330, 0, 90)


def trophy():
    cup = poly([(250, 760), (750, 760), (740, 560)] + arc(500, 560, 240, 0, -180, 24)[1:-1] + [(260, 560)])
    handles = stroke(arc(250, 600, 110, 90, 270, 16), 60) + stroke(arc(750, 600, 110, 90, -90, 16), 60)
    return cup + handles + box(455, 200, 545, 330) + box(330, 80, 670, 200)


def bolt():
    return poly([(600, 860), (250, 380), (480, 380), (380, 20), (760, 520), (520, 520), (640, 860)])


def film():
    s = box(170, 80, 830, 800)
    for y in (150, 330, 510, 690):
        s += box(200, y, 270, y + 70, hole=True) + box(730, y, 800, y + 70, hole=True)
    s += box(320, 150, 680, 420, hole=True) + box(320, 460, 680, 730, hole=True)
    return s


def portrait():
    return (rounded(150, 60, 850, 820, 90) + rounded(210, 120, 790, 760, 50, hole=True) + disc(500, 530, 120) +
            poly([(300, 160)] + arc(500, 240, 200, 180, 0, 20) + [(700, 160)]))


def laugh():
    return (disc(500, 440, 400) + ellipse(360, 560, 55, 75, hole=True) + ellipse(640, 560, 55, 75, hole=True) +
            poly([(260, 400)] + arc(500, 400, 240, 180, 360, 24)[1:], hole=True))


def gift():
    return (box(180, 60, 470, 470) + box(530, 60, 820, 470) + box(140, 500, 470, 640) + box(530, 500, 860, 640) +
            stroke(arc(410, 700, 90, -30, 200, 16), 60) + stroke(arc(590, 700, 90, 340, -20, 16), 60))


def list_alt():
    s = rounded(130, 80, 870, 800, 70) + rounded(190, 140, 810, 740, 30, hole=True)
    for y in (580, 420, 260):
        s += disc(300, y + 10, 45) + box(400, y - 25, 720, y + 45)
    return s


def calendar_check():
    return (rounded(130, 40, 870, 760, 70) + box(190, 100, 810, 560, hole=True) + box(260, 720, 340, 860) +
            box(660, 720, 740, 860) + stroke([(330, 330), (450, 210), (680, 440)], 80))


def book():
    return (poly([(160, 60), (160, 800), (480, 740), (480, 0)]) + poly([(520, 0), (520, 740), (840, 800), (840, 60)]))


def lock_open():
    return rounded(180, 40, 820, 480, 60) + stroke(arc(620, 600, 170, 180, 0, 20) + [(790, 520)], 90) + \
        box(580, 440, 660, 600)


def bell():
    body = poly([(130, 200), (870, 200), (760, 330), (760, 540)] + arc(500, 540, 260, 0, 180, 24)[1:-1] +
                [(240, 540), (240, 330)])
    return body + disc(500, 110, 90) + disc(500, 800, 60)


def smile():
    return (disc(500, 440, 400) + disc(360, 560, 60, hole=True) + disc(640, 560, 60, hole=True) +
            poly(arc(500, 430, 250, 200, 340, 20) + arc(500, 430, 180, 340, 200, 20), hole=True))


def cart():
    return (stroke([(60, 760), (200, 760), (300, 300), (780, 300), (860, 640), (240, 640)], 80) +
            disc(340, 150, 80) + disc(720, 150, 80))


def users():
    return (disc(360, 600, 160) + poly([(60, 60)] + arc(360, 230, 280, 180, 0, 24) + [(640, 60)]) +
            disc(700, 640, 130) + poly([(600, 360)] + arc(720, 260, 230, 120, 0, 16) + [(950, 60), (700, 60)]))


def dollar():
    s = arc(500, 580, 160, 20, 270, 24) + arc(500, 260, 160, 90, -160, 24)
    return stroke(s, 100) + box(455, -20, 545, 860)


def clock():
    return ring(500, 440, 410, 330) + stroke([(500, 700), (500, 440), (680, 330)], 80)


def database():
    # A stack of three discs: a cylinder parted by two curved gaps, and its lid.
    s = ellipse(500, 720, 320, 110) + box(180, 150, 820, 720) + ellipse(500, 150, 320, 110)
    for c in (650, 450, 260):
        lower = [(500 + 320 * math.cos(math.radians(a)), c + 110 * math.sin(math.radians(a))) for a in range(180, 361, 10)]
        upper = [(x, y - 45) for x, y in lower][::-1]
        s += poly(lower + upper, hole=True)
    return s


def arrow_up():
    return ring(500, 440, 410, 330) + poly([(500, 720), (720, 470), (580, 470), (580, 190), (420, 190),
                                            (420, 470), (280, 470)])


def wrench():
    # A handle and an open jaw facing up and right.
    return stroke([(200, 80), (540, 420)], 130) + stroke(arc(640, 540, 150, 80, 370, 24), 110)


def cloud():
    return (disc(330, 330, 200) + disc(530, 460, 250) + disc(720, 320, 190) + box(330, 130, 720, 330))


def robot():
    return (rounded(180, 120, 820, 620, 90) + disc(370, 400, 75, hole=True) + disc(630, 400, 75, hole=True) +
            box(380, 200, 620, 250, hole=True) + box(470, 620, 530, 760) + disc(500, 800, 70) +
            box(90, 280, 160, 480) + box(840, 280, 910, 480))


def cog():
    teeth = []
    n = 8
    for i in range(n * 2):
        a = math.pi * i / n
        r = 430 if i % 2 == 0 else 330
        for d in (-0.18, 0.18):
            teeth.append((500 + r * math.cos(a + d), 440 + r * math.sin(a + d)))
    return poly(teeth) + disc(500, 440, 140, hole=True)


GLYPHS = [
    (0xF007, user), (0xF200, chart), (0xF091, trophy), (0xF0E7, bolt), (0xF008, film), (0xF3E0, portrait),
    (0xF58C, laugh), (0xF06B, gift), (0xF022, list_alt), (0xF274, calendar_check), (0xF02D, book),
    (0xF3C1, lock_open), (0xF0F3, bell), (0xF118, smile), (0xF07A, cart), (0xF0C0, users), (0xF155, dollar),
    (0xF017, clock), (0xF471, database), (0xF35B, arrow_up), (0xF0AD, wrench), (0xF0C2, cloud), (0xF544, robot),
    (0xF013, cog),
]


# ---- TrueType ---------------------------------------------------------------------------------------------------

def oriented(contour, hole):
    pts = [(int(round(x)), int(round(y))) for x, y in contour]
    # Drop repeated points: TrueType draws them but they add nothing.
    clean = [p for i, p in enumerate(pts) if p != pts[i - 1]] or pts
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(clean, clean[1:] + clean[:1]))
    clockwise = area < 0
    if clockwise == hole:
        clean.reverse()
    return clean


def glyph_data(shapes):
    contours = [oriented(c, hole) for c, hole in shapes if len(c) >= 3]
    if not contours:
        return b"", (0, 0, 0, 0), 0, 0
    xs = [x for c in contours for x, _ in c]
    ys = [y for c in contours for _, y in c]
    bbox = (min(xs), min(ys), max(xs), max(ys))
    out = struct.pack(">hhhhh", len(contours), *bbox)
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    points = [p for c in contours for p in c]
    out += bytes([0x01] * len(points))  # every point on the curve, full 16-bit coordinates
    px = py = 0
    xdata = b""
    ydata = b""
    for x, y in points:
        xdata += struct.pack(">h", x - px)
        ydata += struct.pack(">h", y - py)
        px, py = x, y
    out += xdata + ydata
    while len(out) % 4:
        out += b"\x00"
    return out, bbox, len(points), len(contours)


def checksum(data):
    data += b"\x00" * ((4 - len(data) % 4) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def name_table(family):
    records = [(1, family), (2, "Regular"), (3, family + " 1.0"), (4, family), (5, "Version 1.0"), (6, family)]
    strings = b""
    entries = b""
    for name_id, text in records:
        encoded = text.encode("utf-16-be")
        entries += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    return struct.pack(">HHH", 0, len(records), 6 + 12 * len(records)) + entries + strings


def build():
    glyphs = [(None, b"", (0, 0, 0, 0), 0, 0)]
    for code, draw in GLYPHS:
        data, bbox, points, contours = glyph_data(draw())
        glyphs.append((code, data, bbox, points, contours))
    glyf = b""
    loca = []
    for _, data, _, _, _ in glyphs:
        loca.append(len(glyf))
        glyf += data
    loca.append(len(glyf))
    real = [g for g in glyphs if g[1]]
    x_min = min(g[2][0] for g in real)
    y_min = min(g[2][1] for g in real)
    x_max = max(g[2][2] for g in real)
    y_max = max(g[2][3] for g in real)
    n = len(glyphs)

    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, EM, 0, 0,
                       x_min, y_min, x_max, y_max, 0, 8, 2, 1, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhhH", 0x00010000, ASCENT, -DESCENT, 0, ADVANCE, x_min, ADVANCE - x_max,
                       x_max, 1, 0, 0, 0, 0, 0, 0, 0, 0, n)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, n, max(g[3] for g in glyphs), max(g[4] for g in glyphs),
                       0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = b"".join(struct.pack(">Hh", ADVANCE, g[2][0]) for g in glyphs)
    loca_data = b"".join(struct.pack(">I", o) for o in loca)

    codes = sorted((code, gid) for gid, (code, *_rest) in enumerate(glyphs) if code is not None)
    segments = [(c, c, (gid - c) % 65536) for c, gid in codes] + [(0xFFFF, 0xFFFF, 1)]
    seg_x2 = 2 * len(segments)
    search = 2 * 2 ** int(math.floor(math.log2(len(segments))))
    sub = struct.pack(">HHHHH", seg_x2, search, int(math.log2(search // 2)), seg_x2 - search, 0)
    sub = struct.pack(">HHHHHHH", 4, 0, 0, seg_x2, search, int(math.log2(search // 2)), seg_x2 - search)
    sub += b"".join(struct.pack(">H", e) for _, e, _ in segments) + struct.pack(">H", 0)
    sub += b"".join(struct.pack(">H", s) for s, _, _ in segments)
    sub += b"".join(struct.pack(">H", d) for _, _, d in segments)
    sub += b"".join(struct.pack(">H", 0) for _ in segments)
    sub = sub[:2] + struct.pack(">H", len(sub)) + sub[4:]
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub

    os2 = struct.pack(">HhHHHhhhhhhhhhhh10sIIII4sHHHhhhHHIIhhHHH",
                      4, ADVANCE, 400, 5, 0, 650, 600, 0, 75, 650, 600, 0, 350, 50, 250, 0,
                      b"\x00" * 10, 0, 0, 0, 0, b"TSVL", 0x0040, codes[0][0], codes[-1][0],
                      ASCENT, -DESCENT, 0, ASCENT, DESCENT, 1, 0, 0, 700, 0, 32, 1)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = {"OS/2": os2, "cmap": cmap, "glyf": glyf, "head": head, "hhea": hhea, "hmtx": hmtx,
              "loca": loca_data, "maxp": maxp, "name": name_table("Tessavale Debug Icons"), "post": post}

    tags = sorted(tables)
    count = len(tags)
    entry = 2 ** int(math.floor(math.log2(count)))
    font = struct.pack(">IHHHH", 0x00010000, count, entry * 16, int(math.log2(entry)), count * 16 - entry * 16)
    offset = 12 + 16 * count
    directory = b""
    body = b""
    head_at = 0
    for tag in tags:
        data = tables[tag]
        if tag == "head":
            head_at = offset + len(body)
        directory += struct.pack(">4sIII", tag.encode(), checksum(data), offset + len(body), len(data))
        body += data + b"\x00" * ((4 - len(data) % 4) % 4)
    font += directory + body
    adjust = (0xB1B0AFBA - checksum(font)) & 0xFFFFFFFF
    font = font[:head_at + 8] + struct.pack(">I", adjust) + font[head_at + 12:]
    return font


def main():
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "DebugIcons.ttf"), "wb") as f:
        f.write(build())
    descriptor = {"name": "DebugIcons", "characters": "".join(chr(code) for code, _ in GLYPHS),
                  "face": "Fonts/DebugIcons.ttf", "widthScale": 1.6, "lineHeight": 1.0}
    with open(os.path.join(ROOT, "DebugIcons.json"), "w", encoding="utf-8") as f:
        json.dump(descriptor, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
