#!/usr/bin/env python3
"""Writes the item content: the catalogue "JSON/Items.json", one template per kind under
"Prefabs/Items/" and its material under "Materials/Items/". A kind without a portrait under
"Textures/Items/" gets a flat silhouette; `tessavale portraits` renders the real ones from the templates
(run it after changing a shape).

Every kind is a simple shape (sphere, box, capsule, convex hull, or two of them) in a colour of its own,
sized 0.3 to 0.6 world units along its longest side. Edit the KINDS table and run it again from the
repository root:  python3 scripts/make-items.py
"""
import itertools
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# ---------------------------------------------------------------------------------------------------
# geometry


def lathe(profile, segments=12):
    """A closed surface of revolution about y from (radius, y) points running bottom to top."""
    vertices, triangles = [], []
    rings = []
    for radius, y in profile:
        ring = []
        count = 1 if radius < 1e-6 else segments
        for s in range(count):
            angle = 2 * math.pi * s / segments
            ring.append(len(vertices))
            vertices.append([radius * math.cos(angle), y, radius * math.sin(angle)])
        rings.append(ring)
    for lower, upper in zip(rings, rings[1:]):
        for s in range(segments):
            a = lower[s % len(lower)]
            b = lower[(s + 1) % len(lower)]
            c = upper[s % len(upper)]
            d = upper[(s + 1) % len(upper)]
            if len(lower) > 1:
                triangles += [a, c, b]
            if len(upper) > 1:
                triangles += [b, c, d]
    return vertices, triangles


def capsule_mesh(radius, height, axis):
    half = height / 2 - radius
    profile = []
    for i in range(7):
        t = -math.pi / 2 + (math.pi / 2) * i / 6
        profile.append((radius * math.cos(t), -half + radius * math.sin(t)))
    for i in range(7):
        t = (math.pi / 2) * i / 6
        profile.append((radius * math.cos(t), half + radius * math.sin(t)))
    vertices, triangles = lathe(profile)
    if axis == 0:  # lay it along x
        vertices = [[y, -x, z] for x, y, z in vertices]
    elif axis == 2:
        vertices = [[x, -z, y] for x, y, z in vertices]
    return vertices, triangles


def convex_hull(points):
    """Faces of the convex hull of a point list, as triangles with outward winding."""
    n = len(points)
    eps = 1e-6
    sub = lambda a, b: [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
    dot = lambda a, b: a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    cross = lambda a, b: [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    faces = {}
    for i, j, k in itertools.combinations(range(n), 3):
        normal = cross(sub(points[j], points[i]), sub(points[k], points[i]))
        length = math.sqrt(dot(normal, normal))
        if length < eps:
            continue
        normal = [c / length for c in normal]
        offset = dot(normal, points[i])
        side = [dot(normal, p) - offset for p in points]
        if all(s <= eps for s in side):
            pass
        elif all(s >= -eps for s in side):
            normal = [-c for c in normal]
            offset = -offset
        else:
            continue
        on_plane = frozenset(m for m in range(n) if abs(dot(normal, points[m]) - offset) <= eps)
        faces.setdefault(on_plane, normal)
    triangles = []
    for members, normal in faces.items():
        members = list(members)
        centre = [sum(points[m][c] for m in members) / len(members) for c in range(3)]
        u = sub(points[members[0]], centre)
        ulen = math.sqrt(dot(u, u)) or 1.0
        u = [c / ulen for c in u]
        v = cross(normal, u)
        members.sort(key=lambda m: math.atan2(dot(sub(points[m], centre), v), dot(sub(points[m], centre), u)))
        for a, b in zip(members[1:], members[2:]):
            triangles += [members[0], a, b]
    used = sorted(set(triangles))
    remap = {old: new for new, old in enumerate(used)}
    return [points[m] for m in used], [remap[t] for t in triangles]


def ellipsoid_points(rx, ry, rz, rings=3, segments=8):
    points = [[0, -ry, 0], [0, ry, 0]]
    for r in range(1, rings + 1):
        lat = -math.pi / 2 + math.pi * r / (rings + 1)
        for s in range(segments):
            lon = 2 * math.pi * (s + 0.5 * (r % 2)) / segments
            points.append([rx * math.cos(lat) * math.cos(lon), ry * math.sin(lat), rz * math.cos(lat) * math.sin(lon)])
    return points


def prism_points(radius, height, sides, twist=0.0):
    points = []
    for s in range(sides):
        a = 2 * math.pi * s / sides + twist
        points.append([radius * math.cos(a), -height / 2, radius * math.sin(a)])
        points.append([radius * math.cos(a), height / 2, radius * math.sin(a)])
    return points


def frustum_points(bottom, top, height, sides):
    points = []
    for s in range(sides):
        a = 2 * math.pi * s / sides
        points.append([bottom * math.cos(a), -height / 2, bottom * math.sin(a)])
        points.append([top * math.cos(a), height / 2, top * math.sin(a)])
    return points


def brilliant_points(radius, height, sides):
    # A cut gem: a flat table ring on top, the wide girdle, and a point below.
    points = [[0, -height / 2, 0]]
    for s in range(sides):
        a = 2 * math.pi * s / sides
        points.append([radius * math.cos(a), height * 0.1, radius * math.sin(a)])
        points.append([radius * 0.55 * math.cos(a + math.pi / sides), height / 2, radius * 0.55 * math.sin(a + math.pi / sides)])
    return points


def crystal_points(radius, height, sides):
    # A standing quartz crystal: a pointed top and bottom over a straight column.
    points = [[0, -height / 2, 0], [0, height / 2, 0]]
    for s in range(sides):
        a = 2 * math.pi * s / sides
        for y in (-height / 4, height / 4):
            points.append([radius * math.cos(a), y, radius * math.sin(a)])
    return points


def step_cut_points(half_x, half_z, height):
    # An emerald cut: an octagon with cut corners, a wide girdle, a smaller table on top and a flat base.
    def ring(scale, y):
        cut = 0.35
        corners = [(1, 1 - cut), (1 - cut, 1), (-(1 - cut), 1), (-1, 1 - cut),
                   (-1, -(1 - cut)), (-(1 - cut), -1), (1 - cut, -1), (1, -(1 - cut))]
        return [[half_x * scale * cx, y, half_z * scale * cz] for cx, cz in corners]
    return ring(0.65, -height * 0.45) + ring(1.0, 0.0) + ring(0.7, height * 0.55)


def nut_points(radius, height):
    # A hexagonal nut with chamfered faces: a wide middle ring between two narrower ones.
    points = []
    for s in range(6):
        a = 2 * math.pi * s / 6
        points.append([radius * math.cos(a), 0, radius * math.sin(a)])
        for y in (-height / 2, height / 2):
            points.append([radius * 0.88 * math.cos(a), y, radius * 0.88 * math.sin(a)])
    return points


def pear_points():
    profile = [(0.0, -0.25), (0.14, -0.22), (0.2, -0.12), (0.19, 0.0), (0.13, 0.1), (0.09, 0.2), (0.0, 0.26)]
    points = []
    for radius, y in profile:
        if radius == 0:
            points.append([0, y, 0])
            continue
        for s in range(6):
            a = 2 * math.pi * s / 6
            points.append([radius * math.cos(a), y, radius * math.sin(a)])
    return points


def wedge_points():
    # A watermelon slice: a flat half disc standing on its rind.
    points = []
    for s in range(9):
        a = math.pi * s / 8
        for z in (-0.07, 0.07):
            points.append([0.28 * math.cos(a), 0.28 * math.sin(a) - 0.1, z])
    return points


def pyramid_points():
    # A pyramid toy: a square base with cut corners, a smaller square waist and a point.
    def ring(half, cut, y):
        return [[x * half, y, z * half] for x, z in ((1, 1 - cut), (1 - cut, 1), (-(1 - cut), 1), (-1, 1 - cut),
                                                      (-1, -(1 - cut)), (-(1 - cut), -1), (1 - cut, -1), (1, -(1 - cut)))]
    return [[0, 0.22, 0]] + ring(0.25, 0.2, -0.2) + ring(0.14, 0.3, 0.03)


def star_points(radius, depth):
    # A star token: a faceted flat gem, thick in the middle.
    points = [[0, 0, -depth], [0, 0, depth]]
    for s in range(10):
        a = math.pi / 2 + 2 * math.pi * s / 10
        r = radius if s % 2 == 0 else radius * 0.82
        points.append([r * math.cos(a), r * math.sin(a), 0])
    for s in range(5):
        a = math.pi / 2 + 2 * math.pi * s / 5
        for z in (-depth * 0.6, depth * 0.6):
            points.append([radius * 0.45 * math.cos(a), radius * 0.45 * math.sin(a), z])
    return points


# ---------------------------------------------------------------------------------------------------
# kinds: id, name, type, colour, tags, difficulty, bar scale, parts
# a part: ("sphere", diameter) | ("box", [x, y, z]) | ("capsule", radius, height, axis) | ("hull", points),
# each optionally followed by an offset [x, y, z].

KINDS = [
    ("apple", "Apple", "normal", "#D62828", ["fruit", "round", "food"], 0, 1.0, [("sphere", 0.5)]),
    ("orange", "Orange", "normal", "#F77F00", ["fruit", "round", "food"], 0, 1.0, [("sphere", 0.48)]),
    ("lime", "Lime", "normal", "#7CB518", ["fruit", "round", "food"], 1, 1.15, [("sphere", 0.36)]),
    ("plum", "Plum", "normal", "#6A2C70", ["fruit", "round", "food"], 1, 1.1, [("sphere", 0.4)]),
    ("lemon", "Lemon", "normal", "#FFD60A", ["fruit", "food"], 1, 1.0, [("hull", ellipsoid_points(0.23, 0.16, 0.16))]),
    ("banana", "Banana", "normal", "#F4D35E", ["fruit", "food"], 2, 0.9, [("capsule", 0.1, 0.56, 0)]),
    ("pear", "Pear", "normal", "#C5D86D", ["fruit", "food"], 2, 1.0, [("hull", pear_points())]),
    ("watermelon", "Watermelon", "normal", "#EF476F", ["fruit", "food"], 3, 1.0, [("hull", wedge_points())]),
    ("candy", "Candy", "normal", "#FF70A6", ["sweet", "food", "round"], 1, 1.0, [("capsule", 0.15, 0.5, 0)]),
    ("donut", "Donut", "normal", "#F4A261", ["sweet", "food", "round"], 2, 1.0, [("hull", prism_points(0.25, 0.16, 12))]),
    ("cookie", "Cookie", "normal", "#A0522D", ["sweet", "food", "round"], 2, 1.05, [("hull", prism_points(0.22, 0.1, 10, 0.2))]),
    ("cupcake", "Cupcake", "normal", "#FFAFCC", ["sweet", "food"], 2, 1.0, [("hull", frustum_points(0.15, 0.22, 0.4, 10))]),
    ("egg", "Egg", "normal", "#FFF1E6", ["food", "round"], 1, 1.0, [("hull", ellipsoid_points(0.17, 0.23, 0.17))]),
    ("mushroom", "Mushroom", "normal", "#E76F51", ["food"], 3, 1.0,
     [("hull", ellipsoid_points(0.24, 0.12, 0.24, 2, 8), [0, 0.1, 0]), ("box", [0.16, 0.3, 0.16], [0, -0.12, 0])]),
    ("dice", "Dice", "normal", "#F8F9FA", ["toy", "game"], 1, 1.0, [("box", [0.4, 0.4, 0.4])]),
    ("block", "Block", "normal", "#1D4ED8", ["toy"], 0, 0.95, [("box", [0.45, 0.45, 0.45])]),
    ("brick", "Brick", "normal", "#B5523B", ["toy"], 1, 0.9, [("box", [0.55, 0.25, 0.3])]),
    ("beachBall", "BeachBall", "normal", "#00B4D8", ["toy", "round", "sport"], 0, 0.9, [("sphere", 0.56)]),
    ("tennisBall", "TennisBall", "normal", "#D4E157", ["sport", "round"], 2, 1.2, [("sphere", 0.32)]),
    ("rugbyBall", "RugbyBall", "normal", "#8D5524", ["sport"], 2, 0.9, [("hull", ellipsoid_points(0.29, 0.17, 0.17))]),
    ("puck", "Puck", "normal", "#212529", ["sport", "round"], 3, 1.1, [("hull", prism_points(0.22, 0.14, 14))]),
    ("crayon", "Crayon", "normal", "#E63946", ["toy"], 3, 0.9, [("hull", [[y, x, z] for x, y, z in prism_points(0.09, 0.55, 8)])]),
    ("pyramid", "Pyramid", "normal", "#E9C46A", ["toy"], 1, 1.0, [("hull", pyramid_points())]),
    ("nut", "Nut", "normal", "#ADB5BD", ["toy"], 2, 1.1, [("hull", nut_points(0.2, 0.16))]),
    ("pill", "Pill", "normal", "#06D6A0", ["toy", "round"], 1, 1.0, [("capsule", 0.16, 0.48, 2)]),
    ("duck", "Duck", "normal", "#FFC300", ["toy", "round"], 2, 1.0,
     [("sphere", 0.42, [0, -0.04, 0]), ("sphere", 0.3, [0, 0.2, 0.12])]),
    ("diamond", "Diamond", "normal", "#4CC9F0", ["gem"], 2, 1.05, [("hull", brilliant_points(0.22, 0.36, 8))]),
    ("ruby", "Ruby", "normal", "#C1121F", ["gem", "round"], 2, 1.1, [("hull", ellipsoid_points(0.19, 0.19, 0.19, 2, 7))]),
    ("emerald", "Emerald", "normal", "#2D6A4F", ["gem"], 3, 1.0, [("hull", step_cut_points(0.23, 0.16, 0.18))]),
    ("crystal", "Crystal", "normal", "#B388EB", ["gem"], 3, 0.95, [("hull", crystal_points(0.13, 0.56, 7))]),
    ("winSequenceStarWin", "StarWin", "starWin", "#FFD000", [], 0, 1.0, [("hull", star_points(0.28, 0.09))]),
    ("winSequenceStarLose", "StarLose", "starLose", "#9AA5B1", [], 0, 1.0, [("hull", star_points(0.28, 0.09))]),
    ("magicWandStar", "MagicWandStar", "booster", "#FF4FD8", [], 0, 1.0, [("hull", star_points(0.26, 0.1))]),
]

# ---------------------------------------------------------------------------------------------------
# writers


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return [round(int(text[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


def r4(v):
    return [round(c, 4) for c in v]


def part_node(name, part, layer, material):
    kind = part[0]
    offset = part_offset(part)
    components = []
    scale = None
    if kind == "sphere":
        d = part[1]
        scale = [d, d, d]
        components = [{"type": "SphereCollider", "radius": 0.5}, {"type": "MeshFilter", "mesh": "Sphere"}]
    elif kind == "box":
        size = part[1]
        scale = size
        components = [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "MeshFilter", "mesh": "Cube"}]
    elif kind == "capsule":
        radius, height, axis = part[1], part[2], part[3]
        vertices, triangles = capsule_mesh(radius, height, axis)
        components = [{"type": "CapsuleCollider", "radius": radius, "height": height, "direction": axis},
                      {"type": "MeshFilter", "mesh": {"name": name, "vertices": [r4(v) for v in vertices],
                                                      "triangles": triangles}}]
    elif kind == "hull":
        points = [r4(p) for p in part[1]]
        vertices, triangles = convex_hull(points)
        assert 16 <= len(points) <= 32, (name, len(points))
        components = [{"type": "MeshCollider", "points": points},
                      {"type": "MeshFilter", "mesh": {"name": name, "vertices": vertices, "triangles": triangles}}]
    components.append({"type": "MeshRenderer", "materials": [material]})
    node = {"name": name, "layer": layer}
    if offset:
        node["position"] = offset
    if scale:
        node["scale"] = scale
    node["components"] = components
    return node


def part_extent(part):
    kind = part[0]
    if kind == "sphere":
        return [part[1]] * 3
    if kind == "box":
        return part[1]
    if kind == "capsule":
        size = [part[1] * 2] * 3
        size[part[3]] = part[2]
        return size
    pts = part[1]
    return [max(p[c] for p in pts) - min(p[c] for p in pts) for c in range(3)]


def write_json(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def hull_2d(points):
    points = sorted(set(points))
    if len(points) < 3:
        return points
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


ARITY = {"sphere": 2, "box": 2, "capsule": 4, "hull": 2}


def part_offset(part):
    return part[ARITY[part[0]]] if len(part) > ARITY[part[0]] else None


def outline_points(part):
    """The part's silhouette seen from the front (x right, y up), as points."""
    kind = part[0]
    offset = part_offset(part)
    if kind == "sphere":
        r = part[1] / 2
        pts = [(r * math.cos(a * math.pi / 24), r * math.sin(a * math.pi / 24)) for a in range(48)]
    elif kind == "box":
        sx, sy = part[1][0] / 2, part[1][1] / 2
        pts = [(-sx, -sy), (sx, -sy), (sx, sy), (-sx, sy)]
    elif kind == "capsule":
        vertices, _ = capsule_mesh(part[1], part[2], part[3])
        pts = [(v[0], v[1]) for v in vertices]
    else:
        pts = [(p[0], p[1]) for p in part[1]]
    if offset:
        pts = [(x + offset[0], y + offset[1]) for x, y in pts]
    return pts


def inside(polygon, x, y):
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1) < 0:
            return False
    return True


def portrait(path, parts, colour):
    size = 128
    polygons = [hull_2d([(round(x, 5), round(y, 5)) for x, y in outline_points(p)]) for p in parts]
    extent = max(max(abs(c) for pt in poly for c in pt) for poly in polygons) or 0.3
    scale = (size * 0.42) / extent
    base = [int(colour.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)]
    pixels = [0] * (size * size * 4)
    for py in range(size):
        for px in range(size):
            x = (px + 0.5 - size / 2) / scale
            y = (size / 2 - py - 0.5) / scale
            if any(inside(poly, x, y) for poly in polygons):
                # Lit from the top left: lighter there, darker toward the bottom right.
                shade = 1.0 + 0.35 * ((-x + y) / (2 * extent))
                pixel = [max(0, min(255, int(c * shade + 20 * (shade - 1)))) for c in base] + [255]
                pixels[(py * size + px) * 4:(py * size + px) * 4 + 4] = pixel
    png(path, size, size, pixels)


def main():
    catalogue = []
    write_json("Materials/Items/Trail.json", {
        "shader": "Legacy Shaders/Particles/Additive", "color": [1, 1, 1, 0.6]})
    for kid, name, kind_type, colour, tags, difficulty, bar_scale, parts in KINDS:
        material = "Items/" + name
        write_json("Materials/" + material + ".json", {
            "shader": "Custom/Item", "color": hex_colour(colour),
            "colors": {"_OverlayColor": [1, 1, 1, 0]}, "floats": {"_Scale": 1}})
        children = []
        if len(parts) == 1:
            children.append(part_node("Model", parts[0], "Item", material))
        else:
            for i, part in enumerate(parts):
                children.append(part_node("Model" + str(i), part, "Item", material))
        for part in parts:
            longest = max(part_extent(part))
            assert 0.3 - 1e-6 <= longest <= 0.6 + 1e-6, (kid, longest)
        children.append({"name": "Trail", "components": [
            {"type": "ParticleSystem", "duration": 1.0, "loop": True, "startLifetime": 0.35, "startSpeed": 0.2,
             "startSize": 0.12, "startColor": colour, "playOnAwake": False, "rateOverTime": 24},
            {"type": "ParticleSystemRenderer", "material": "Items/Trail"}]})
        template = {
            "name": name,
            "layer": "Item",
            "components": [{"type": "RigidBody", "mass": 1.0, "angularDrag": 0.5, "friction": 0.7,
                            "rollingFriction": 0.03, "spinningFriction": 0.03,
                            "collisionDetectionMode": "CONTINUOUS"}],
            "children": children,
        }
        write_json("Prefabs/Items/" + name + ".json", template)
        picture = os.path.join(ROOT, "Textures/Items/" + name + ".png")
        if not os.path.exists(picture):
            portrait(picture, parts, colour)
        record = {"id": kid, "type": kind_type, "scale": bar_scale, "difficulty": difficulty,
                  "prefab": "Prefabs/Items/" + name, "portrait": "Textures/Items/" + name}
        if tags:
            record["tags"] = tags
        catalogue.append(record)
    write_json("JSON/Items.json", {"items": catalogue})


if __name__ == "__main__":
    main()
