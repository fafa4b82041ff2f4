#!/usr/bin/env python3
"""Writes the debug menu's content: the row templates under resources/Prefabs/UI/Debug/Controls/, the
popup that hosts a page (resources/Prefabs/UI/Popups/DebugPopup.json) and the two small pictures the rows
are drawn with (a disc and a rounded square, resources/Textures/UI/Debug/).

Run from the repository root: python3 scripts/art/debug_ui.py. The look is a dark grouped list: rows
of one block share a card whose first row has the rounded top and whose last has the rounded bottom."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
CONTROLS = "Prefabs/UI/Debug/Controls"

ROW_WIDTH = 760
PAD = 40
RADIUS = 22
CARD = "#2C2C2EFF"
SEPARATOR = "#3A3A3CFF"
WINDOW = "#111113FF"
TITLE = "#FFFFFFFF"
VALUE = "#98989FFF"
ACCENT = "#0884FCFF"
FIELD = "#1C1C1EFF"
CLEAR = "#00000000"
DISC = "Textures/UI/Debug/Disc"
SQUARE = "Textures/UI/Debug/RoundedSquare"
ICON_FONT = "Fonts/DebugIcons"


# ---- pictures -------------------------------------------------------------------------------------------------

def png(path, size, inside):
    rows = []
    for y in range(size):
        row = bytearray(b"\x00")
        for x in range(size):
            # Four samples per pixel give a smooth edge.
            cover = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75)) / 4.0
            row += bytes((255, 255, 255, int(round(cover * 255))))
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    full = os.path.join(ROOT, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def disc(x, y, size=64):
    r = size / 2.0
    return math.hypot(x - r, y - r) <= r - 0.5


def rounded_square(x, y, size=64, r=14):
    cx = min(max(x, r), size - r)
    cy = min(max(y, r), size - r)
    return math.hypot(x - cx, y - cy) <= r


# ---- template building ----------------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    anchor_max = anchor_max or anchor_min
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(left=0, right=0, top=0, bottom=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2.0, (bottom - top) / 2.0],
            "sizeDelta": [-(left + right), -(top + bottom)]}


def node(name, transform, components=(), children=(), active=True):
    n = {"name": name, "components": [transform] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(color, sprite=None, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def text(value="", size=34, color=TITLE, align="MiddleLeft", bold=False, font=None, overflow="Overflow"):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "horizontalOverflow": overflow, "richText": False}
    if bold:
        c["fontStyle"] = "Bold"
    if font:
        c["font"] = font
    return c


def label(name, value, transform, **kw):
    return node(name, transform, [text(value, **kw)])


def ends(height):
    """The four end pieces of a row of `height`: each covers half the row."""
    half = height / 2.0
    top = dict(rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, half)))
    bottom = dict(rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, half)))

    def rounded(name, at_top):
        band_anchor = ((0, 0), (1, 0), (0.5, 0)) if at_top else ((0, 1), (1, 1), (0.5, 1))
        corner_y = 1 if at_top else 0
        return node(name, top if at_top else bottom, [], [
            node("Band", rect(band_anchor[0], band_anchor[1], band_anchor[2], (0, 0), (0, half - RADIUS)),
                 [image(CARD)]),
            node("Middle", stretch(RADIUS, RADIUS, 0, 0), [image(CARD)]),
            node("CornerLeft", rect((0, corner_y), (0, corner_y), (0, corner_y), (0, 0), (2 * RADIUS, 2 * RADIUS)),
                 [image(CARD, DISC)]),
            node("CornerRight", rect((1, corner_y), (1, corner_y), (1, corner_y), (0, 0), (2 * RADIUS, 2 * RADIUS)),
                 [image(CARD, DISC)]),
        ])

    return [
        rounded("BackgroundTopRound", True),
        node("BackgroundTopFlat", top, [image(CARD)]),
        rounded("BackgroundBottomRound", False),
        node("BackgroundBottomFlat", bottom, [image(CARD)], [
            # Rows of one card are parted by a hairline that leaves the left margin free.
            node("Separator", rect((0, 0), (1, 0), (0.5, 0), (PAD / 2.0, 0), (-PAD, 2)), [image(SEPARATOR)]),
        ]),
    ]


def row(name, height, components=(), children=(), with_ends=True, raycast=False):
    comps = [rect(size=(ROW_WIDTH, height))]
    if raycast:
        comps.append(image(CLEAR, raycast=True))
    comps += list(components)
    kids = (ends(height) if with_ends else []) + list(children)
    return {"name": name, "components": comps, "children": kids}


def button(name, caption, transform, kind="Button", color=ACCENT, fill=FIELD, size=30, extra=None):
    comp = {"type": kind, "targetGraphic": "Caption",
            "colors": {"normalColor": "#FFFFFFFF", "highlightedColor": "#FFFFFFFF", "pressedColor": "#B4B4B4FF",
                       "selectedColor": "#FFFFFFFF", "disabledColor": "#FFFFFF59"}}
    if extra:
        comp.update(extra)
    return node(name, transform, [image(fill, SQUARE, raycast=True), comp],
                [label("Caption", caption, stretch(), size=size, color=color, align="MiddleCenter")])


def repeating(name, caption, transform):
    return button(name, caption, transform, kind="RepeatingButton",
                  extra={"minimumRepeatRate": 2, "maximumRepeatRate": 12, "accelerationTime": 1.5})


def input_field(name, transform, placeholder="", content="Standard", align="MiddleCenter", size=32):
    return node(name, transform, [
        image(FIELD, SQUARE, raycast=True),
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "contentType": content,
         "lineType": "SingleLine", "targetGraphic": "."},
    ], [
        label("Placeholder", placeholder, stretch(20, 20, 0, 0), size=size, color="#636366FF", align=align),
        label("Text", "", stretch(20, 20, 0, 0), size=size, align=align),
    ])


def slider(name, transform):
    return node(name, transform, [
        {"type": "Slider", "fillRect": "Fill", "handleRect": "Handle", "minValue": 0, "maxValue": 1,
         "targetGraphic": "Handle"},
    ], [
        node("Track", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 8)), [image("#48484AFF", SQUARE)]),
        node("Fill Area", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (-24, 8)), [], [
            node("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)), [image(ACCENT, SQUARE)]),
        ]),
        node("Handle Slide Area", stretch(18, 18, 0, 0), [], [
            node("Handle", rect((0, 0.5), (0, 1), (0.5, 0.5), (0, 0), (40, 0)), [image("#FFFFFFFF", DISC, True)]),
        ]),
    ])


def write(path, template):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(template, f, indent=1, ensure_ascii=False)
        f.write("\n")


def title(name="Title", y=None, height=None, width=600, size=34):
    if y is None:
        return label(name, "", rect((0, 0.5), (0, 0.5), (0, 0.5), (PAD, 0), (width, 90)), size=size)
    return label(name, "", rect((0, 1), (0, 1), (0, 1), (PAD, -y), (width, height)), size=size)


# ---- the rows -------------------------------------------------------------------------------------------------

def controls():
    t = {}
    t["DebugHeaderControl"] = row("DebugHeaderControl", 70, with_ends=False, children=[
        label("Text", "", rect((0, 0), (1, 0), (0, 0), (PAD, 8), (-2 * PAD, 50)), size=26, color=VALUE,
              align="LowerLeft"),
    ])
    t["DebugSpacerControl"] = row("DebugSpacerControl", 40, with_ends=False)

    toast = node("Toast", rect((1, 0.5), (1, 0.5), (1, 0.5), (-PAD, 0), (170, 56)), [
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
        {"type": "TweenAlpha", "from": 0, "to": 1, "mode": "pingPong", "duration": 1.4, "playOnAwake": False,
         "easingType": "outQuadratic"},
    ], [
        node("Pill", stretch(), [image("#0884FCFF", SQUARE)]),
        label("ToastText", "Copied", stretch(), size=26, align="MiddleCenter", bold=True),
    ], active=False)
    t["DebugLabelControl"] = row("DebugLabelControl", 100, raycast=True, components=[
        {"type": "LongPressDetector", "detectionThreshold": 1.0},
    ], children=[
        label("Title", "", rect((0, 0.5), (0, 0.5), (0, 0.5), (PAD, 0), (680, 100)), size=34),
        node("Value", rect((1, 0.5), (1, 0.5), (1, 0.5), (-PAD, 0), (300, 100)), [
            text("", 32, VALUE, "MiddleRight"), {"type": "TextWidthLimit", "maxWidth": 300},
        ]),
        toast,
    ])
    t["DebugButtonControl"] = row("DebugButtonControl", 100, raycast=True, components=[
        {"type": "Button", "targetGraphic": "Text",
         "colors": {"normalColor": ACCENT, "highlightedColor": ACCENT, "pressedColor": "#5E5E66FF",
                    "selectedColor": ACCENT, "disabledColor": "#5E5E6680"}},
    ], children=[label("Text", "", stretch(PAD, PAD, 0, 0), size=34, color="#FFFFFFFF")])
    t["DebugEntryControl"] = row("DebugEntryControl", 100, raycast=True, components=[
        {"type": "Button", "transition": "None"},
    ], children=[
        node("IconBackground", rect((0, 0.5), (0, 0.5), (0, 0.5), (PAD - 8, 0), (64, 64)), [image("#98989DFF", SQUARE)],
             [label("Icon", "", stretch(), size=38, align="MiddleCenter", font=ICON_FONT)]),
        label("Text", "", rect((0, 0.5), (1, 0.5), (0, 0.5), (PAD + 84, 0), (-(PAD + 84) - 80, 100)), size=34),
        label("Chevron", "\u203a", rect((1, 0.5), (1, 0.5), (1, 0.5), (-PAD, 0), (40, 100)), size=48, color="#5E5E66FF",
              align="MiddleRight"),
    ])
    t["DebugSearchControl"] = row("DebugSearchControl", 110, with_ends=False, children=[
        input_field("SearchInputField", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 80)), "Search",
                    align="MiddleLeft"),
        button("SearchResetButton", "\u00d7", rect((1, 0.5), (1, 0.5), (1, 0.5), (-16, 0), (52, 52)),
               color="#1C1C1EFF", fill="#8E8E93FF", size=36),
    ])
    t["DebugToggleSwitchControl"] = row("DebugToggleSwitchControl", 100, children=[
        label("Text", "", rect((0, 0.5), (1, 0.5), (0, 0.5), (PAD, 0), (-2 * PAD - 140, 100)), size=34),
        node("Toggle", rect((1, 0.5), (1, 0.5), (1, 0.5), (-PAD, 0), (102, 62)), [
            image("#48484AFF", SQUARE, raycast=True),
            {"type": "ToggleSwitch", "backgroundImage": ".", "thumbImage": "Thumb", "transitionDuration": 0.15,
             "backgroundColorOn": "#32D74BFF", "backgroundColorOff": "#48484AFF",
             "backgroundColorDisabled": "#3A3A3CFF", "thumbColorOn": "#FFFFFFFF", "thumbColorOff": "#FFFFFFFF",
             "thumbColorDisabled": "#8E8E93FF", "thumbOffsetOn": [20, 0], "thumbOffsetOff": [-20, 0]},
        ], [node("Thumb", rect(size=(54, 54), pos=(-20, 0)), [image("#FFFFFFFF", DISC)])]),
    ])
    choice = row("Choice", 100, raycast=True, components=[
        {"type": "Toggle", "graphic": "Check", "isOn": False, "transition": "None"},
    ], children=[
        label("Text", "", rect((0, 0.5), (1, 0.5), (0, 0.5), (PAD, 0), (-2 * PAD - 60, 100)), size=34),
        label("Check", "\u2022", rect((1, 0.5), (1, 0.5), (1, 0.5), (-PAD, 0), (50, 100)), size=60, color=ACCENT,
              align="MiddleRight"),
    ])
    t["DebugToggleGroupControl"] = {"name": "DebugToggleGroupControl",
                                    "components": [rect(size=(ROW_WIDTH, 100)),
                                                   {"type": "ToggleGroup", "allowSwitchOff": True},
                                                   {"type": "VerticalLayoutGroup", "childAlignment": "UpperCenter",
                                                    "childControlWidth": False, "childControlHeight": False,
                                                    "childForceExpandWidth": False,
                                                    "childForceExpandHeight": False}],
                                    "children": [choice]}
    t["DebugRadioButtonsControl"] = row("DebugRadioButtonsControl", 180, children=[
        title("TitleText", 16, 60),
        node("Container", rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-2 * PAD, 80)), [
            {"type": "HorizontalLayoutGroup", "spacing": 12, "childControlWidth": True, "childControlHeight": True,
             "childForceExpandWidth": True, "childForceExpandHeight": True},
        ], [button("Button", "", rect(size=(160, 80)))]),
    ])
    t["DebugTextInputControl"] = row("DebugTextInputControl", 170, children=[
        title("Title", 14, 60),
        input_field("InputField", rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-2 * PAD, 76)), align="MiddleLeft"),
    ])
    t["DebugValueControl"] = row("DebugValueControl", 200, children=[
        title("Title", 14, 70, width=500),
        button("ResetButton", "Reset", rect((1, 1), (1, 1), (1, 1), (-PAD, -18), (140, 60)), size=28),
        repeating("MinusTenButton", "\u201310", rect((0, 0), (0, 0), (0, 0), (PAD, 24), (100, 76))),
        repeating("MinusOneButton", "\u20131", rect((0, 0), (0, 0), (0, 0), (PAD + 112, 24), (100, 76))),
        input_field("InputField", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 24), (216, 76)), content="IntegerNumber"),
        repeating("PlusOneButton", "+1", rect((1, 0), (1, 0), (1, 0), (-PAD - 112, 24), (100, 76))),
        repeating("PlusTenButton", "+10", rect((1, 0), (1, 0), (1, 0), (-PAD, 24), (100, 76))),
    ])
    t["DebugSliderControl"] = row("DebugSliderControl", 180, children=[
        title("Title", 14, 70, width=480),
        input_field("InputField", rect((1, 1), (1, 1), (1, 1), (-PAD, -16), (180, 64)), content="DecimalNumber"),
        slider("Slider", rect((0, 0), (1, 0), (0.5, 0), (0, 22), (-2 * PAD, 60))),
    ])
    t["DebugRangeSliderControl"] = row("DebugRangeSliderControl", 200, children=[
        title("Title", 14, 70, width=300),
        input_field("InputFieldMin", rect((1, 1), (1, 1), (1, 1), (-PAD - 170, -16), (150, 64)),
                    content="IntegerNumber"),
        input_field("InputFieldMax", rect((1, 1), (1, 1), (1, 1), (-PAD, -16), (150, 64)), content="IntegerNumber"),
        node("Slider", rect((0, 0), (1, 0), (0.5, 0), (0, 26), (-2 * PAD - 40, 60)), [
            image(CLEAR, raycast=True),
            {"type": "MinMaxSlider", "minHandle": "MinHandle", "maxHandle": "MaxHandle", "middleGraphic": "Middle",
             "wholeNumbers": True, "minLimit": 0, "maxLimit": 100, "minValue": 25, "maxValue": 75},
        ], [
            node("Track", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 8)), [image("#48484AFF", SQUARE)]),
            # The slider stretches "Middle" over its whole height between the handles; the bar inside keeps
            # the track's thickness.
            node("Middle", stretch(), [], [
                node("Bar", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 8)), [image(ACCENT, SQUARE)]),
            ]),
            node("MinHandle", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (0, 0), (44, 44)), [image("#FFFFFFFF", DISC)]),
            node("MaxHandle", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (0, 0), (44, 44)), [image("#FFFFFFFF", DISC)]),
        ]),
    ])

    def column(prefix, x, width, parent_height=150):
        return [
            repeating(prefix + "IncrementButton", "+", rect((0, 1), (0, 1), (0.5, 1), (x, 0), (width - 12, 44))),
            label(prefix + "Text", "", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (x, 0), (width, 56)), size=34,
                  align="MiddleCenter"),
            repeating(prefix + "DecrementButton", "\u2013", rect((0, 0), (0, 0), (0.5, 0), (x, 0), (width - 12, 44))),
        ]

    inner = ROW_WIDTH - 2 * PAD
    widths = [(("Year", 150), ("Month", 110), ("Day", 110), ("Hour", 110), ("Minute", 110))]
    date_columns = []
    x = 0
    gaps = (inner - sum(w for _, w in widths[0])) / 4.0
    for name, w in widths[0]:
        date_columns += column(name, x + w / 2.0, w)
        x += w + gaps
    t["DebugDateTimeControl"] = row("DebugDateTimeControl", 260, children=[
        title("Title", 14, 70, width=400),
        button("ResetButton", "Reset", rect((1, 1), (1, 1), (1, 1), (-PAD, -18), (140, 60)), size=28),
        button("SetButton", "Set", rect((1, 1), (1, 1), (1, 1), (-PAD, -18), (140, 60)), size=28),
        node("ActiveContainer", rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-2 * PAD, 150)), [], date_columns),
        node("InactiveContainer", rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-2 * PAD, 150)), [], [
            label("Unset", "Not set", stretch(), size=32, color=VALUE, align="MiddleCenter"),
        ]),
    ])
    span_columns = []
    x = 0
    gaps = (inner - 3 * 160) / 2.0
    for name in ("Day", "Hour", "Minute"):
        span_columns += column(name, x + 80, 160)
        x += 160 + gaps
    t["DebugTimeSpanControl"] = row("DebugTimeSpanControl", 240, children=[
        title("Title", 14, 70, width=480),
        button("ResetButton", "Reset", rect((1, 1), (1, 1), (1, 1), (-PAD, -18), (140, 60)), size=28),
        node("Columns", rect((0, 0), (1, 0), (0.5, 0), (0, 20), (-2 * PAD, 140)), [], span_columns),
    ])

    def channel(name, y):
        return [
            label(name + "Label", name[0], rect((0, 1), (0, 1), (0, 1), (PAD, -y), (40, 64)), size=30, color=VALUE),
            slider(name + "Slider", rect((0, 1), (1, 1), (0, 1), (PAD + 50, -y), (-2 * PAD - 50 - 150, 64))),
            input_field(name + "InputField", rect((1, 1), (1, 1), (1, 1), (-PAD, -y), (130, 64)),
                        content="IntegerNumber"),
        ]

    t["DebugColorControl"] = row("DebugColorControl", 340, children=[
        title("TitleText", 14, 70, width=500),
        node("ColorImage", rect((1, 1), (1, 1), (1, 1), (-PAD, -16), (130, 64)), [image("#FFFFFFFF", SQUARE)]),
        *channel("Red", 100), *channel("Green", 176), *channel("Blue", 252),
    ])
    # The colour sliders work in whole channel values.
    for child in t["DebugColorControl"]["children"]:
        for comp in child["components"]:
            if comp.get("type") == "Slider":
                comp.update({"minValue": 0, "maxValue": 255, "wholeNumbers": True})
    return t


def container():
    return {"name": "DebugPopup", "components": [stretch(), {"type": "DebugPopupContainer"}], "children": [
        node("Window", rect(size=(840, 1640)), [image(WINDOW, raycast=True)], [
            node("Header", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 120)), [image("#1C1C1EFF")], [
                label("TitleText", "", stretch(180, 180, 0, 0), size=40, align="MiddleCenter", bold=True),
                node("BackButton", rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (160, 90)), [
                    image(CLEAR, raycast=True), {"type": "Button", "targetGraphic": "Caption"},
                ], [label("Caption", "\u2039 Back", stretch(), size=34, color=ACCENT)]),
                node("CloseButton", rect((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (160, 90)), [
                    image(CLEAR, raycast=True), {"type": "Button", "targetGraphic": "Caption"},
                ], [label("Caption", "Close", stretch(), size=34, color=ACCENT, align="MiddleRight", bold=True)]),
            ]),
            node("ScrollView", stretch(0, 0, 120, 0), [
                image(CLEAR, raycast=True),
                {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                 "vertical": True, "movementType": "Clamped", "scrollSensitivity": 1},
            ], [
                node("Viewport", stretch(), [{"type": "RectMask2D"}], [
                    node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [
                        {"type": "VerticalLayoutGroup", "padding": [PAD, PAD, 10, 60], "spacing": 0,
                         "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                    ]),
                ]),
            ]),
            node("Toast", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 80), (640, 90)), [
                {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
                {"type": "TweenAlpha", "from": 0, "to": 1, "mode": "pingPong", "duration": 2.4,
                 "playOnAwake": False, "easingType": "outQuadratic"},
            ], [
                node("Pill", stretch(), [image("#3A3A3CF2", SQUARE)]),
                label("ToastText", "", stretch(24, 24, 0, 0), size=30, align="MiddleCenter"),
            ]),
        ]),
    ]}


def main():
    png("Textures/UI/Debug/Disc", 64, disc)
    png("Textures/UI/Debug/RoundedSquare", 64, rounded_square)
    for name, template in controls().items():
        write(CONTROLS + "/" + name, template)
    write("Prefabs/UI/Popups/DebugPopup", container())


if __name__ == "__main__":
    main()
