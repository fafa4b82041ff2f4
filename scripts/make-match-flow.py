#!/usr/bin/env python3
"""Writes the content of the profile cards and the match flow around a match: the element templates under
"Prefabs/UI/Elements/General/" (coin and trophy counters, the player's avatar, a booster card, a reward),
the pre-match booster tile, the avatar grid element, the pre- and post-match screens, the avatar and
nickname popups, their animator controllers under "Animators/UI/MatchFlow/" and their pictures under
"Textures/MatchFlow/".

The names in the templates are the ones the code binds and the tutorials spotlight ("PlayerElement/Avatar",
"BoosterContainer", "ChooseButton"...): keep them. Layout is in canvas units of the 1080 x 1920 reference
screen. Run from the repository root:
    python3 scripts/make-match-flow.py
"""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
_spec = importlib.util.spec_from_file_location("make_hud", os.path.join(HERE, "make-hud.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)
import icons  # noqa: E402
from icons import DARK, WHITE as W1, circle, draw, polygon, segment, star  # noqa: E402

node, rect, stretch, image, raw, text, group = hud.node, hud.rect, hud.stretch, hud.image, hud.raw, hud.text, hud.group
state, trigger, after, alpha_curve, write_json = hud.state, hud.trigger, hud.after, hud.alpha_curve, hud.write_json
DISPATCHER, FADE = hud.DISPATCHER, hud.FADE

GENERAL = "Prefabs/UI/Elements/General"
PICTURES = "Textures/MatchFlow"
ANIMATORS = "UI/MatchFlow"

WHITE = "#FFFFFFFF"
INK = "#1B2A4AFF"
PANEL = "#24365EFF"
PANEL_RIM = "#F2C94CFF"
PANEL_DARK = "#1B2A4AFF"
ROW = "#2E4575FF"
GOLD = "#FFC93CFF"
GREEN = "#3DBE6BFF"
BLUE = "#3CA6FFFF"
RED = "#E8534AFF"
GREY = "#8A93A6FF"
BRONZE = "#CD7F32FF"
SILVER = "#C0C8D0FF"
DIM = "#00000000"


def pic(name):
    return PICTURES + "/" + name


def animator(controller, unscaled=True):
    c = {"type": "Animator", "controller": ANIMATORS + "/" + controller}
    if unscaled:
        c["updateMode"] = "unscaledTime"
    return c


def button(interactable=True, sound=True):
    parts = [{"type": "Button", "interactable": interactable, "transition": "ColorTint"}, hud.press()]
    if sound:
        parts.append({"type": "ButtonSoundPlayer"})
    return parts


def label(value, size=44, color=WHITE, align="MiddleCenter", style=None, string_id=None):
    parts = [text(value, size, color, align, style)]
    if string_id:
        parts.append({"type": "TextLocalization", "stringID": string_id})
    return parts


def plain(value, size=44, color=WHITE, align="MiddleCenter", style=None):
    """A label that shows what the code writes as it is: no markup is read from a player's text."""
    c = text(value, size, color, align, style)
    c["richText"] = False
    return c


# ---------------------------------------------------------------------------------------------------
# pictures


def rgb(hex_text, a=1.0):
    v = int(hex_text[1:7], 16)
    return ((v >> 16 & 255) / 255, (v >> 8 & 255) / 255, (v & 255) / 255, a)


def coin():
    return [(circle(64, 64, 58), rgb("#B8860B")), (circle(64, 64, 50), rgb("#FFC93C")),
            (circle(64, 64, 40), rgb("#FFD966")),
            (polygon([(56, 36), (72, 36), (72, 92), (56, 92)]), rgb("#C9971A")),
            (circle(52, 48, 6), (1, 1, 1, 0.6))]


def trophy():
    gold, dark = rgb("#FFC93C"), rgb("#B8860B")
    cup = polygon([(30, 22), (98, 22), (92, 58), (76, 74), (52, 74), (36, 58)])
    return [(segment(30, 34, 18, 50, 6), dark), (segment(98, 34, 110, 50, 6), dark),
            (cup, gold), (polygon([(56, 72), (72, 72), (70, 92), (58, 92)]), dark),
            (polygon([(40, 92), (88, 92), (92, 108), (36, 108)]), gold),
            (star(64, 44, 14, 6), (1, 1, 1, 0.8))]


def stage():
    sky, hill, far = rgb("#7EC8F0"), rgb("#3DBE6B"), rgb("#2C8F50")
    return [(circle(64, 64, 58), rgb("#1B2A4A")), (circle(64, 64, 52), sky),
            (circle(84, 44, 12), rgb("#FFE27A")),
            (lambda x, y: max(circle(40, 120, 54)(x, y), circle(64, 64, 52)(x, y)), far),
            (lambda x, y: max(circle(92, 128, 56)(x, y), circle(64, 64, 52)(x, y)), hill)]


def box():
    body, lid, ribbon = rgb("#8B5CF6"), rgb("#A78BFA"), rgb("#FFC93C")
    return [(polygon([(22, 56), (106, 56), (100, 112), (28, 112)]), body),
            (polygon([(16, 40), (112, 40), (112, 60), (16, 60)]), lid),
            (polygon([(56, 40), (72, 40), (72, 112), (56, 112)]), ribbon),
            (circle(50, 30, 12), ribbon), (circle(78, 30, 12), ribbon), (circle(64, 36, 7), rgb("#E0A800"))]


def gift():
    body, ribbon = rgb("#E8534A"), rgb("#FFFFFF")
    return [(polygon([(24, 50), (104, 50), (104, 112), (24, 112)]), body),
            (polygon([(18, 38), (110, 38), (110, 56), (18, 56)]), rgb("#F07167")),
            (polygon([(58, 38), (70, 38), (70, 112), (58, 112)]), ribbon),
            (star(64, 24, 16, 7), rgb("#FFC93C"))]


def rising_star():
    return [(circle(64, 64, 60), rgb("#1B2A4A")), (star(64, 68, 54, 24), rgb("#FFC93C")),
            (star(64, 68, 36, 16), rgb("#FFE27A"))]


def big_star(fill):
    return [(star(64, 68, 60, 27), rgb("#7A5A00")), (star(64, 68, 52, 23), fill)]


def lock():
    return [(segment(44, 56, 44, 38, 8), rgb("#C0C8D0")), (segment(84, 56, 84, 38, 8), rgb("#C0C8D0")),
            (lambda x, y: abs(math.hypot(x - 64, y - 38) - 20) - 8 if y < 38 else 99, rgb("#C0C8D0")),
            (polygon([(30, 56), (98, 56), (98, 112), (30, 112)]), rgb("#E0A800")),
            (circle(64, 80, 8), DARK), (polygon([(60, 82), (68, 82), (70, 100), (58, 100)]), DARK)]


def check():
    return [(circle(64, 64, 58), rgb("#3DBE6B")), (segment(36, 66, 56, 86, 9), W1), (segment(56, 86, 94, 44, 9), W1)]


def streak():
    flame, inner = rgb("#FF7A2F"), rgb("#FFC93C")
    return [(polygon([(64, 8), (98, 60), (92, 100), (64, 120), (36, 100), (30, 60), (48, 40), (52, 64)]), flame),
            (polygon([(64, 52), (82, 84), (76, 108), (64, 114), (52, 108), (46, 84)]), inner)]


def dice():
    return [(polygon([(20, 20), (108, 20), (108, 108), (20, 108)]), rgb("#FFFFFF")),
            (circle(44, 44, 9), DARK), (circle(84, 84, 9), DARK), (circle(64, 64, 9), DARK),
            (circle(84, 44, 9), DARK), (circle(44, 84, 9), DARK)]


def pencil():
    return [(segment(30, 98, 90, 38, 12), rgb("#FFC93C")), (polygon([(20, 108), (26, 86), (42, 102)]), rgb("#F5DEB3")),
            (segment(90, 38, 100, 28, 12), rgb("#E8534A"))]


def write_pictures():
    root = os.path.join(HERE, "..", "resources")
    drawings = {"Coin": coin(), "Trophy": trophy(), "Stage": stage(), "FreeBoosterBox": box(), "BonusFtue": gift(),
                "RisingStar": rising_star(), "StarLit": big_star(rgb("#FFC93C")),
                "StarEmpty": big_star(rgb("#3A4A6A")), "Lock": lock(), "Check": check(), "Streak": streak(),
                "Dice": dice(), "Pencil": pencil()}
    for name, layers in drawings.items():
        icons.png(os.path.join(root, PICTURES, name + ".png"), draw(layers))


# ---------------------------------------------------------------------------------------------------
# shared elements


def counter_template(name, component, picture, tint):
    """A pill with its icon on the left and the total on "Count"."""
    return node(name, [rect(size=(300, 96)), {"type": component}], [
        node("Background", [stretch(), image("#00000055")]),
        node("Icon", [rect((0, 0.5), pos=(48, 0), size=(104, 104)), image(WHITE, pic(picture))]),
        node("Count", [rect((0, 0), (1, 1), pos=(40, 0), size=(-100, 0)), {"type": "TextGroup"}], [
            node("Shadow", [rect((0, 0), (1, 1), pos=(3, -3), size=(0, 0)), plain("0", 50, "#00000088", style="Bold")]),
            node("Value", [stretch(), plain("0", 50, tint, style="Bold")])]),
    ])


def booster_card(name="BoosterCard", size=160):
    return node(name, [rect(size=(size, size)), {"type": "BoosterCard"}], [
        node("FrameBronze", [stretch(), image(BRONZE)], active=False),
        node("FrameSilver", [stretch(), image(SILVER)], active=False),
        node("FrameGold", [stretch(), image(GOLD)], active=False),
        node("Inner", [stretch(8), image(PANEL_DARK)]),
        node("Portrait", [stretch(12), raw()]),
    ])


def player_avatar_template():
    return node("PlayerAvatar", [rect(size=(220, 220)), {"type": "PlayerAvatar"}], [
        node("Frame", [stretch(), image(PANEL_RIM)]),
        node("Avatar", [stretch(8), raw()]),
        node("RisingStar", [rect((1, 1), pos=(-20, -20), size=(90, 90)), image(WHITE, pic("RisingStar"))]),
    ])


def reward_element_template():
    def container(name, children, active=False):
        return node(name, [stretch()], children, active=active)
    return node("RewardElement", [rect(size=(180, 180)), {"type": "RewardElement"}], [
        container("CoinContainer", [
            node("Icon", [rect((0.5, 0.5), pos=(0, 24), size=(120, 120)), image(WHITE, pic("Coin"))]),
            node("CoinCounter", [rect((0, 0), (1, 0), pos=(0, 24), size=(0, 56)),
                                 plain("0", 44, WHITE, style="Bold")])]),
        container("BoosterContainer", [booster_card("BoosterCard", 150)]),
        container("StageContainer", [
            node("Icon", [rect(pos=(0, 10), size=(150, 150)), image(WHITE, pic("Stage"))]),
            node("Label", [rect((0, 0), (1, 0), pos=(0, 14), size=(40, 50))] +
                 label("New stage", 30, style="Bold", string_id="rewardElementStage"))]),
        container("AvatarContainer", [
            node("Frame", [rect(size=(150, 150)), image(PANEL_RIM)]),
            node("Avatar", [rect(size=(138, 138)), raw()])]),
        container("FreeBoosterBoxContainer", [
            node("Icon", [rect(size=(160, 160)), image(WHITE, pic("FreeBoosterBox"))])]),
        container("BonusFTUEContainer", [
            node("Icon", [rect(size=(160, 160)), image(WHITE, pic("BonusFtue"))])]),
    ])


def general_templates():
    write_json(GENERAL + "/CoinCounter", counter_template("CoinCounter", "CoinCounter", "Coin", WHITE))
    write_json(GENERAL + "/TrophyCounter", counter_template("TrophyCounter", "TrophyCounter", "Trophy", WHITE))
    write_json(GENERAL + "/PlayerAvatar", player_avatar_template())
    write_json(GENERAL + "/BoosterCard", booster_card())
    write_json(GENERAL + "/RewardElement", reward_element_template())


def main():
    write_pictures()
    general_templates()


if __name__ == "__main__":
    main()
