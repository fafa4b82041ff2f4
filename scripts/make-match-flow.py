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


# ---------------------------------------------------------------------------------------------------
# animator controllers


def event(time, value):
    return {"time": time, "function": "TriggerString", "string": value}


def held(path, at, to=1.0, frm=0.0, width=0.06):
    """A fade group that appears around normalised time `at` and then stays."""
    return alpha_curve([[0, frm], [max(0.0, at - 0.001), frm], [min(1.0, at + width), to]], path)


RESULT_PARTS = ["Banner", "StarsContainer", "Players", "Scores", "TrophyContainer", "LostBoosterContainer", "Buttons"]


def result_state(name):
    # Over 3 s: the banner, then the stars, the players with their badges, the scores, the trophies counting
    # up, the spent booster and last the buttons (which are live from "buttonAppear" on).
    at = {"Banner": 0.0, "StarsContainer": 0.08, "Players": 0.2, "Scores": 0.32, "TrophyContainer": 0.45,
          "LostBoosterContainer": 0.55, "Buttons": 0.68}
    curves = [held(part, at[part]) for part in RESULT_PARTS]
    curves.append({"path": "TrophyContainer/TrophyCount", "property": "progress",
                   "keys": [[0, 0], [0.48, 0], [0.66, 1]]})
    return state(name, 3.0, events=[event(0.14, "stars"), event(0.3, "playerRisingStar"),
                                    event(0.32, "opponentRisingStar"), event(0.7, "buttonAppear")], curves=curves)


def stars_state(name, lit):
    curves = []
    for i in range(1, 4):
        if i <= lit:
            start = (i - 1) * 0.28
            curves.append(alpha_curve([[0, 0], [start, 0], [start + 0.2, 1]], "Star%d/Lit" % i))
        else:
            curves.append(alpha_curve([[0, 0], [1, 0]], "Star%d/Lit" % i))
    return state(name, 1.2, curves=curves)


CONTROLLERS = {
    # The post-match result: one clip each for a win and a loss, with the clip events the screen follows.
    "PostMatchResult": {
        "parameters": [],
        "defaultState": "Hidden",
        "states": [state("Hidden", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]], p) for p in RESULT_PARTS]),
                   result_state("PostMatchWin"), result_state("PostMatchLose")],
        "transitions": [],
    },
    # The stars won, lit one after the other; none at rest.
    "PostMatchStars": {
        "parameters": [],
        "defaultState": "Hidden",
        "states": [stars_state("Hidden", 0), stars_state("PostMatchStarsAppearing1", 1),
                   stars_state("PostMatchStarsAppearing2", 2), stars_state("PostMatchStarsAppearing3", 3)],
        "transitions": [],
    },
    # A player's rising-star badge: worn, just won (it pops in), just lost (it fades away).
    "RisingStar": {
        "parameters": [],
        "defaultState": "Idle",
        "states": [state("Idle", 1.0, True, curves=[alpha_curve([[0, 1], [1, 1]])]),
                   state("Gained", 0.8, curves=[alpha_curve([[0, 0], [0.5, 1], [1, 1]])]),
                   state("Lost", 0.8, curves=[alpha_curve([[0, 1], [1, 0]])])],
        "transitions": [],
    },
    # A pre-match tile: its highlight rim grows in when selected and goes when another tile is chosen.
    "PreMatchBoosterElement": {
        "parameters": [{"name": "Selected", "type": "bool", "default": False}],
        "defaultState": "Unselected",
        "states": [state("Unselected", 1.0, True, curves=[alpha_curve([[0, 0], [1, 0]], "Highlight")]),
                   state("Selecting", 0.2, curves=[alpha_curve([[0, 0], [1, 1]], "Highlight")]),
                   state("Selected", 1.0, True, curves=[alpha_curve([[0, 1], [1, 1]], "Highlight")]),
                   state("Unselecting", 0.2, curves=[alpha_curve([[0, 1], [1, 0]], "Highlight")])],
        "transitions": [
            {"from": "Unselected", "to": "Selecting", "conditions": [{"parameter": "Selected", "mode": "if"}]},
            {"from": "Unselecting", "to": "Selecting", "conditions": [{"parameter": "Selected", "mode": "if"}]},
            after("Selecting", "Selected"),
            {"from": "Selected", "to": "Unselecting", "conditions": [{"parameter": "Selected", "mode": "ifNot"}]},
            {"from": "Selecting", "to": "Unselecting", "conditions": [{"parameter": "Selected", "mode": "ifNot"}]},
            after("Unselecting", "Unselected")],
    },
}


# ---------------------------------------------------------------------------------------------------
# screens


def screen_root(name, component, children):
    return node(name, [stretch(), {"type": "Canvas"}, {"type": component}], children)


def fade_group(name, children, size=(1080, 1920), pos=(0, 0)):
    return node(name, [rect(pos=pos, size=size), group(0, blocks=True), FADE], children)


def big_button(name, color, string_id, value, pos, size=(600, 170), text_name="Label", font=64):
    return node(name, [rect(pos=pos, size=size), image(color, raycast=True)] + button(), [
        node("Shade", [rect((0, 0), (1, 0), pos=(0, 8), size=(0, 16)), image("#00000033")]),
        node(text_name, [stretch()] + label(value, font, style="Bold", string_id=string_id))])


def result_banner(name, string_id, value, color, sub=None):
    children = [node("Ribbon", [rect(size=(900, 190)), image(color)]),
                node("Title", [rect(size=(880, 170))] + label(value, 92, style="Bold", string_id=string_id))]
    if sub:
        children.append(node("Reason", [rect(pos=(0, -125), size=(900, 60))] +
                             label(sub[1], 40, "#FFFFFFCC", string_id=sub[0])))
    return node(name, [rect(size=(900, 190))], children, active=False)


def post_player(name, x, is_player):
    children = [
        node("Frame", [rect(size=(300, 300)), image(PANEL_RIM)]),
        node("Avatar", [rect(size=(280, 280)), raw()]),
        node("Booster", [rect(pos=(110 if is_player else -110, -120), size=(120, 120)), {"type": "BoosterCard"}], [
            node("FrameBronze", [stretch(), image(BRONZE)], active=False),
            node("FrameSilver", [stretch(), image(SILVER)], active=False),
            node("FrameGold", [stretch(), image(GOLD)], active=False),
            node("Inner", [stretch(6), image(PANEL_DARK)]),
            node("Portrait", [stretch(10), raw()])]),
        node("RisingStar", [rect(pos=(-120 if is_player else 120, 120), size=(110, 110)), group(1, blocks=False),
                            FADE, animator("RisingStar")], [
            node("Badge", [stretch(), image(WHITE, pic("RisingStar"))])]),
    ]
    if is_player:
        children.append(node("PlayerName", [rect(pos=(0, -190), size=(320, 60))] +
                             label("You", 44, style="Bold", string_id="nicknameYou")))
    return node(name, [rect(pos=(x, 0), size=(300, 300))], children)


def scores(name, active):
    return node(name, [rect(size=(1000, 320))], [
        node("Panel", [rect(size=(1000, 320)), image("#00000044")]),
        node("Header", [rect(pos=(0, 120), size=(600, 60))] +
             label("Score", 40, "#FFFFFFB0", string_id="postMatchScore")),
        node("PlayerScore", [rect(pos=(-250, 10), size=(420, 120)), {"type": "TextGroup"}], [
            node("Value", [stretch(), plain("0", 96, WHITE, style="Bold")])]),
        node("Versus", [rect(pos=(0, 10), size=(120, 120))] + label("VS", 48, GOLD, style="Bold",
                                                                  string_id="postMatchVersus")),
        node("OpponentScore", [rect(pos=(250, 10), size=(420, 120)), {"type": "TextGroup"}], [
            node("Value", [stretch(), plain("0", 96, WHITE, style="Bold")])]),
        node("OpponentName", [rect(pos=(250, -100), size=(440, 60)), plain("", 40, "#FFFFFFCC")]),
        node("PlayerNameLabel", [rect(pos=(-250, -100), size=(440, 60))] +
             label("You", 40, "#FFFFFFCC", string_id="nicknameYou")),
    ], active=active)


def star_slot(index, x, y, size):
    return node("Star%d" % index, [rect(pos=(x, y), size=(size, size))], [
        node("Empty", [stretch(), image(WHITE, pic("StarEmpty"))]),
        node("Lit", [stretch(), image(WHITE, pic("StarLit")), group(0, blocks=False), FADE])])


def post_match_screen():
    return screen_root("PostMatch", "PostMatchScreen", [
        node("WinBackground", [stretch(), image("#1F4E79FF")], [
            node("Glow", [rect(pos=(0, 560), size=(1400, 1000)), image("#FFFFFF14")])]),
        node("LoseBackground", [stretch(), image("#3B2B4FFF")], [
            node("Glow", [rect(pos=(0, 560), size=(1400, 1000)), image("#FFFFFF0A")])], active=False),
        node("AnimationContainer", [stretch(), animator("PostMatchResult"), DISPATCHER], [
            fade_group("Banner", [
                result_banner("ResultSpectacularWin", "postMatchSpectacularWin", "Spectacular win!", "#E8A317FF"),
                result_banner("ResultYouWin", "postMatchVictory", "Victory!", GREEN),
                result_banner("ResultTechnicalWin", "postMatchTechnicalWin", "You win!", GREEN,
                              ("postMatchOpponentQuit", "Your opponent left the match.")),
                result_banner("ResultYouLose", "postMatchDefeat", "Defeat", RED),
                result_banner("ResultYouGaveUp", "postMatchGaveUp", "You gave up", GREY,
                              ("postMatchPlayerQuit", "You left the match."))], size=(900, 190), pos=(0, 760)),
            node("StarsContainer", [rect(pos=(0, 480), size=(600, 200)), group(0, blocks=False), FADE,
                                    animator("PostMatchStars")], [
                star_slot(1, -190, -10, 150), star_slot(2, 0, 20, 190), star_slot(3, 190, -10, 150)]),
            fade_group("Players", [post_player("PlayerElement", -260, True),
                                   post_player("OpponentElement", 260, False)], size=(1000, 360), pos=(0, 200)),
            fade_group("Scores", [scores("WinScoresContainer", True), scores("LoseScoresContainer", False)],
                       size=(1000, 320), pos=(0, -200)),
            node("TrophyContainer", [rect(pos=(0, -430), size=(600, 120)), group(0, blocks=False), FADE], [
                node("Panel", [stretch(), image("#00000044")]),
                node("Icon", [rect((0, 0.5), pos=(80, 0), size=(110, 110)), image(WHITE, pic("Trophy"))]),
                node("Label", [rect((0, 0.5), pos=(290, 0), size=(260, 80))] +
                     label("Trophies", 40, "#FFFFFFCC", "MiddleLeft", string_id="postMatchTrophies")),
                node("TrophyCount", [rect((1, 0.5), pos=(-90, 0), size=(160, 100)), plain("0", 64, GOLD, style="Bold"),
                                     {"type": "AnimatedCounter", "minValue": 0, "maxValue": 0, "format": "+{0}"}])]),
            node("LostBoosterContainer", [rect(pos=(0, -570), size=(600, 130)), group(0, blocks=False), FADE], [
                node("Label", [rect((0, 0.5), pos=(180, 0), size=(340, 80))] +
                     label("Booster used", 40, "#FFFFFFCC", "MiddleLeft", string_id="postMatchBoosterUsed")),
                node("LostBooster", [rect((1, 0.5), pos=(-170, 0), size=(120, 120)), {"type": "BoosterCard"}], [
                    node("FrameBronze", [stretch(), image(BRONZE)], active=False),
                    node("FrameSilver", [stretch(), image(SILVER)], active=False),
                    node("FrameGold", [stretch(), image(GOLD)], active=False),
                    node("Inner", [stretch(6), image(PANEL_DARK)]),
                    node("Portrait", [stretch(10), raw()])]),
                node("LostBoosterCount", [rect((1, 0.5), pos=(-60, -40), size=(90, 70)),
                                          plain("-1", 48, RED, style="Bold")])]),
            fade_group("Buttons", [
                big_button("ContinueButton", GREEN, None, "Continue", (0, 60), size=(600, 150), text_name="Text"),
                node("BackButton", [rect(pos=(0, -90), size=(420, 100)), image("#FFFFFF22", raycast=True)] +
                     button(), [node("Label", [stretch()] + label("No thanks", 44, string_id="postMatchNoThanks"))],
                     active=False)], size=(700, 300), pos=(0, -780)),
        ], active=False),
    ])


def tile_frame(name, color, active=False):
    return node(name, [rect((0.5, 1), pos=(0, -140), size=(260, 260)), image(color)], active=active)


def pre_match_tile():
    return node("PreMatchBoosterElement", [rect(size=(310, 440)), animator("PreMatchBoosterElement")], [
        node("Highlight", [rect((0.5, 0.5), size=(310, 440)), image("#FFE27A66"), group(0, blocks=False), FADE]),
        node("Card", [rect(size=(294, 424)), image(PANEL)]),
        tile_frame("FrameBronze", BRONZE), tile_frame("FrameSilver", SILVER), tile_frame("FrameGold", GOLD),
        node("Unlocked", [rect((0.5, 0.5), size=(294, 424)), image("#00000000", raycast=True),
                          {"type": "Button", "transition": "None"}, {"type": "ButtonSoundPlayer"}], [
            node("PortraitBack", [rect((0.5, 1), pos=(0, -140), size=(240, 240)), image(PANEL_DARK)]),
            node("Portrait", [rect((0.5, 1), pos=(0, -140), size=(220, 220)), raw()]),
            node("Counter", [rect((1, 1), pos=(-34, -34), size=(84, 84)), image(INK)], [
                node("CounterText", [stretch(), plain("0", 44, WHITE, style="Bold")])]),
            node("PlayButton", [rect((0.5, 0), pos=(0, 70), size=(260, 110)), image(GREEN, raycast=True)] + button(), [
                node("Label", [stretch()] + label("Play", 48, style="Bold", string_id="preMatchPlay"))],
                 active=False),
            node("BuyAndPlayButton", [rect((0.5, 0), pos=(0, 70), size=(260, 110)), image(GOLD, raycast=True)] +
                 button(), [
                node("Coin", [rect((0, 0.5), pos=(50, 0), size=(70, 70)), image(WHITE, pic("Coin"))]),
                node("Price", [rect((0, 0.5), pos=(160, 0), size=(150, 80)), plain("0", 48, INK, style="Bold")])],
                 active=False),
        ]),
        node("Locked", [rect((0.5, 0.5), size=(294, 424))], [
            node("PortraitBack", [rect((0.5, 1), pos=(0, -140), size=(240, 240)), image(PANEL_DARK)]),
            node("Portrait", [rect((0.5, 1), pos=(0, -140), size=(220, 220)), raw("#FFFFFF55")]),
            node("LockedBronze", [rect((0.5, 1), pos=(0, -140), size=(260, 260)), image("#CD7F3255")], active=False),
            node("LockedSilver", [rect((0.5, 1), pos=(0, -140), size=(260, 260)), image("#C0C8D055")], active=False),
            node("LockedGold", [rect((0.5, 1), pos=(0, -140), size=(260, 260)), image("#FFC93C55")], active=False),
            node("Lock", [rect((0.5, 1), pos=(0, -140), size=(110, 110)), image(WHITE, pic("Lock"))]),
            node("Label", [rect((0.5, 0), pos=(0, 70), size=(260, 80))] +
                 label("Locked", 44, "#FFFFFF99", style="Bold", string_id="preMatchBoosterLocked")),
        ], active=False),
    ])


def streak_row(name, string_id, value, y):
    return node(name + "Row", [rect(pos=(0, y), size=(500, 90))], [
        node("Icon", [rect((0, 0.5), pos=(40, 0), size=(70, 70)), image(WHITE, pic("Streak"))]),
        node("Label", [rect((0, 0.5), pos=(210, 0), size=(260, 80))] +
             label(value, 38, "#FFFFFFCC", "MiddleLeft", string_id=string_id)),
        node(name, [rect((1, 0.5), pos=(-50, 0), size=(120, 80)), plain("0", 52, GOLD, style="Bold")])])


def pre_match_screen():
    return screen_root("PreMatch", "PreMatchScreen", [
        node("Background", [stretch(), image("#1B2A4AFF")]),
        node("Glow", [rect(pos=(0, 300), size=(1400, 1400)), image("#3CA6FF14")]),
        node("TopBar", [rect((0.5, 1), pos=(0, -90), size=(1080, 180))], [
            node("BackButton", [rect((0, 0.5), pos=(90, 0), size=(120, 120)), image("#3A4C78FF", raycast=True)] +
                 button(), [node("Label", [stretch(), text("\u2190", 64, style="Bold")])]),
            {"template": GENERAL + "/CoinCounter", "components": [rect((0.5, 0.5), pos=(40, 0), size=(300, 96))]},
            {"template": GENERAL + "/TrophyCounter", "components": [rect((1, 0.5), pos=(-190, 0), size=(300, 96))]},
        ]),
        node("Title", [rect((0.5, 1), pos=(0, -250), size=(900, 100))] +
             label("Get Ready", 80, style="Bold", string_id="preMatchTitle")),
        node("ProfileCard", [rect((0.5, 1), pos=(0, -560), size=(980, 460)), image(PANEL)], [
            node("Rim", [rect((0, 1), (1, 1), pos=(0, -6), size=(0, 12)), image(PANEL_RIM)]),
            node("AvatarContainer", [rect((0, 0.5), pos=(200, 20), size=(300, 300)), image(PANEL_RIM, raycast=True)] +
                 button(), [
                node("Avatar", [rect(size=(280, 280)), raw()]),
                node("RisingStar", [rect((0, 1), pos=(20, -20), size=(100, 100)), image(WHITE, pic("RisingStar"))]),
                node("Edit", [rect((1, 0), pos=(-20, 20), size=(80, 80)), image(INK)], [
                    node("Icon", [stretch(8), image(WHITE, pic("Pencil"))])])]),
            node("NicknameContainer", [rect((0, 1), pos=(690, -90), size=(520, 110)), image(ROW, raycast=True)] +
                 button(), [
                node("Nickname", [rect((0, 0), (1, 1), pos=(-30, 0), size=(-100, 0)),
                                  plain("", 52, WHITE, "MiddleLeft", "Bold")]),
                node("Edit", [rect((1, 0.5), pos=(-50, 0), size=(70, 70)), image(WHITE, pic("Pencil"))])]),
            node("StreakPanel", [rect((0, 1), pos=(690, -290), size=(520, 230))], [
                streak_row("CurrentWinStreak", "preMatchCurrentStreak", "Win streak", 55),
                streak_row("LongestWinStreak", "preMatchLongestStreak", "Best streak", -55)]),
        ]),
        node("ChooseLabel", [rect((0.5, 1), pos=(0, -860), size=(900, 90))] +
             label("Choose your booster", 54, style="Bold", string_id="preMatchChooseBooster")),
        node("BoosterContainer", [rect((0.5, 1), pos=(0, -930), size=(1000, 920), pivot=(0.5, 1)),
                                  {"type": "GridLayoutGroup", "cellSize": [310, 440], "spacing": [24, 24],
                                   "constraint": "FixedColumnCount", "constraintCount": 3,
                                   "childAlignment": "UpperCenter"}]),
    ])


# ---------------------------------------------------------------------------------------------------
# popups


def popup_window(width, height, title_id, title, children, close=True):
    parts = [
        node("Rim", [rect(size=(width + 12, height + 12)), image(PANEL_RIM)]),
        node("Panel", [rect(size=(width, height)), image(PANEL, raycast=True)]),
        node("Header", [rect(pos=(0, height / 2 - 80), size=(width, 160)), image(ROW)]),
        node("Title", [rect(pos=(0, height / 2 - 80), size=(width - 240, 140))] +
             label(title, 60, style="Bold", string_id=title_id)),
    ]
    if close:
        parts.append(node("CloseButton", [rect(pos=(width / 2 - 80, height / 2 - 80), size=(110, 110)),
                                          image("#3A4C78FF", raycast=True)] + button(), [
            node("Label", [rect(pos=(0, 4), size=(110, 110)), text("\u00d7", 64, style="Bold")])]))
    return node("Window", [rect(size=(width, height))], parts + children)


def avatar_element():
    return node("AvatarSelectionPopupElement", [rect(size=(190, 190))], [
        node("Unlocked", [stretch(), image("#00000000", raycast=True), {"type": "Button", "transition": "None"},
                          {"type": "ButtonSoundPlayer"}], [
            node("Back", [stretch(8), image(PANEL_DARK)]),
            node("Avatar", [stretch(12), raw()]),
            # The mark: a gold rim around the picture and a tick in its corner.
            node("Selected", [stretch()], [
                node("Top", [rect((0, 1), (1, 1), pos=(0, -5), size=(0, 10)), image(GOLD)]),
                node("Bottom", [rect((0, 0), (1, 0), pos=(0, 5), size=(0, 10)), image(GOLD)]),
                node("Left", [rect((0, 0), (0, 1), pos=(5, 0), size=(10, 0)), image(GOLD)]),
                node("Right", [rect((1, 0), (1, 1), pos=(-5, 0), size=(10, 0)), image(GOLD)]),
                node("Check", [rect((1, 0), pos=(-30, 30), size=(60, 60)), image(WHITE, pic("Check"))])],
                 active=False)]),
        node("Locked", [stretch()], [
            node("Back", [stretch(8), image(PANEL_DARK)]),
            node("LockedAvatar", [stretch(12), raw("#FFFFFF40")]),
            node("Lock", [rect(size=(80, 80)), image(WHITE, pic("Lock"))])], active=False),
    ])


def avatar_popup():
    w, h = 960, 1560
    return node("AvatarSelectionPopup", [stretch(), {"type": "AvatarSelectionPopup"}], [
        popup_window(w, h, "avatarSelectionPopupTitle", "Choose your avatar", [
            node("Scroll View", [rect(pos=(0, 20), size=(880, 1100)), image("#00000033", raycast=True),
                                 {"type": "RectMask2D"},
                                 {"type": "ScrollRect", "content": "ElementContainer", "horizontal": False,
                                  "vertical": True, "movementType": "Elastic"}], [
                node("ElementContainer", [rect((0, 1), (1, 1), pos=(0, 0), size=(0, 0), pivot=(0.5, 1)),
                                          {"type": "GridLayoutGroup", "cellSize": [190, 190], "spacing": [20, 20],
                                           "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20},
                                           "constraint": "FixedColumnCount", "constraintCount": 4,
                                           "childAlignment": "UpperCenter"},
                                          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
            big_button("ChooseButton", GREEN, "avatarSelectionChoose", "Choose", (0, -h / 2 + 130), (520, 150)),
        ]),
    ])


def nickname_popup():
    w, h = 920, 820
    return node("NicknameSelectionPopup", [stretch(), {"type": "NicknameSelectionPopup"}], [
        popup_window(w, h, "nicknameSelectionPopupTitle", "Choose your name", [
            node("NicknameInput", [rect(pos=(-70, 90), size=(640, 130)), image("#FFFFFFFF", raycast=True),
                                   {"type": "InputField", "characterLimit": 20, "lineType": "SingleLine",
                                    "contentType": "Standard", "textComponent": "Text",
                                    "placeholder": "Placeholder"}], [
                node("Text", [rect((0, 0), (1, 1), size=(-60, 0)), plain("", 56, INK, "MiddleLeft", "Bold")]),
                node("Placeholder", [rect((0, 0), (1, 1), size=(-60, 0))] +
                     label("Enter a name", 52, "#1B2A4A66", "MiddleLeft", string_id="nicknameSelectionPlaceholder"))]),
            node("GenerateButton", [rect(pos=(330, 90), size=(130, 130)), image(BLUE, raycast=True)] + button(), [
                node("Icon", [stretch(16), image(WHITE, pic("Dice"))])]),
            node("Hint", [rect(pos=(0, -40), size=(800, 70))] +
                 label("2 to 20 characters", 40, "#FFFFFFB0", string_id="nicknameSelectionHint")),
            big_button("ChooseButton", GREEN, "nicknameSelectionChoose", "Choose", (0, -h / 2 + 130), (520, 150)),
        ]),
    ])


def flow_templates():
    for name, controller in CONTROLLERS.items():
        write_json("Animators/" + ANIMATORS + "/" + name, controller)
    write_json("Prefabs/UI/Elements/PreMatch/PreMatchBoosterElement", pre_match_tile())
    write_json("Prefabs/UI/Elements/Popups/AvatarSelectionPopupElement", avatar_element())
    write_json("Prefabs/UI/Screens/PostMatch", post_match_screen())
    write_json("Prefabs/UI/Screens/PreMatch", pre_match_screen())
    write_json("Prefabs/UI/Popups/AvatarSelectionPopup", avatar_popup())
    write_json("Prefabs/UI/Popups/NicknameSelectionPopup", nickname_popup())


def main():
    write_pictures()
    general_templates()
    flow_templates()


if __name__ == "__main__":
    main()
