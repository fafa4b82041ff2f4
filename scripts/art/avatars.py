#!/usr/bin/env python3
"""Draws the player portraits (128 x 128 RGBA PNG) into resources/Textures/Avatars/ and writes the avatar
catalogue resources/JSON/Avatars.json that names them.

Run from the repository root: python3 scripts/art/avatars.py. Every portrait is a head and shoulders on a
round backdrop, put together from a few parts (skin, hair style and colour, eyes, mouth, an accessory);
the two scripted opponents of the first matches and four mascots are drawn apart."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from icons import DARK, WHITE, arc, circle, draw, ellipse, heart, png, polygon, segment, star  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")


def rgb(hex_text, a=1.0):
    v = int(hex_text, 16)
    return ((v >> 16 & 255) / 255, (v >> 8 & 255) / 255, (v & 255) / 255, a)


def inter(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def upper(y0):
    """The half-plane above the line y = y0 (y runs down the picture)."""
    return lambda x, y: y - y0


def lower(y0):
    return lambda x, y: y0 - y


DISC = circle(64, 64, 58)
SKINS = [rgb("FCD9B8"), rgb("F1C27D"), rgb("E0AC69"), rgb("C68642"), rgb("8D5524"), rgb("5C3A1E")]
HAIRS = {"black": rgb("2B2220"), "brown": rgb("6B4226"), "blonde": rgb("E6C15A"), "red": rgb("B5482A"),
         "grey": rgb("B8B8C0"), "pink": rgb("F27AB0"), "blue": rgb("4A7BD8"), "auburn": rgb("8A3B22")}


def shade(c, f):
    return (c[0] * f, c[1] * f, c[2] * f, c[3])


def backdrop(colour):
    return [(circle(64, 64, 62), shade(colour, 0.7)), (DISC, colour)]


def shoulders(shirt, collar=None):
    body = inter(DISC, ellipse(64, 132, 46, 36))
    layers = [(body, shirt)]
    if collar:
        layers.append((inter(DISC, polygon([(52, 97), (76, 97), (64, 112)])), collar))
    return layers


def head(skin):
    return [(inter(DISC, ellipse(64, 98, 10, 14)), shade(skin, 0.88)),
            (circle(39, 64, 6), shade(skin, 0.92)), (circle(89, 64, 6), shade(skin, 0.92)),
            (ellipse(64, 62, 25, 30), skin)]


def eyes(kind="round", colour=DARK):
    if kind == "happy":
        return [(arc(54, 64, 5, 200, 340, 1.8), colour), (arc(74, 64, 5, 200, 340, 1.8), colour)]
    if kind == "wink":
        return [(circle(54, 62, 3.4), colour), (circle(55.2, 60.8, 1.1), WHITE),
                (arc(74, 64, 5, 200, 340, 1.8), colour)]
    return [(circle(54, 62, 3.4), colour), (circle(74, 62, 3.4), colour),
            (circle(55.2, 60.8, 1.1), WHITE), (circle(75.2, 60.8, 1.1), WHITE)]


def brows(colour, lift=0):
    return [(segment(49, 54 - lift, 58, 53 - lift, 1.6), colour), (segment(70, 53 - lift, 79, 54 - lift, 1.6), colour)]


def mouth(kind="smile"):
    if kind == "grin":
        return [(inter(ellipse(64, 74, 9, 7), lower(74)), rgb("8E2F2F")),
                (inter(ellipse(64, 74, 8, 6), lower(74), upper(77)), WHITE)]
    if kind == "open":
        return [(ellipse(64, 77, 4.5, 4), rgb("8E2F2F"))]
    if kind == "flat":
        return [(segment(58, 77, 70, 77, 1.6), rgb("7A3B2E"))]
    return [(arc(64, 69, 8, 35, 145, 1.8), rgb("7A3B2E"))]


def cheeks():
    return [(ellipse(47, 72, 5, 3.2), rgb("F28B82", 0.45)), (ellipse(81, 72, 5, 3.2), rgb("F28B82", 0.45))]


# ---- hair: (behind the head, in front of it)
def hair(style, c):
    dark = shade(c, 0.8)
    top = ellipse(64, 52, 28, 24)
    if style == "short":
        return [], [(inter(top, upper(50)), c), (inter(ellipse(52, 44, 14, 8), upper(52)), dark)]
    if style == "crew":
        return [], [(inter(ellipse(64, 54, 27, 24), upper(46)), c)]
    if style == "spiky":
        spikes = polygon([(36, 50), (40, 30), (48, 40), (54, 22), (62, 36), (70, 20), (76, 36), (86, 26), (88, 50)])
        return [], [(union(inter(top, upper(48)), spikes), c)]
    if style == "side":
        part = polygon([(36, 56), (38, 36), (60, 26), (92, 40), (90, 52), (70, 40), (50, 44)])
        return [], [(union(inter(top, upper(44)), part), c)]
    if style == "curly":
        blobs = union(*[circle(64 + 26 * math.cos(math.radians(a)), 50 + 20 * math.sin(math.radians(a)), 9)
                        for a in range(180, 361, 30)], circle(64, 34, 14))
        return [], [(inter(blobs, upper(58)), c)]
    if style == "long":
        back = inter(union(ellipse(64, 70, 34, 42), ellipse(64, 100, 30, 14)), DISC)
        return [(back, dark)], [(inter(top, upper(48)), c), (inter(ellipse(50, 46, 16, 10), upper(54)), c)]
    if style == "bob":
        back = inter(ellipse(64, 64, 33, 34), upper(86))
        fringe = inter(ellipse(64, 50, 28, 22), upper(52))
        return [(back, dark)], [(fringe, c)]
    if style == "bun":
        return [(circle(64, 24, 12), c)], [(inter(top, upper(48)), c)]
    if style == "ponytail":
        tail = polygon([(86, 44), (104, 56), (102, 92), (92, 70), (86, 56)])
        return [(tail, dark)], [(inter(top, upper(48)), c)]
    if style == "pigtails":
        return [(circle(32, 70, 11), dark), (circle(96, 70, 11), dark)], [(inter(top, upper(48)), c)]
    if style == "afro":
        return [(circle(64, 50, 38), c)], [(inter(ellipse(64, 52, 28, 22), upper(44)), shade(c, 0.9))]
    if style == "bald":
        return [], [(ellipse(56, 40, 8, 4), rgb("FFFFFF", 0.25))]
    raise ValueError(style)


# ---- extras drawn over the face
def glasses(colour=DARK):
    return [(union(minus(circle(54, 62, 7.5), circle(54, 62, 5.8)), minus(circle(74, 62, 7.5), circle(74, 62, 5.8)),
                   segment(61, 61, 67, 61, 1.2)), colour)]


def beard(c):
    jaw = inter(ellipse(64, 70, 26, 24), lower(70))
    return [(minus(jaw, ellipse(64, 76, 7, 4)), c)]


def moustache(c):
    return [(union(ellipse(58, 71, 6, 2.6), ellipse(70, 71, 6, 2.6)), c)]


def earrings(c):
    return [(circle(39, 73, 2.6), c), (circle(89, 73, 2.6), c)]


def headband(c):
    return [(inter(ellipse(64, 52, 29, 25), lower(36), upper(42)), c)]


def cap(c):
    crown = inter(ellipse(64, 46, 29, 20), upper(46))
    brim = ellipse(70, 45, 30, 5)
    return [(crown, c), (brim, shade(c, 0.8)), (circle(64, 27, 3), WHITE)]


def beanie(c):
    return [(inter(ellipse(64, 48, 29, 24), upper(46)), c), (inter(ellipse(64, 46, 30, 6)), shade(c, 0.8)),
            (circle(64, 22, 6), WHITE)]


def bow(c):
    return [(polygon([(84, 34), (96, 26), (96, 44)]), c), (polygon([(84, 34), (72, 26), (72, 44)]), c),
            (circle(84, 35, 3.5), shade(c, 0.8))]


def freckles():
    return [(circle(x, y, 0.9), rgb("A0522D", 0.7)) for x, y in
            ((49, 69), (52, 71), (46, 71), (79, 69), (76, 71), (82, 71))]


def person(bg, skin, style, hair_colour, shirt, eye="round", smile="smile", extras=(), collar=None, blush=True):
    back, front = hair(style, hair_colour)
    layers = backdrop(bg) + back + shoulders(shirt, collar) + head(skin) + front
    layers += eyes(eye) + brows(shade(hair_colour, 0.7)) + mouth(smile)
    if blush:
        layers += cheeks()
    for extra in extras:
        layers += extra
    return layers


# ---- mascots and the scripted opponents
def cat(bg):
    fur, inner = rgb("F4A950"), rgb("F7C6C6")
    return backdrop(bg) + [
        (polygon([(34, 52), (40, 18), (60, 40)]), fur), (polygon([(94, 52), (88, 18), (68, 40)]), fur),
        (polygon([(40, 44), (43, 26), (54, 40)]), inner), (polygon([(88, 44), (85, 26), (74, 40)]), inner),
        (inter(DISC, ellipse(64, 124, 40, 30)), fur), (ellipse(64, 66, 34, 30), fur),
        (ellipse(64, 78, 16, 11), rgb("FFF3E0")), *eyes("round"), (polygon([(60, 72), (68, 72), (64, 77)]), rgb("E57373")),
        (segment(30, 74, 46, 76, 1), DARK), (segment(30, 82, 46, 80, 1), DARK),
        (segment(98, 74, 82, 76, 1), DARK), (segment(98, 82, 82, 80, 1), DARK)]


def robot(bg):
    metal, dark_metal = rgb("B0BEC5"), rgb("78909C")
    return backdrop(bg) + [
        (segment(64, 30, 64, 16, 2), dark_metal), (circle(64, 14, 5), rgb("FF5252")),
        (inter(DISC, ellipse(64, 128, 44, 30)), dark_metal),
        (polygon([(34, 34), (94, 34), (94, 90), (34, 90)]), metal), (circle(30, 62, 6), dark_metal),
        (circle(98, 62, 6), dark_metal), (polygon([(42, 48), (86, 48), (86, 66), (42, 66)]), rgb("263238")),
        (circle(54, 57, 5), rgb("40C4FF")), (circle(74, 57, 5), rgb("40C4FF")),
        (polygon([(50, 76), (78, 76), (78, 82), (50, 82)]), dark_metal),
        (segment(57, 76, 57, 82, 1), metal), (segment(64, 76, 64, 82, 1), metal), (segment(71, 76, 71, 82, 1), metal)]


def panda(bg):
    black = rgb("262626")
    return backdrop(bg) + [
        (circle(38, 36, 12), black), (circle(90, 36, 12), black),
        (inter(DISC, ellipse(64, 126, 42, 30)), black), (ellipse(64, 66, 34, 30), WHITE),
        (ellipse(52, 62, 8, 10), black), (ellipse(76, 62, 8, 10), black),
        (circle(53, 61, 3), WHITE), (circle(75, 61, 3), WHITE),
        (ellipse(64, 76, 5, 3.5), black), (arc(64, 76, 6, 40, 140, 1.4), black)]


def fox(bg):
    fur, white = rgb("EF6C00"), rgb("FFF8E1")
    return backdrop(bg) + [
        (polygon([(32, 56), (36, 16), (60, 40)]), fur), (polygon([(96, 56), (92, 16), (68, 40)]), fur),
        (polygon([(38, 46), (40, 26), (52, 40)]), DARK), (polygon([(90, 46), (88, 26), (76, 40)]), DARK),
        (inter(DISC, ellipse(64, 126, 40, 30)), fur),
        (polygon([(28, 50), (100, 50), (64, 100)]), fur), (ellipse(64, 56, 34, 20), fur),
        (polygon([(34, 62), (64, 66), (64, 98)]), white), (polygon([(94, 62), (64, 66), (64, 98)]), white),
        (circle(52, 60, 3.4), DARK), (circle(76, 60, 3.4), DARK), (circle(64, 92, 4), DARK)]


def stage_helper():
    layers = person(rgb("FFD54F"), SKINS[1], "ponytail", HAIRS["brown"], rgb("43A047"), "happy", "grin",
                    extras=[cap(rgb("1E88E5"))], collar=WHITE)
    # A whistle on a cord: the coach who shows the ropes.
    layers += [(arc(64, 96, 14, 20, 160, 1.2), rgb("E53935")), (circle(64, 112, 5), rgb("CFD8DC")),
               (circle(64, 112, 2), rgb("78909C"))]
    return layers


def friend():
    layers = person(rgb("80DEEA"), SKINS[3], "curly", HAIRS["black"], rgb("FF7043"), "wink", "grin")
    layers += [(star(86, 110, 8, 3.5), rgb("FFEB3B")), (heart(42, 110, 4), rgb("E91E63"))]
    return layers


BG = [rgb(h) for h in ("90CAF9", "A5D6A7", "FFCC80", "CE93D8", "80CBC4", "F48FB1", "FFF59D", "B39DDB",
                        "81D4FA", "C5E1A5", "FFAB91", "9FA8DA")]
SHIRTS = [rgb(h) for h in ("E53935", "1E88E5", "43A047", "8E24AA", "FB8C00", "00897B", "3949AB", "D81B60",
                            "6D4C41", "546E7A", "F4511E", "7CB342")]

# (gender, skin, hair style, hair colour, eyes, mouth, extras)
PEOPLE = [
    ("female", 0, "long", "blonde", "round", "smile", ["earrings"]),
    ("male", 2, "short", "brown", "round", "grin", []),
    ("female", 4, "afro", "black", "happy", "grin", []),
    ("male", 0, "spiky", "red", "round", "smile", ["freckles"]),
    ("female", 1, "bob", "black", "round", "smile", ["glasses"]),
    ("male", 3, "crew", "black", "happy", "smile", ["beard"]),
    ("female", 2, "ponytail", "auburn", "wink", "grin", []),
    ("male", 5, "bald", "black", "round", "grin", ["moustache"]),
    ("female", 0, "bun", "brown", "round", "open", ["earrings"]),
    ("male", 1, "side", "blonde", "round", "smile", ["glasses"]),
    ("female", 3, "pigtails", "pink", "happy", "grin", ["bow"]),
    ("male", 4, "afro", "black", "round", "smile", []),
    ("female", 5, "long", "black", "round", "smile", ["headband"]),
    ("male", 0, "short", "grey", "round", "smile", ["glasses", "moustache"]),
    ("female", 1, "curly", "red", "round", "grin", ["freckles"]),
    ("male", 2, "beanie", "brown", "wink", "grin", []),
    ("female", 0, "bob", "blue", "happy", "smile", []),
    ("male", 3, "spiky", "black", "round", "open", []),
    ("female", 4, "bun", "black", "round", "smile", ["glasses"]),
    ("male", 1, "cap", "brown", "happy", "grin", []),
    ("female", 2, "ponytail", "blonde", "round", "smile", ["headband"]),
    ("male", 5, "crew", "black", "round", "smile", ["beard"]),
    ("female", 1, "long", "brown", "wink", "smile", []),
    ("male", 0, "curly", "blonde", "round", "grin", []),
    ("female", 3, "afro", "brown", "round", "smile", ["earrings"]),
    ("male", 2, "side", "black", "round", "flat", ["glasses"]),
    ("female", 0, "pigtails", "red", "round", "open", ["freckles"]),
    ("male", 4, "short", "black", "happy", "grin", []),
    ("female", 2, "bob", "auburn", "round", "grin", []),
    ("male", 1, "bald", "brown", "round", "smile", ["beard"]),
    ("female", 5, "curly", "black", "happy", "smile", []),
    ("male", 3, "short", "red", "wink", "smile", []),
    ("female", 1, "bun", "grey", "round", "smile", ["glasses", "earrings"]),
    ("male", 0, "long", "brown", "round", "smile", []),
]
MASCOTS = [cat, robot, panda, fox]


def extra(name, hair_colour, index):
    accent = SHIRTS[(index + 5) % len(SHIRTS)]
    return {"earrings": earrings(rgb("FFD54F")), "glasses": glasses(), "beard": beard(shade(hair_colour, 0.9)),
            "moustache": moustache(shade(hair_colour, 0.9)), "freckles": freckles(), "headband": headband(accent),
            "bow": bow(accent)}[name]


def portrait(index, entry):
    gender, skin, style, colour, eye, smile, extras = entry
    hair_colour = HAIRS[colour]
    worn = [extra(name, hair_colour, index) for name in extras]
    if style == "cap":
        style, worn = "crew", worn + [cap(SHIRTS[(index + 3) % len(SHIRTS)])]
    elif style == "beanie":
        style, worn = "crew", worn + [beanie(SHIRTS[(index + 7) % len(SHIRTS)])]
    return person(BG[index % len(BG)], SKINS[skin], style, hair_colour, SHIRTS[(index * 5) % len(SHIRTS)], eye, smile,
                  worn, collar=WHITE if index % 3 == 0 else None, blush=gender == "female" or index % 4 == 1)


def main():
    folder = os.path.join(ROOT, "Textures", "Avatars")
    avatars = []

    def add(avatar_id, kind, gender, name, layers):
        png(os.path.join(folder, name + ".png"), draw(layers))
        avatars.append({"id": avatar_id, "type": kind, "gender": gender, "image": "Textures/Avatars/" + name})

    for i, entry in enumerate(PEOPLE):
        number = "%03d" % (i + 1)
        add("avatar" + number, "normal", entry[0], "Avatar" + number, portrait(i, entry))
    for j, mascot in enumerate(MASCOTS):
        number = "%03d" % (len(PEOPLE) + j + 1)
        add("avatar" + number, "normal", "unknown", "Avatar" + number, mascot(BG[(j * 3 + 1) % len(BG)]))
    add("stageHelper", "ftue", "female", "StageHelper", stage_helper())
    add("friend", "ftue", "male", "Friend", friend())

    with open(os.path.join(ROOT, "JSON", "Avatars.json"), "w") as f:
        f.write('{\n  "avatars": [\n')
        f.write(",\n".join("    " + json.dumps(a) for a in avatars))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
