#!/usr/bin/env python3
"""Writes the match HUD's content: the HUD template "Prefabs/UI/Elements/Match/MatchHud" with every view
the match screen binds, the pooled element templates beside it, the booster overlay templates under
"Prefabs/UI/BoosterOverlays/" with their animators under "Animators/UI/BoosterOverlays/", the animator
controllers under "Animators/Match/" and the HUD's pictures under "MatchScreen/".

The names in the template are the ones the code and the tutorials find by path ("TopBar/Players/Player0",
"EmotesSelectionContainer/.../EmotePos01", "BoosterOverlays/Player1", "BottomBar/Combo"...): keep them.
Layout is in canvas units of the 1080 x 1920 reference screen. Run from the repository root:
    python3 scripts/make-hud.py
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
ELEMENTS = "Prefabs/UI/Elements/Match"

# ---------------------------------------------------------------------------------------------------
# writing


def write_json(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=2)
        out.write("\n")


def png(path, width, height, shade):
    """A picture whose pixel (x, y) (y down) is shade(u, v) -> (r, g, b, a), u and v in 0..1."""
    pixels = bytearray()
    for y in range(height):
        pixels += b"\x00"
        for x in range(width):
            r, g, b, a = shade((x + 0.5) / width, (y + 0.5) / height)
            pixels += bytes((int(r), int(g), int(b), int(a)))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(pixels), 9)) + chunk(b"IEND", b"")
    full = os.path.join(ROOT, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)


# ---------------------------------------------------------------------------------------------------
# nodes and components


# Views whose code is not in the game yet: their nodes are written, their components left out.
PENDING = set()


def node(name, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = [c for c in components if c.get("type") not in PENDING]
    if children:
        n["children"] = list(children)
    return n


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    anchor_max = anchor_min if anchor_max is None else anchor_max
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def image(color, sprite=None, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def filled(color, sprite=None, method="Horizontal", amount=0.0):
    return image(color, sprite, imageType="Filled", fillMethod=method, fillOrigin=0, fillAmount=amount)


def raw(color="#FFFFFFFF", texture=None):
    c = {"type": "RawImage", "color": color, "raycastTarget": False}
    if texture:
        c["texture"] = texture
    return c


def text(value, size=40, color="#FFFFFFFF", align="MiddleCenter", style=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "horizontalOverflow": "Overflow"}
    if style:
        c["fontStyle"] = style
    return c


def group(alpha=1.0, blocks=True, interactable=True):
    return {"type": "CanvasGroup", "alpha": alpha, "blocksRaycasts": blocks, "interactable": interactable}


def animator(controller, unscaled=False, keep=False):
    c = {"type": "Animator", "controller": "Match/" + controller}
    if unscaled:
        c["updateMode"] = "unscaledTime"
    if keep:
        c["keepAnimatorStateOnDisable"] = True
    return c


def button(interactable=True):
    return {"type": "Button", "interactable": interactable, "transition": "ColorTint"}


def press():
    return {"type": "ButtonPressAnimation", "scale": 0.9, "duration": 0.035}


DISPATCHER = {"type": "AnimatorEventDispatcher"}
# Lets the clips of an animator fade the fade group on its node.
FADE = {"type": "AnimatedGroupAlpha"}

WHITE = "#FFFFFFFF"
SHADOW = "#00000080"
PANEL = "#1B2A4AE6"
PANEL_LIGHT = "#2E4677FF"
GOLD = "#FFC93CFF"
BLUE = "#3CA6FFFF"
RED = "#FF5A5AFF"

# The top bar, from the top: the player cards (20..280) with the scoreboard over their inner sides, the turn
# timer (295..365), and the boosters' band (372..476): the two booster bars on the outer sides and the
# bonus-goal row between them. The board starts under it, at 480.
CARD_BOTTOM = 280
BAND_TOP = 372
BAND_HEIGHT = 104
BAND_GAP = BAND_TOP - CARD_BOTTOM
BOOSTER_BAR_WIDTH = 340
BONUS_ROW_WIDTH = 1080 - 2 * (20 + BOOSTER_BAR_WIDTH)

# ---------------------------------------------------------------------------------------------------
# animator controllers


def state(name, length=1.0, loop=False, events=None, curves=None):
    s = {"name": name, "length": length, "loop": loop}
    if events:
        s["events"] = events
    if curves:
        s["curves"] = curves
    return s


def trigger(name):
    return {"name": name, "type": "trigger"}


def on(parameter, to, frm="any", **extra):
    t = {"from": frm, "to": to, "conditions": [{"parameter": parameter}]}
    t.update(extra)
    return t


def after(frm, to):
    return {"from": frm, "to": to, "hasExitTime": True, "exitTime": 1}


def cue(time):
    return {"time": time, "function": "Trigger"}


def alpha_curve(keys, path=""):
    return {"path": path, "property": "alpha", "keys": keys}


# A banner's line: in quickly, held, out before the state ends.
BANNER_SHOW = [[0, 0], [0.12, 1], [0.8, 1], [1, 0]]


def banner_curves(shown, *paths):
    """One alpha curve for each line of a banner: the lines in `shown` follow their keys, the others stay
    hidden, so a banner cut short by its other side never leaves a line behind."""
    return [alpha_curve(shown.get(path, [[0, 0], [1, 0]]), path) for path in paths]


CONTROLLERS = {
    # A player card's avatar: lifted at its turn start, settled at its end, shaken by a penalty.
    "PlayerAvatar": {
        "parameters": [trigger("Start"), trigger("End"), trigger("Penalty")],
        "defaultState": "Idle",
        "states": [state("Idle", 1.0, True), state("TurnStart", 0.4), state("ActiveIdle", 1.2, True),
                   state("TurnEnd", 0.3), state("Penalty", 0.5)],
        "transitions": [on("Start", "TurnStart"), on("End", "TurnEnd"), on("Penalty", "Penalty"),
                        after("TurnStart", "ActiveIdle"), after("TurnEnd", "Idle"), after("Penalty", "ActiveIdle")],
    },
    # The booster bar: a pulse around the use button while the booster can be used.
    "BoosterBar": {
        "parameters": [{"name": "Active", "type": "bool", "default": False}],
        "defaultState": "Inactive",
        "states": [state("Inactive", 1.0, True), state("ActiveIn", 0.3), state("Active", 0.8, True)],
        "transitions": [
            {"from": "Inactive", "to": "ActiveIn", "conditions": [{"parameter": "Active", "mode": "if"}]},
            after("ActiveIn", "Active"),
            {"from": "ActiveIn", "to": "Inactive", "conditions": [{"parameter": "Active", "mode": "ifNot"}]},
            {"from": "Active", "to": "Inactive", "conditions": [{"parameter": "Active", "mode": "ifNot"}]}],
    },
    # The emote picker: opens upwards out of the card and folds back.
    "EmotePanel": {
        "parameters": [],
        "defaultState": "Out",
        "states": [state("In", 0.25, curves=[alpha_curve([[0, 0], [1, 1]])]),
                   state("Out", 0.2, curves=[alpha_curve([[0, 1], [1, 0]])])],
        "transitions": [],
    },
    # An emote bubble: pops up, holds for two seconds, fades.
    "EmoteBubble": {
        "parameters": [trigger("Show")],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]])]),
                   state("Show", 2.5, curves=[alpha_curve([[0, 0], [0.08, 1], [0.85, 1], [1, 0]])])],
        "transitions": [on("Show", "Show", canTransitionToSelf=True), after("Show", "Hidden")],
    },
    # A score pop-up: rises from beside the score and flies into it; the cue is where it lands.
    "ScoreFeedbackElement": {
        "parameters": [],
        "defaultState": "Pop",
        "states": [state("Pop", 0.9, events=[cue(0.7)], curves=[alpha_curve([[0, 0], [0.1, 1], [0.75, 1], [1, 0]])])],
        "transitions": [],
    },
    # A score text: bumps when a pop-up lands on it.
    "ScoreText": {
        "parameters": [trigger("Increase")],
        "defaultState": "Idle",
        "states": [state("Idle", 1.0, True), state("Increase", 0.25)],
        "transitions": [on("Increase", "Increase", canTransitionToSelf=True), after("Increase", "Idle")],
    },
    # A turn pip: empty, lit (and breathing) during its turn, half-lit once spent; its "Lit" disc fades over
    # the empty one.
    "TurnPip": {
        "parameters": [trigger("Empty"), trigger("Activate"), trigger("Deactivate")],
        "defaultState": "Empty",
        "states": [state("Empty", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]], "Lit")]),
                   state("Activating", 0.3, curves=[alpha_curve([[0, 0], [1, 1]], "Lit")]),
                   state("Active", 1.0, True, curves=[alpha_curve([[0, 1], [0.5, 0.7], [1, 1]], "Lit")]),
                   state("Deactivating", 0.3, curves=[alpha_curve([[0, 1], [1, 0.5]], "Lit")]),
                   state("Played", 1.0, True, curves=[alpha_curve([[0, 0.5], [1, 0.5]], "Lit")])],
        "transitions": [on("Empty", "Empty"), on("Activate", "Activating"), on("Deactivate", "Deactivating"),
                        after("Activating", "Active"), after("Deactivating", "Played")],
    },
    # A bonus-goal slot.
    "BonusItem": {
        "parameters": [trigger("Appear"), trigger("Collect"), trigger("Disappear")],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]])]),
                   state("Appearing", 0.35, curves=[alpha_curve([[0, 0], [1, 1]])]),
                   state("Idle", 1.0, True, curves=[alpha_curve([[0, 1], [1, 1]])]),
                   state("Collecting", 0.3, curves=[alpha_curve([[0, 1], [1, 1]])]),
                   state("Disappearing", 0.4, curves=[alpha_curve([[0, 1], [1, 0]])]),
                   state("Gone", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]])])],
        "transitions": [on("Appear", "Appearing"), on("Collect", "Collecting", canTransitionToSelf=True),
                        on("Disappear", "Disappearing"), after("Appearing", "Idle"), after("Collecting", "Idle"),
                        after("Disappearing", "Gone")],
    },
    # The bonus-goal row: a flash towards the seat that met a goal.
    "BonusRow": {
        "parameters": [],
        "defaultState": "Idle",
        "states": [state("Idle", 1.0, True), state("PlayerFeedback", 0.6), state("OpponentFeedback", 0.6)],
        "transitions": [after("PlayerFeedback", "Idle"), after("OpponentFeedback", "Idle")],
    },
    # The combo bar: a pulse on every change of the multiplier.
    "ComboBar": {
        "parameters": [trigger("Change")],
        "defaultState": "Idle",
        "states": [state("Idle", 1.0, True), state("Change", 0.3)],
        "transitions": [on("Change", "Change", canTransitionToSelf=True), after("Change", "Idle")],
    },
    # The round banner, on the starting seat's side: fades in, holds, fades out; hidden at rest.
    "RoundFeedback": {
        "parameters": [],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=banner_curves({}, "PlayerRound", "OpponentRound")),
                   state("RoundFeedbackPlayer", 1.35,
                         curves=banner_curves({"PlayerRound": BANNER_SHOW}, "PlayerRound", "OpponentRound")),
                   state("RoundFeedbackOpponent", 1.35,
                         curves=banner_curves({"OpponentRound": BANNER_SHOW}, "PlayerRound", "OpponentRound"))],
        "transitions": [after("RoundFeedbackPlayer", "Hidden"), after("RoundFeedbackOpponent", "Hidden")],
    },
    # The turn and board-cleared banners: the seat's own line fades in and out; hidden at rest.
    "SideBanner": {
        "parameters": [],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=banner_curves({}, "PlayerBanner", "OpponentBanner")),
                   state("Player", 1.5,
                         curves=banner_curves({"PlayerBanner": BANNER_SHOW}, "PlayerBanner", "OpponentBanner")),
                   state("Opponent", 1.5,
                         curves=banner_curves({"OpponentBanner": BANNER_SHOW}, "PlayerBanner", "OpponentBanner"))],
        "transitions": [after("Player", "Hidden"), after("Opponent", "Hidden")],
    },
    # The end-of-match banner; hidden at rest (and on the first frame of its sequences, which is how the
    # screen hides it), it fades in and holds on its last frame until the next match. An opponent who left
    # gives the victory too, with the reason under it.
    "LevelEndedFeedback": {
        "parameters": [],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=banner_curves({}, "PlayerWin", "OpponentQuit")),
                   state("WinSequencePlayerWin", 2.4,
                         curves=banner_curves({"PlayerWin": [[0, 0], [0.12, 1], [1, 1]]}, "PlayerWin", "OpponentQuit")),
                   state("WinSequenceOpponentQuit", 2.4,
                         curves=banner_curves({"PlayerWin": [[0, 0], [0.12, 1], [1, 1]],
                                               "OpponentQuit": [[0, 0], [0.2, 0], [0.35, 1], [1, 1]]},
                                              "PlayerWin", "OpponentQuit"))],
        "transitions": [],
    },
    # The opponent's simulated finger tap.
    "PointerTap": {
        "parameters": [],
        "defaultState": "Tap",
        "states": [state("Tap", 0.6, curves=[alpha_curve([[0, 0], [0.15, 1], [0.7, 1], [1, 0]])])],
        "transitions": [],
    },
    # The opponent search: a gentle breathing while searching, the reveal when the opponent is found.
    "MatchStartOverlay": {
        "parameters": [],
        "defaultState": "Searching",
        "states": [state("Searching", 1.6, True), state("OpponentFound", 1.75)],
        "transitions": [],
    },
}

# ---------------------------------------------------------------------------------------------------
# booster overlays

# The three overlays a used booster plays: a banner over the top bar, a glow over the board with the
# "Source" the booster starts from, and for some a glow over the collector. Each template's "Visual" holds
# the animator and a fade group that its states fade: nothing shows while hidden (at every match start),
# "In" fades it in (the board's raises the cue that starts the booster), "Idle" holds it while the booster
# acts and "Out" fades it away.
OVERLAY_STATES = {
    "Hidden": (0.1, True, [[0, 0], [1, 0]]),
    "In": (0.8, False, [[0, 0], [0.3, 1], [1, 1]]),
    "Idle": (1.0, True, [[0, 1], [0.5, 0.85], [1, 1]]),
    "Out": (0.5, False, [[0, 1], [1, 0]]),
}


def overlay_controller(cue_at=None):
    states = []
    for name, (length, loop, keys) in OVERLAY_STATES.items():
        events = [cue(cue_at)] if name == "In" and cue_at is not None else None
        states.append(state(name, length, loop, events=events, curves=[alpha_curve(keys)]))
    return {"parameters": [], "defaultState": "Hidden", "states": states, "transitions": []}


OVERLAY_CONTROLLERS = {
    "Banner": overlay_controller(),
    # The booster starts just before the board's glow is full.
    "Board": overlay_controller(cue_at=0.75),
}

# name: (banner colour, board glow colour, where on the board the booster starts, collector glow colour)
BOOSTER_OVERLAYS = {
    "LightningStorm": ("#4073F2E6", "#8CBFFF59", (0.5, 0.78), None),
    "MagicWand": ("#994DE6E6", "#D98CFF4D", (0.18, 0.72), None),
    "LaserBeams": ("#E63340E6", "#FF4D4D4D", (0.5, 0.74), None),
    "MagicTime": ("#F2B226E6", "#FFD9594D", (0.5, 0.5), "#FFD95959"),
    "Fan": ("#33BF99E6", "#80FFCC4D", (0.5, 0.3), None),
}


def overlay_visual(controller, children, dispatcher=False):
    components = [stretch(), {"type": "Animator", "controller": "UI/BoosterOverlays/" + controller}]
    if dispatcher:
        components.append(DISPATCHER)
    return node("Visual", components + [group(0, blocks=False, interactable=False), FADE], children)


def booster_overlay_templates():
    for name, (banner, glow, source, collector) in BOOSTER_OVERLAYS.items():
        picture = "Textures/Boosters/" + name
        write_json("Prefabs/UI/BoosterOverlays/%sTop" % name, node(name + "Top", [
            rect((0, 1), (1, 1), size=(0, 160), pivot=(0.5, 1))], [
            overlay_visual("Banner", [
                node("Banner", [stretch(), image(banner)]),
                node("Icon", [rect(size=(128, 128)), image(WHITE, picture, preserveAspect=True)]),
            ])]))
        write_json("Prefabs/UI/BoosterOverlays/%sBoard" % name, node(name + "Board", [stretch()], [
            overlay_visual("Board", [
                node("Glow", [stretch(), image(glow)]),
                node("Source", [rect(source, size=(96, 96)), image(WHITE, picture)]),
            ], dispatcher=True)]))
        if collector:
            write_json("Prefabs/UI/BoosterOverlays/%sCollector" % name, node(name + "Collector", [
                rect((0, 0), (1, 0), size=(0, 220), pivot=(0.5, 0))], [
                overlay_visual("Banner", [node("Glow", [stretch(), image(collector)])])]))


# ---------------------------------------------------------------------------------------------------
# pictures


def clamp(x):
    return max(0.0, min(255.0, x))


def combo_fill(level):
    # Yellow warming to orange with the multiplier, lighter along the top edge.
    base = [(255, 214, 64), (255, 190, 48), (255, 160, 40), (255, 128, 36), (255, 96, 32)][level]
    def shade(u, v):
        light = 1.25 - 0.5 * v
        return clamp(base[0] * light), clamp(base[1] * light), clamp(base[2] * light), 255
    return shade


def disc(color, rim=None):
    def shade(u, v):
        d = math.hypot(u - 0.5, v - 0.5) * 2
        if d > 1:
            return 0, 0, 0, 0
        c = rim if rim and d > 0.82 else color
        edge = clamp((1 - d) * 40 * 255)
        return c[0], c[1], c[2], min(255, edge)
    return shade


def finger(u, v):
    # A fingertip: a rounded column with a nail.
    inside = abs(u - 0.5) < 0.22 and v > 0.3 or math.hypot(u - 0.5, v - 0.3) < 0.22
    if not inside:
        return 0, 0, 0, 0
    nail = abs(u - 0.5) < 0.12 and 0.18 < v < 0.42
    return (255, 236, 224, 255) if nail else (246, 196, 160, 255)


def star(u, v):
    x, y = u - 0.5, 0.5 - v
    angle = math.atan2(y, x)
    r = math.hypot(x, y)
    k = (math.cos(5 * (angle - math.pi / 2)) + 1) / 2
    limit = 0.22 + 0.24 * k
    return (255, 201, 60, 255) if r < limit else (0, 0, 0, 0)


def glass(u, v):
    d = math.hypot(u - 0.42, v - 0.42)
    ring = 0.22 < d < 0.3
    handle = abs((u - v)) < 0.08 and u > 0.6 and v > 0.6 and u < 0.92
    if ring or handle:
        return 255, 255, 255, 255
    if d <= 0.22:
        return 180, 220, 255, 90
    return 0, 0, 0, 0


def bar(color):
    def shade(u, v):
        light = 1.15 - 0.3 * v
        return clamp(color[0] * light), clamp(color[1] * light), clamp(color[2] * light), 255
    return shade


def rarity_frame(color):
    # A rounded tile in the rarity's colour, lighter towards its rim; the portrait covers its middle. The
    # card tints it grey and white with the rest of the card, so the colour is in the picture.
    def shade(u, v):
        x, y = abs(u - 0.5) * 2, abs(v - 0.5) * 2
        corner = math.hypot(max(0.0, x - 0.8), max(0.0, y - 0.8)) / 0.2
        if corner > 1:
            return 0, 0, 0, 0
        light = 0.85 + 0.3 * max(x, y)
        edge = clamp((1 - corner) * 40 * 255)
        return clamp(color[0] * light), clamp(color[1] * light), clamp(color[2] * light), min(255, edge)
    return shade


def write_pictures():
    for level in range(5):
        png("MatchScreen/ComboProgressBarFillYellow%02d" % (level + 1), 256, 32, combo_fill(level))
    png("MatchScreen/PointerFinger", 64, 96, finger)
    png("MatchScreen/RisingStar", 64, 64, star)
    png("MatchScreen/LookingGlass", 96, 96, glass)
    png("MatchScreen/AvatarFrame", 128, 128, disc((255, 255, 255), (255, 201, 60)))
    png("MatchScreen/EmoteButton", 96, 96, disc((255, 255, 255), (60, 166, 255)))
    png("MatchScreen/BoosterButton", 128, 128, disc((76, 217, 100), (255, 255, 255)))
    png("MatchScreen/BoosterButtonDisabled", 128, 128, disc((150, 150, 150), (210, 210, 210)))
    png("MatchScreen/TimerFill", 256, 24, bar((60, 166, 255)))
    png("MatchScreen/BoosterProgressFill", 256, 24, bar((76, 217, 100)))
    for rarity, color in RARITY_COLORS.items():
        png("MatchScreen/BoosterFrame" + rarity, 96, 96, rarity_frame(color))
    png("MatchScreen/PipEmpty", 32, 32, disc((90, 100, 130)))
    png("MatchScreen/PipPlayer", 32, 32, disc((60, 166, 255), (255, 255, 255)))
    png("MatchScreen/PipOpponent", 32, 32, disc((255, 90, 90), (255, 255, 255)))


# ---------------------------------------------------------------------------------------------------
# the player cards


RARITY_COLORS = {"Bronze": (205, 127, 50), "Silver": (192, 200, 208), "Gold": (255, 201, 60)}


def booster_bar(mirror):
    # Hangs under the card's outer half, in the band between the turn timer and the board, so the
    # bonus-goal row fits between the two bars. From the outer edge: the booster's card, then its charge
    # bar, with the use button over the charge bar once charged.
    x = -1 if mirror else 1
    corner = (0, 0) if not mirror else (1, 0)
    top = (0, 1) if not mirror else (1, 1)
    return node("Booster", [rect(corner, pos=(0, -BAND_GAP), size=(BOOSTER_BAR_WIDTH, BAND_HEIGHT), pivot=top),
                            {"type": "BoosterVisual"}, animator("BoosterBar")], [
        node("Card", [rect((0, 0.5) if not mirror else (1, 0.5), pos=(52 * x, 0), size=(96, 96)),
                      {"type": "BoosterCard"}], [
            # The rarity frames lie under the portrait and show as its rim.
            *[node("Frame" + rarity, [stretch(), image(WHITE, "MatchScreen/BoosterFrame" + rarity)], active=False)
              for rarity in RARITY_COLORS],
            node("Portrait", [stretch(9), raw()]),
        ]),
        node("Progress", [rect((0.5, 0.5), pos=(50 * x, 0), size=(220, 56)), group(),
                          image("#00000066", raycast=True)], [
            node("ProgressFill", [stretch(4), filled(WHITE, "MatchScreen/BoosterProgressFill")]),
            node("ProgressHighlight", [stretch(4), filled("#FFFFFF00")]),
            node("ProgressText", [stretch(), text("0/0", 38, style="Bold")]),
        ]),
        node("ButtonActive", [rect((0.5, 0.5), pos=(50 * x, 0), size=(BAND_HEIGHT, BAND_HEIGHT)),
                              image(WHITE, "MatchScreen/BoosterButton", raycast=True), button(), press()], [
            node("Label", [stretch(), text("USE", 30, style="Bold")])]),
        node("ButtonDisabled", [rect((0.5, 0.5), pos=(50 * x, 0), size=(BAND_HEIGHT, BAND_HEIGHT)),
                                image(WHITE, "MatchScreen/BoosterButtonDisabled", raycast=True), button(False)],
             active=False),
        node("BonusFeedback", [rect((0.5, 0.5), pos=(50 * x, 0), size=(220, 56)), {"type": "VisualEffect"}]),
    ])


def emote_part(index, mirror):
    x = -1 if mirror else 1
    return node("Emote", [rect((1, 1) if not mirror else (0, 1), pos=(-40 * x, -40), size=(80, 80)),
                          {"type": "EmoteVisual"}], [
        node("Button", [stretch(), image(WHITE, "MatchScreen/EmoteButton", raycast=True), button(),
                        {"type": "EmoteButton"}], [node("Face", [stretch(18), text(":)", 34, "#1B2A4AFF")])]),
        node("Feedback", [rect((0.5, 0), pos=(0, -20), size=(200, 200), pivot=(0.5, 1)),
                          {"type": "EmoteFeedback"}, animator("EmoteBubble"), group(0, blocks=False), FADE], [
            node("Bubble", [stretch(), image(WHITE)]),
            node("Container", [stretch(20)]),
        ]),
    ])


def player_card(index):
    mirror = index == 1
    x = -1 if mirror else 1
    anchor = (0, 1) if not mirror else (1, 1)
    return node("Player%d" % index, [rect(anchor, pos=(20 * x, -20), size=(500, 260), pivot=anchor),
                                     {"type": "PlayerVisual"}], [
        node("Background", [stretch(), image(PANEL)]),
        node("AvatarContainer", [rect((0, 1) if not mirror else (1, 1), pos=(85 * x, -85), size=(150, 150)),
                                 animator("PlayerAvatar")], [
            node("Frame", [stretch(), image(WHITE, "MatchScreen/AvatarFrame")]),
            # Square, so it sits inside the frame's disc.
            node("Avatar", [stretch(32), raw()]),
            node("ThinkingIndicator", [rect((0.5, 0), pos=(0, 10), size=(120, 36)), group(0, blocks=False)], [
                node("Dot%d" % i, [rect((0.5, 0.5), pos=(-36 + 36 * i, 0), size=(24, 24)),
                                    image(WHITE, "MatchScreen/PipEmpty")]) for i in range(3)]),
        ]),
        # Under the avatar, clear of the scoreboard that covers the card's inner side.
        node("Nickname", [rect(anchor, pos=(20 * x, -172), size=(290, 60), pivot=anchor),
                          text("", 38, align="MiddleLeft" if not mirror else "MiddleRight", style="Bold")]),
        booster_bar(mirror),
        emote_part(index, mirror),
    ])


def scoreboard():
    def score(i):
        return node("Score%d" % i, [rect((0.5, 0.5), pos=(-90 + 180 * i, 20), size=(170, 90)),
                                    text("0", 72, BLUE if i == 0 else RED, style="Bold"), animator("ScoreText")])

    def turns(i):
        return node("Turns%d" % i, [rect((0.5, 0.5), pos=(-90 + 180 * i, -50), size=(150, 36)),
                                    {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter",
                                     "childControlWidth": False, "childControlHeight": False,
                                     "childForceExpandWidth": False, "childForceExpandHeight": False}])

    return node("Scoreboard", [rect((0.5, 1), pos=(0, -150), size=(400, 180)), {"type": "Scoreboard"}], [
        # Opaque: it lies over the inner sides of both player cards.
        node("Background", [stretch(), image(PANEL_LIGHT)]),
        node("ScoreCounter", [stretch(), {"type": "ScoreCounter"}], [score(0), score(1)]),
        node("TurnCounter", [stretch(), {"type": "TurnCounter"}], [turns(0), turns(1)]),
        node("ScoreFeedback", [stretch(), {"type": "ScoreFeedback"}]),
    ])


def turn_timer():
    def bar_of(i):
        return node("Timer%d" % i, [rect((0.5, 0.5), pos=(0, 0), size=(1040, 70)), {"type": "TurnTimerElement"}], [
            node("Background", [stretch(), image("#00000066")]),
            node("FillHighlight", [stretch(6), filled("#FFFFFF00")], active=False),
            node("Fill", [stretch(6), filled(WHITE, "MatchScreen/TimerFill", amount=0)], active=False),
            node("Text", [stretch(), text("", 40, style="Bold")], active=False),
        ])

    return node("TurnTimer", [rect((0.5, 1), pos=(0, -330), size=(1040, 70)), {"type": "TurnTimer"}],
                [bar_of(0), bar_of(1)])


def bonus_row():
    # In the boosters' band, between the two booster bars.
    return node("Bonus", [rect((0.5, 1), pos=(0, -BAND_TOP - BAND_HEIGHT / 2), size=(BONUS_ROW_WIDTH, BAND_HEIGHT)),
                          {"type": "BonusItemsVisual"}, animator("BonusRow")], [
        # No panel of its own: each goal brings its tile and fades with it, so a match without bonus
        # goals (or between two sets) shows nothing here.
        node("Glow", [stretch(-4), group(0, blocks=False), image("#FFE08A80")]),
        node("Items", [stretch(2), {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleCenter",
                                    "childControlWidth": False, "childControlHeight": False,
                                    "childForceExpandWidth": False, "childForceExpandHeight": False}]),
    ])


def top_bar():
    return node("TopBar", [rect((0, 1), (1, 1), pos=(0, 0), size=(0, 480), pivot=(0.5, 1))], [
        node("Players", [stretch()], [player_card(0), player_card(1)]),
        scoreboard(),
        turn_timer(),
        bonus_row(),
    ])


def bottom_bar():
    return node("BottomBar", [rect((0, 0), (1, 0), pos=(0, 0), size=(0, 300), pivot=(0.5, 0))], [
        node("Combo", [rect((0.5, 1), pos=(0, -20), size=(700, 90), pivot=(0.5, 1)), {"type": "ComboVisual"}], [
            node("Visual", [stretch(), animator("ComboBar")], [
                node("Background", [stretch(), image("#00000080")]),
                node("ProgressFillFeedBack", [stretch(8), filled("#FFFFFFAA")], active=False),
                node("ProgressFill", [stretch(8), filled(WHITE, "MatchScreen/ComboProgressBarFillYellow01")]),
                node("ProgressFillFeedBackEmpty", [stretch(), image("#FF5A5A99")], active=False),
                node("MultiplierText", [rect((1, 0.5), pos=(-60, 0), size=(120, 90)), text("x1", 56, style="Bold")]),
            ]),
        ]),
    ])


def emote_picker():
    slots = []
    for i in range(6):
        column, row = i % 3, i // 3
        slots.append(node("EmotePos0%d" % (i + 1), [rect((0.5, 0.5), pos=(-130 + 130 * column, 65 - 130 * row),
                                                          size=(120, 120))],
                          [emote_panel_element()]))
    return node("EmotesSelectionContainer", [rect((0, 1), pos=(60, -300), size=(420, 300), pivot=(0, 1)),
                                             {"type": "EmotePanel"}], [
        node("AnimationContainer", [stretch(), animator("EmotePanel", unscaled=True, keep=True), group(0), FADE], [
            node("CloseButton", [rect((0, 0), (1, 1), size=(1080, 1920)), image("#00000001", raycast=True), button()]),
            node("Background", [stretch(), image(PANEL, raycast=True)]),
        ] + slots),
    ])


def emote_panel_element():
    return node("EmotePanelElement", [stretch(), {"type": "EmotePanelElement"}], [
        node("Icon", [stretch(10), raw()]),
        node("Button", [stretch(), image("#FFFFFF01", raycast=True), button(), press()]),
    ])


def booster_overlays():
    return node("BoosterOverlays", [stretch()], [
        node("Player%d" % i, [stretch(), {"type": "BoosterOverlay"}]) for i in range(2)])


def banners():
    # Every line of a banner has its own fade group, which the banner's animator fades: at rest all are
    # hidden, and a banner shows only the line of the seat it is about.
    def line(name, pos, size, children):
        return node(name, [rect((0.5, 0.5), pos=pos, size=size), group(0, blocks=False, interactable=False), FADE],
                    children)

    def side(name, label, y):
        return line(name, (0, y), (900, 160), [
            node("Background", [stretch(), image(PANEL)]),
            node("RoundText", [stretch(), text(label, 80, style="Bold")]),
        ])

    def simple(name, player_label, opponent_label):
        return node(name, [stretch(), {"type": name}, animator("SideBanner")], [
            line("PlayerBanner", (0, -200), (900, 140), [node("Background", [stretch(), image(PANEL)]),
                                                         node("Text", [stretch(), text(player_label, 70, BLUE,
                                                                                       style="Bold")])]),
            line("OpponentBanner", (0, 200), (900, 140), [node("Background", [stretch(), image(PANEL)]),
                                                          node("Text", [stretch(), text(opponent_label, 70, RED,
                                                                                        style="Bold")])]),
        ])

    return [
        node("RoundFeedback", [stretch(), {"type": "RoundFeedback"}, animator("RoundFeedback")],
             [side("PlayerRound", "", -200), side("OpponentRound", "", 200)]),
        simple("TurnFeedback", "Your turn!", "Opponent's turn"),
        simple("BoardClearedFeedback", "Board cleared!", "Board cleared!"),
        node("LevelEndedFeedback", [stretch(), {"type": "LevelEndedFeedback"}, animator("LevelEndedFeedback")], [
            line("PlayerWin", (0, 0), (900, 200), [node("Text", [stretch(), text("Victory!", 110, GOLD, style="Bold")])]),
            line("OpponentQuit", (0, -160), (900, 100), [node("Text", [stretch(), text("Your opponent left", 56)])]),
        ]),
        node("InputRestoredFeedback", [stretch(), {"type": "InputRestoredFeedback"}],
             [node("BoardScanAnimation", [stretch(), {"type": "BoardScanAnimation"}])]),
    ]


def player_element(name, y):
    return node(name, [rect((0.5, 0.5), pos=(0, y), size=(700, 200))], [
        node("Background", [stretch(), image(PANEL_LIGHT)]),
        node("Avatar", [rect((0, 0.5), pos=(110, 0), size=(160, 160)), raw()]),
        node("Name", [rect((0.5, 0.5), pos=(60, 30), size=(400, 70)), text("", 50, align="MiddleLeft", style="Bold")]),
        node("TrophyCount", [rect((0.5, 0.5), pos=(60, -40), size=(400, 60)), text("0", 40, GOLD, align="MiddleLeft")]),
        node("RisingStar", [rect((1, 0.5), pos=(-70, 0), size=(90, 90)), image(WHITE, "MatchScreen/RisingStar")]),
    ])


def match_start_overlay():
    return node("MatchStartOverlay", [stretch(), {"type": "MatchStartOverlay"}], [
        node("Background", [stretch(), image("#101828F2", raycast=True)]),
        node("AnimationContainer", [stretch(), animator("MatchStartOverlay", unscaled=True)], [
            player_element("PlayerElement", 520),
            node("Versus", [rect((0.5, 0.5), pos=(0, 330), size=(300, 100)), text("VS", 80, GOLD, style="Bold")]),
            node("OpponentSpinner", [rect((0.5, 0.5), pos=(0, 40), size=(260, 260)),
                                     {"type": "MatchStartOpponentSpinner"}], [
                node("ScrollView", [stretch(), {"type": "ScrollRect", "content": "AvatarContainer",
                                                "viewport": "ScrollView", "horizontal": False, "vertical": True,
                                                "movementType": "Clamped", "inertia": False},
                                    {"type": "RectMask2D"}, image("#00000066", raycast=False)], [
                    node("AvatarContainer", [rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)),
                                             {"type": "VerticalLayoutGroup", "spacing": 0,
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False,
                                              "childAlignment": "UpperCenter"},
                                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
                ]),
                node("LookingGlass", [rect((0.5, 0.5), pos=(60, -60), size=(140, 140)),
                                      image(WHITE, "MatchScreen/LookingGlass")], active=False),
            ]),
            player_element("OpponentElement", -360),
            node("CaptionLooking", [rect((0.5, 0.5), pos=(0, -160), size=(900, 80)),
                                    text("Looking for an opponent...", 48)]),
            node("CaptionFound", [rect((0.5, 0.5), pos=(0, -160), size=(900, 80)),
                                  text("Opponent found!", 56, GOLD, style="Bold")], active=False),
            node("CaptionCanceled", [rect((0.5, 0.5), pos=(0, -160), size=(900, 80)),
                                     text("Search cancelled", 48, RED)], active=False),
            node("CancelButton", [rect((0.5, 0), pos=(0, 160), size=(420, 130)), image(RED, raycast=True), button(),
                                  press()], [node("Label", [stretch(), text("Cancel", 56, style="Bold")])]),
            node("DebugSkipButton", [rect((0, 0), pos=(160, 60), size=(240, 90)), image("#666666FF", raycast=True),
                                     button()], [node("Label", [stretch(), text("Skip", 36)])], active=False),
            node("DebugOpponentCancelButton", [rect((1, 0), pos=(-160, 60), size=(240, 90)),
                                               image("#666666FF", raycast=True), button()],
                 [node("Label", [stretch(), text("Opp. cancel", 36)])], active=False),
        ]),
    ])


def match_hud():
    return node("MatchHud", [stretch()], [
        node("BoardOverlay", [rect((0, 0), (1, 1), pos=(0, -90), size=(0, -780)), {"type": "BoardOverlay"},
                              group(1, blocks=False)], [node("Veil", [stretch(), image("#0A1020B3")])]),
        top_bar(),
        bottom_bar(),
        booster_overlays(),
    ] + banners() + [
        emote_picker(),
        node("PointerVisual", [stretch(), {"type": "PointerVisual"}]),
        match_start_overlay(),
    ])


# ---------------------------------------------------------------------------------------------------
# pooled elements and overlays


def element_templates():
    def pop(name, color):
        return node(name, [rect((0.5, 0.5), size=(200, 90)), animator("ScoreFeedbackElement"), DISPATCHER,
                           group(0, blocks=False), FADE], [node("Text", [stretch(), text("+0", 64, color, style="Bold")])])

    write_json(ELEMENTS + "/ScoreFeedbackElementPlayer", pop("ScoreFeedbackElementPlayer", BLUE))
    write_json(ELEMENTS + "/ScoreFeedbackElementOpponent", pop("ScoreFeedbackElementOpponent", RED))

    def pip(name, sprite):
        return node(name, [rect((0.5, 0.5), size=(32, 32)), animator("TurnPip")], [
            node("Empty", [stretch(), image(WHITE, "MatchScreen/PipEmpty")]),
            node("Lit", [stretch(), image(WHITE, sprite), group(0, blocks=False, interactable=False), FADE])])

    write_json(ELEMENTS + "/TurnCounterElementPlayer", pip("TurnCounterElementPlayer", "MatchScreen/PipPlayer"))
    write_json(ELEMENTS + "/TurnCounterElementOpponent", pip("TurnCounterElementOpponent", "MatchScreen/PipOpponent"))
    write_json(ELEMENTS + "/BonusItemVisual", node("BonusItemVisual", [
        rect((0.5, 0.5), size=(100, 100)), animator("BonusItem"), group(0, blocks=False), FADE], [
        node("Background", [stretch(), image(PANEL)]),
        node("Highlight", [stretch(4), image("#FFFFFF22")]),
        node("ItemImage", [stretch(8), raw()])]))
    write_json(ELEMENTS + "/PointerVisual", node("PointerVisual", [
        rect((0.5, 0.5), size=(64, 96), pivot=(0.5, 1)), animator("PointerTap"), group(0, blocks=False), FADE], [
        node("Finger", [stretch(), image(WHITE, "MatchScreen/PointerFinger")])]))
    write_json(ELEMENTS + "/MatchStartOpponentSpinnerElement", node("MatchStartOpponentSpinnerElement", [
        rect((0.5, 1), size=(260, 260), pivot=(0.5, 1)),
        {"type": "LayoutElement", "preferredWidth": 260, "preferredHeight": 260}], [
        node("Avatar", [stretch(20), raw()])]))
    write_json(ELEMENTS + "/EmotePanelElement", emote_panel_element())
    write_json(ELEMENTS + "/MatchHud", match_hud())


def main():
    write_pictures()
    for name, controller in CONTROLLERS.items():
        write_json("Animators/Match/" + name, controller)
    for name, controller in OVERLAY_CONTROLLERS.items():
        write_json("Animators/UI/BoosterOverlays/" + name, controller)
    booster_overlay_templates()
    element_templates()


if __name__ == "__main__":
    main()
