#!/usr/bin/env python3
"""Writes the content of the main screen and what opens over it: the screen template with its trophy-road
and daily-tasks bars and feature buttons, one decoration per stage, the seven-day bonus popup, the reward
feedback, the four reward overlays and the free booster box overlay, their animator controllers under
"Animators/UI/MainScreen/" and their pictures under "MainScreen/".

The names in the templates are the ones the code binds and the tutorials point at ("PlayButton",
"PlayerAvatar", "FreeBoosterBoxButton", "DailyTasksContainer/ClaimButton"...): keep them. Layout is in canvas
units of the 1080 x 1920 reference screen. Run from the repository root:
    python3 scripts/make-main-screen.py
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
from icons import circle, draw, ellipse, polygon, segment, star  # noqa: E402

node, rect, stretch, image, raw, text, group = hud.node, hud.rect, hud.stretch, hud.image, hud.raw, hud.text, hud.group
state, after, alpha_curve, write_json = hud.state, hud.after, hud.alpha_curve, hud.write_json
DISPATCHER, FADE = hud.DISPATCHER, hud.FADE

GENERAL = "Prefabs/UI/Elements/General/"
PICTURES = "MainScreen/"

BACKGROUND = "#1B2A4AFF"
PANEL = "#24365EFF"
HEADER = "#2E4575FF"
RIM = "#F2C94CFF"
GREEN = "#3DBE6EFF"
DARK_BAR = "#131D33FF"
WHITE = "#FFFFFFFF"
SOFT = "#C9D3E8FF"
GOLD = "#FFC93CFF"
DIM = "#050A14D9"


# ---------------------------------------------------------------------------------------------------
# small builders

def label(string_id, size=44, color=WHITE, align="MiddleCenter", style=None):
    """A text that follows the language (its id is also its first text, so a missing id shows)."""
    return [text(string_id, size, color, align, style), {"type": "TextLocalization", "stringID": string_id}]


def animator(controller, unscaled=False, keep=False):
    c = {"type": "Animator", "controller": "UI/MainScreen/" + controller}
    if unscaled:
        c["updateMode"] = "unscaledTime"
    if keep:
        c["keepAnimatorStateOnDisable"] = True
    return c


def button():
    return {"type": "Button", "transition": "ColorTint"}


def press():
    return {"type": "ButtonPressAnimation", "scale": 0.92, "duration": 0.035}


def sound():
    return {"type": "ButtonSoundPlayer"}


def faded(name, rect_component, parts, children=(), alpha=1.0, active=True):
    """A node whose fade group the animator drives through an "alpha" curve."""
    return node(name, [rect_component, group(alpha, blocks=False, interactable=False), FADE] + list(parts),
                children, active)


def nested(template, name, scale=1.0, components=()):
    """A shared element template under a new name (placed in a slot of its own, so its rectangle stays as
    authored), optionally scaled and with components added."""
    inner = {"template": template, "name": name}
    if scale != 1.0:
        inner["scale"] = [scale, scale, 1]
    if components:
        inner["components"] = list(components)
    return inner


def slot(name, pos, size, child):
    return node(name + "Slot", [rect(pos=pos, size=size)], [child])


def tween_pop(delay=0.0, duration=2.6):
    """The tooltips' pop: quickly up to full size, then held until the tween ends."""
    return {"type": "TweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": duration,
            "initialDelay": delay, "easingType": "outElastic", "playOnAwake": False, "ignoreTimescale": False}


# ---------------------------------------------------------------------------------------------------
# pictures

def disc(fill, rim=None):
    layers = [(circle(64, 64, 62), rim)] if rim else []
    layers.append((circle(64, 64, 56 if rim else 62), fill))
    return draw(layers)


def rounded(fill):
    """A rounded square used for the cards and buttons (sliced look at any size)."""
    def d(x, y):
        qx, qy = abs(x - 64) - 44, abs(y - 64) - 44
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - 18
    return draw([(d, fill)])


def gift():
    box = polygon([(22, 58), (106, 58), (106, 116), (22, 116)])
    lid = polygon([(14, 40), (114, 40), (114, 62), (14, 62)])
    ribbon_v = polygon([(56, 40), (72, 40), (72, 116), (56, 116)])
    bow_l = ellipse(46, 30, 18, 11)
    bow_r = ellipse(82, 30, 18, 11)
    return draw([(box, (0.86, 0.27, 0.33, 1)), (lid, (0.95, 0.36, 0.4, 1)), (ribbon_v, (1, 0.8, 0.24, 1)),
                 (bow_l, (1, 0.8, 0.24, 1)), (bow_r, (1, 0.8, 0.24, 1)), (circle(64, 38, 8), (1, 0.9, 0.5, 1))])


def crate(open_lid):
    body = polygon([(18, 56), (110, 56), (110, 116), (18, 116)])
    band = polygon([(18, 76), (110, 76), (110, 88), (18, 88)])
    if open_lid:
        lid = polygon([(10, 20), (96, 4), (100, 24), (14, 40)])
        glow = ellipse(64, 52, 46, 14)
        return draw([(glow, (1, 0.93, 0.55, 0.9)), (body, (0.27, 0.5, 0.9, 1)), (band, (1, 0.8, 0.24, 1)),
                     (lid, (0.35, 0.6, 0.98, 1))])
    lid = polygon([(12, 36), (116, 36), (116, 58), (12, 58)])
    lock = circle(64, 72, 10)
    return draw([(body, (0.27, 0.5, 0.9, 1)), (band, (1, 0.8, 0.24, 1)), (lid, (0.35, 0.6, 0.98, 1)),
                 (lock, (1, 0.86, 0.35, 1))])


def trophy():
    cup = polygon([(30, 18), (98, 18), (90, 62), (76, 76), (52, 76), (38, 62)])
    stem = polygon([(56, 74), (72, 74), (70, 96), (58, 96)])
    base = polygon([(38, 96), (90, 96), (94, 114), (34, 114)])
    handle_l = icons.arc(30, 40, 16, 90, 270, 5)
    handle_r = icons.arc(98, 40, 16, 270, 90, 5)
    g = (1, 0.79, 0.24, 1)
    return draw([(handle_l, g), (handle_r, g), (cup, g), (stem, (0.9, 0.66, 0.15, 1)), (base, (0.75, 0.5, 0.12, 1)),
                 (star(64, 42, 14, 6), (1, 0.95, 0.7, 1))])


def gear():
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(segment(64 + 34 * math.cos(a), 64 + 34 * math.sin(a), 64 + 52 * math.cos(a),
                             64 + 52 * math.sin(a), 10))
    ring = circle(64, 64, 38)
    hole = circle(64, 64, 14)
    c = (0.85, 0.89, 0.96, 1)
    return draw([(t, c) for t in teeth] + [(ring, c), (hole, (0.14, 0.21, 0.37, 1))])


def check():
    return draw([(circle(64, 64, 54), (0.24, 0.75, 0.43, 1)),
                 (segment(38, 66, 56, 86, 9), (1, 1, 1, 1)), (segment(56, 86, 92, 44, 9), (1, 1, 1, 1))])


def coins():
    return draw([(circle(52, 70, 40), (0.85, 0.6, 0.1, 1)), (circle(52, 66, 40), (1, 0.8, 0.24, 1)),
                 (circle(80, 56, 36), (0.85, 0.6, 0.1, 1)), (circle(80, 52, 36), (1, 0.84, 0.3, 1)),
                 (star(80, 52, 16, 7), (1, 0.95, 0.7, 1))])


def flag():
    pole = segment(36, 16, 36, 116, 5)
    cloth = polygon([(40, 18), (104, 34), (40, 62)])
    return draw([(pole, (0.85, 0.89, 0.96, 1)), (cloth, (0.24, 0.75, 0.43, 1))])


def write_pictures():
    pictures = {
        "Disc": disc((1, 1, 1, 1)),
        "Ring": draw([(circle(64, 64, 62), (1, 1, 1, 1)), (circle(64, 64, 52), (1, 1, 1, 0))]),
        "Rounded": rounded((1, 1, 1, 1)),
        "Gift": gift(),
        "BoxClosed": crate(False),
        "BoxOpen": crate(True),
        "Trophy": trophy(),
        "Gear": gear(),
        "Check": check(),
        "Coins": coins(),
        "StageFlag": flag(),
    }
    for name, pixels in pictures.items():
        icons.png(os.path.join(hud.ROOT, PICTURES + name + ".png"), pixels)


# ---------------------------------------------------------------------------------------------------
# animator controllers

def cue(time, function="Trigger"):
    return {"time": time, "function": function}


def hold(value):
    return [[0, value], [1, value]]


def controller(states, default):
    return {"parameters": [], "defaultState": default, "states": states}


def pulse(low, high):
    return [[0, low], [0.5, high], [1, low]]


FEATURE_BUTTON = controller([
    state("Idle", 1.0, True, curves=[alpha_curve(hold(0), "Glow"), alpha_curve(hold(0), "Badge"),
                                     alpha_curve(hold(1), "TimerText")]),
    state("Claim", 1.2, True, curves=[alpha_curve(pulse(0.25, 0.9), "Glow"), alpha_curve(hold(1), "Badge"),
                                      alpha_curve(hold(0), "TimerText")]),
], "Idle")

TROPHY_BAR = controller([
    state("Idle", 1.0, True, curves=[alpha_curve(hold(0), "Glow")]),
    state("Filling", 1.0, False, curves=[
        {"path": "Bar/ProgressFill", "property": "progress", "keys": [[0, 0], [0.85, 1], [1, 1]]},
        {"path": "ProgressText", "property": "progress", "keys": [[0, 0], [0.85, 1], [1, 1]]},
        alpha_curve([[0, 0], [0.5, 0.4], [1, 0]], "Glow")]),
    state("Full", 0.9, False, curves=[alpha_curve([[0, 0], [0.3, 1], [0.7, 1], [1, 0.6]], "Glow")]),
], "Idle")

CLAIM_DIM = 0.35
DAILY_BAR = controller([
    state("Idle", 1.0, True, curves=[alpha_curve(hold(CLAIM_DIM), "ClaimButton"), alpha_curve(hold(0), "Done")]),
    state("Filling", 1.0, False, curves=[
        {"path": "Bar/ProgressFill", "property": "progress", "keys": [[0, 0], [0.85, 1], [1, 1]]},
        alpha_curve(hold(CLAIM_DIM), "ClaimButton"), alpha_curve(hold(0), "Done")]),
    state("Claim", 0.5, False, curves=[alpha_curve([[0, CLAIM_DIM], [1, 1]], "ClaimButton"),
                                      alpha_curve(hold(0), "Done")]),
    state("ClaimIdle", 1.0, True, curves=[alpha_curve([[0, 1], [0.5, 0.8], [1, 1]], "ClaimButton"),
                                          alpha_curve(hold(0), "Done")]),
    state("ClaimOut", 0.3, False, curves=[alpha_curve([[0, 1], [1, CLAIM_DIM]], "ClaimButton"),
                                         alpha_curve(hold(0), "Done")]),
    state("Complete", 0.6, False, curves=[alpha_curve([[0, 1], [1, 0]], "ClaimButton"),
                                         alpha_curve([[0, 0], [1, 1]], "Done")]),
    state("CompleteIdle", 1.0, True, curves=[alpha_curve(hold(0), "ClaimButton"), alpha_curve(hold(1), "Done")]),
], "Idle")

DAILY_TIER = controller([
    state("ActiveIdle", 1.0, True, curves=[alpha_curve(hold(0), "Glow"), alpha_curve(hold(0), "Check")]),
    state("Claimed", 0.5, False, curves=[alpha_curve([[0, 1], [1, 0]], "Glow"), alpha_curve([[0, 0], [1, 1]], "Check")]),
    state("ClaimedIdle", 1.0, True, curves=[alpha_curve(hold(0), "Glow"), alpha_curve(hold(1), "Check")]),
    state("ClaimableIn", 0.4, False, curves=[alpha_curve([[0, 0], [1, 1]], "Glow"), alpha_curve(hold(0), "Check")]),
    state("ClaimableIdle", 1.0, True, curves=[alpha_curve(pulse(0.6, 1), "Glow"), alpha_curve(hold(0), "Check")]),
], "ActiveIdle")

FEEDBACK = controller(
    [state("Hidden", 1.0, True, curves=[alpha_curve(hold(0))])] +
    [state("RewardReceiveFeedbackPrize%02d" % n, 1.2, False, events=[cue(0.25)],
           curves=[alpha_curve([[0, 0], [0.15, 1], [0.75, 1], [1, 0]])] +
           [alpha_curve(hold(1 if i <= n else 0), "RewardsContainer/RewardElement%02dSlot" % i) for i in range(1, 9)])
     for n in range(1, 9)], "Hidden")

REWARD_OVERLAY = controller([
    state("Enter", 0.7, False, events=[cue(0.35)], curves=[alpha_curve([[0, 0], [0.4, 1], [1, 1]]),
                                                          alpha_curve([[0, 0], [0.6, 0], [1, 1]], "TapText")]),
    state("Idle", 1.6, True, curves=[alpha_curve(hold(1)), alpha_curve(pulse(1, 0.55), "TapText")]),
    state("Exit", 0.4, False, curves=[alpha_curve([[0, 1], [1, 0]]), alpha_curve(hold(0), "TapText")]),
], "Enter")

BOX_OVERLAY = controller([
    state("In", 0.7, False, events=[cue(0.4)], curves=[
        alpha_curve([[0, 0], [0.5, 1], [1, 1]]), alpha_curve(hold(1), "BoxClosed"), alpha_curve(hold(0), "BoxOpen"),
        alpha_curve(hold(0), "Cards")]),
    state("IdleClose", 1.4, True, curves=[
        alpha_curve(hold(1)), alpha_curve(pulse(1, 0.8), "BoxClosed"), alpha_curve(hold(0), "BoxOpen"),
        alpha_curve(hold(0), "Cards")]),
    state("Open", 0.9, False, curves=[
        alpha_curve(hold(1)), alpha_curve([[0, 1], [0.3, 0]], "BoxClosed"), alpha_curve([[0, 0], [0.3, 1]], "BoxOpen"),
        alpha_curve([[0, 0], [0.4, 0], [1, 1]], "Cards")]),
    state("IdleOpen", 1.4, True, curves=[
        alpha_curve(hold(1)), alpha_curve(hold(0), "BoxClosed"), alpha_curve(hold(1), "BoxOpen"),
        alpha_curve(hold(1), "Cards")]),
    state("Out", 0.4, False, curves=[
        alpha_curve([[0, 1], [1, 0]]), alpha_curve(hold(0), "BoxClosed"), alpha_curve(hold(1), "BoxOpen"),
        alpha_curve(hold(1), "Cards")]),
], "In")

BONUS_CARD = controller([
    state("In", 1.0, True, curves=[alpha_curve(hold(0), "Glow"), alpha_curve(hold(0), "Check"),
                                   alpha_curve(hold(0.55))]),
    state("Active", 1.0, True, curves=[alpha_curve(pulse(0.5, 1), "Glow"), alpha_curve(hold(0), "Check"),
                                       alpha_curve(hold(1))]),
    state("Claim", 0.8, False, events=[cue(1.0, "OnClaimAnimationEnded")],
          curves=[alpha_curve([[0, 1], [0.6, 1], [1, 0]], "Glow"), alpha_curve([[0, 0], [0.6, 0], [1, 1]], "Check"),
                  alpha_curve(hold(1))]),
    state("Complete", 1.0, True, curves=[alpha_curve(hold(0), "Glow"), alpha_curve(hold(1), "Check"),
                                         alpha_curve(hold(1))]),
], "In")

CONTROLLERS = {
    "FeatureButton": FEATURE_BUTTON,
    "TrophyProgress": TROPHY_BAR,
    "DailyTasks": DAILY_BAR,
    "DailyTasksTier": DAILY_TIER,
    "RewardReceiveFeedback": FEEDBACK,
    "RewardOverlay": REWARD_OVERLAY,
    "FreeBoosterBoxOverlay": BOX_OVERLAY,
    "BonusFtueCard": BONUS_CARD,
}


# ---------------------------------------------------------------------------------------------------
# the main screen

def icon(name, picture, size, pos=(0, 0), color=WHITE):
    return node(name, [rect(pos=pos, size=size), image(color, PICTURES + picture)])


def top_bar():
    return node("TopBar", [rect((0.5, 1), pos=(0, -150), size=(1080, 300))], [
        node("Shade", [stretch(), image("#0F1A30B3")]),
        # The avatar is a second play button.
        slot("PlayerAvatar", (-400, 0), (220, 220),
             nested(GENERAL + "PlayerAvatar", "PlayerAvatar",
                    components=[image("#00000001", raycast=True), button(), press(), sound()])),
        # A tap on the coins opens the store.
        slot("CoinCounter", (-80, 40), (300, 96),
             nested(GENERAL + "CoinCounter", "CoinCounter",
                    components=[image("#00000001", raycast=True), button(), press(), sound()])),
        slot("TrophyCounter", (-80, -70), (300, 96), nested(GENERAL + "TrophyCounter", "TrophyCounter")),
        node("SettingsButton", [rect(pos=(420, 0), size=(150, 150)), image(HEADER, PICTURES + "Disc", raycast=True),
                                button(), press(), sound()], [
            icon("Icon", "Gear", (110, 110)),
        ]),
    ])


def trophy_progress():
    return node("TrophyProgress", [rect((0.5, 1), pos=(0, -440), size=(1000, 230)), image(HEADER),
                                   {"type": "TrophyProgressVisual"}, animator("TrophyProgress")], [
        faded("Glow", stretch(-8), [image(GOLD)], alpha=0),
        node("Inner", [stretch(6), image(PANEL)]),
        icon("TrophyIcon", "Trophy", (150, 150), (-400, 0)),
        node("Title", [rect(pos=(-60, 70), size=(560, 60))] + label("trophyProgressTitle", 40, RIM, "MiddleLeft", "Bold")),
        node("Bar", [rect(pos=(-40, 0), size=(600, 56)), image(DARK_BAR, PICTURES + "Rounded")], [
            node("ProgressFill", [stretch(6), hud.filled(GOLD), {"type": "AnimatedSlicedFilledImage"}]),
        ]),
        node("ProgressText", [rect(pos=(-40, 0), size=(600, 56)), text("0/0", 38, WHITE, "MiddleCenter", "Bold"),
                              {"type": "AnimatedCounter", "format": "{0}"}]),
        node("WinMoreCount", [rect(pos=(-40, -66), size=(640, 50)), text("", 30, SOFT, "MiddleCenter")]),
        slot("RewardElement", (390, 0), (180, 180), nested(GENERAL + "RewardElement", "RewardElement")),
    ])


def feature_button(name, component, picture, title_id, pos):
    return node(name, [rect((1, 0.5), pos=pos, size=(200, 230)), image("#00000001", raycast=True), button(), press(),
                       sound(), {"type": component}], [
        node("AnimationContainer", [stretch(), animator("FeatureButton")], [
            faded("Glow", rect(pos=(0, 20), size=(220, 220)), [image(GOLD, PICTURES + "Disc")], alpha=0),
            node("Back", [rect(pos=(0, 20), size=(180, 180)), image(HEADER, PICTURES + "Disc")]),
            icon("Icon", picture, (140, 140), (0, 24)),
            faded("Badge", rect(pos=(64, 84), size=(56, 56)), [image("#E8474FFF", PICTURES + "Disc")], [
                node("Mark", [stretch()] + [text("!", 40, WHITE, "MiddleCenter", "Bold")]),
            ], alpha=0),
            node("Title", [rect(pos=(0, -64), size=(240, 44))] + label(title_id, 30, WHITE, "MiddleCenter", "Bold")),
            # The countdown, hidden while the button is claimable.
            faded("TimerText", rect(pos=(0, -104), size=(240, 40)), [text("", 30, SOFT, "MiddleCenter")]),
        ]),
        # The button shows and hides the tween's own object.
        node("ToolTip", [rect(pos=(-300, 20), size=(380, 150))], [
            node("Bubble", [stretch(), tween_pop()], [
                node("Back", [stretch(), image("#0F1A30F2", PICTURES + "Rounded")]),
                node("Text", [stretch(14)] + label(name + "Tooltip", 28, WHITE, "MiddleCenter")),
            ], active=False),
        ]),
    ])


def daily_tier(tier, x):
    tooltips = []
    for i, variant in enumerate(("TooltipLeft", "TooltipCenter", "TooltipRight")):
        shift = (1 - i) * 150  # the bubble leans away from the screen's edge its tier is near
        tooltips.append(node(variant, [rect(pos=(shift, 0), size=(420, 130))], [
            node("Back", [stretch(), image("#0F1A30F2", PICTURES + "Rounded")]),
            node("Text", [stretch(14)] + label("dailyTasksTooltip", 28, WHITE, "MiddleCenter")),
        ]))
    return node("TaskContainer0%d" % tier, [rect(pos=(x, -10), size=(170, 170))], [
        node("Element", [stretch(), image("#00000001", raycast=True), button(), {"type": "DailyTasksRewardElement"},
                         animator("DailyTasksTier", keep=True)], [
            faded("Glow", rect(size=(190, 190)), [image(GREEN, PICTURES + "Disc")], alpha=0),
            node("Back", [rect(size=(150, 150)), image(DARK_BAR, PICTURES + "Disc")]),
            slot("RewardElement", (0, 8), (180, 180), nested(GENERAL + "RewardElement", "RewardElement", 0.72)),
            faded("Check", rect(pos=(52, -52), size=(64, 64)), [image(WHITE, PICTURES + "Check")], alpha=0),
            node("Target", [rect(pos=(0, -112), size=(140, 40)), text(str(3 * tier), 30, SOFT, "MiddleCenter", "Bold")]),
            node("Tooltip", [rect(pos=(0, 170), size=(420, 130))], [
                node("Bubble", [stretch(), tween_pop(duration=3.0)], tooltips),
            ], active=False),
        ]),
    ])


def daily_tasks():
    bar_x, bar_w = -90, 620
    tiers = [daily_tier(t, bar_x - bar_w / 2 + bar_w * (3 * t) / 9.0) for t in (1, 2, 3)]
    return node("DailyTasksContainer", [rect((0.5, 0), pos=(0, 560), size=(1000, 330)), image(HEADER),
                                        {"type": "DailyTasksVisual"}, animator("DailyTasks", keep=True)], [
        node("Inner", [stretch(6), image(PANEL)]),
        node("Title", [rect(pos=(-150, 120), size=(600, 60))] + label("dailyTasksTitle", 40, RIM, "MiddleLeft", "Bold")),
        node("Bar", [rect(pos=(bar_x, 50), size=(bar_w, 40)), image(DARK_BAR, PICTURES + "Rounded")], [
            node("ProgressFill", [stretch(5), hud.filled(GREEN), {"type": "AnimatedSlicedFilledImage"}]),
        ]),
    ] + tiers + [
        node("ClaimButton", [rect(pos=(370, -10), size=(200, 110)), image(GREEN, PICTURES + "Rounded", raycast=True),
                             group(CLAIM_DIM, blocks=True), FADE, button(), press(), sound()], [
            node("Label", [stretch()] + label("buttonClaim", 40, WHITE, "MiddleCenter", "Bold")),
        ]),
        faded("Done", rect(pos=(370, -10), size=(200, 110)), [], [
            icon("Icon", "Check", (90, 90)),
        ], alpha=0),
    ])


def play_button():
    return node("PlayButton", [rect((0.5, 0), pos=(0, 220), size=(660, 190)), image(GREEN, PICTURES + "Rounded", raycast=True),
                               button(), press(), sound(), {"type": "ShineEffect", "period": 2.6, "sweepDuration": 0.7,
                                                            "enabled": False}], [
        node("Shine", [rect(size=(90, 170)), image("#FFFFFF55", PICTURES + "Rounded")], active=False),
        node("Label", [stretch()] + label("mainScreenPlay", 84, WHITE, "MiddleCenter", "Bold")),
    ])


def main_screen():
    return node("Main", [stretch(), {"type": "Canvas"}, {"type": "MainScreen"}], [
        node("Background", [stretch(), image(BACKGROUND)]),
        node("StageContainer", [stretch()]),
        top_bar(),
        trophy_progress(),
        feature_button("FreeBoosterBoxButton", "FreeBoosterBoxButton", "BoxClosed", "freeBoosterBoxMainScreenTitle",
                       (-120, 260)),
        feature_button("BonusFTUEButton", "BonusFtueButton", "Gift", "bonusFtueMainScreenTitle", (-120, 10)),
        daily_tasks(),
        play_button(),
    ])


# ---------------------------------------------------------------------------------------------------
# the stage decorations: a backdrop of simple shapes behind the middle of the screen

def stage(name, sky, ground, accent, shapes, title_id):
    return node(name, [stretch()], [
        node("Sky", [rect((0.5, 0.5), pos=(0, 60), size=(1080, 900)), image(sky)]),
        node("Ground", [rect((0.5, 0.5), pos=(0, -300), size=(1080, 280)), image(ground)]),
    ] + shapes + [
        node("Plate", [rect((0.5, 0.5), pos=(0, 330), size=(560, 90)), image("#0F1A30B3", PICTURES + "Rounded")], [
            icon("Flag", "StageFlag", (70, 70), (-230, 0), accent),
            node("Name", [stretch()] + label(title_id, 44, WHITE, "MiddleCenter", "Bold")),
        ]),
    ])


def studio():
    lights = [node("Spot%d" % i, [rect(pos=(x, 330), size=(260, 260)), image("#FFF2C41F", PICTURES + "Disc")])
              for i, x in enumerate((-320, 0, 320))]
    return stage("Studio", "#2B2340FF", "#7A4E2DFF", GOLD, lights + [
        node("Stage", [rect(pos=(0, -150), size=(900, 60)), image("#9C6B40FF", PICTURES + "Rounded")]),
        node("Curtain0", [rect(pos=(-470, 60), size=(180, 860)), image("#8E2433FF")]),
        node("Curtain1", [rect(pos=(470, 60), size=(180, 860)), image("#8E2433FF")]),
    ], "mainScreenStageStudio")


def garden():
    flowers = [node("Flower%d" % i, [rect(pos=(x, -200 + (i % 2) * 40), size=(70, 70)), image(c, PICTURES + "Disc")])
               for i, (x, c) in enumerate(((-380, "#FF8FB1FF"), (-200, "#FFD166FF"), (170, "#FF8FB1FF"),
                                            (360, "#A0C4FFFF")))]
    return stage("Garden", "#5FA8D3FF", "#4C9A4AFF", "#3DBE6EFF", [
        node("Sun", [rect(pos=(320, 320), size=(200, 200)), image("#FFD166FF", PICTURES + "Disc")]),
        node("Hill0", [rect(pos=(-260, -120), size=(760, 340)), image("#5CB85CFF", PICTURES + "Disc")]),
        node("Hill1", [rect(pos=(300, -140), size=(700, 300)), image("#66C266FF", PICTURES + "Disc")]),
    ] + flowers, "mainScreenStageGarden")


def arcade():
    neon = [node("Neon%d" % i, [rect(pos=(x, 300), size=(180, 180)), image(c, PICTURES + "Ring")])
            for i, (x, c) in enumerate(((-330, "#FF4FD8FF"), (0, "#4FE3FFFF"), (330, "#FFE14FFF")))]
    cabinets = [node("Cabinet%d" % i, [rect(pos=(x, -60), size=(200, 360)), image("#3A2E6BFF", PICTURES + "Rounded")], [
        node("Screen", [rect(pos=(0, 60), size=(150, 120)), image("#4FE3FF99", PICTURES + "Rounded")]),
    ]) for i, x in enumerate((-300, 0, 300))]
    return stage("Arcade", "#1A1033FF", "#2C1F4FFF", "#FF4FD8FF", neon + cabinets, "mainScreenStageArcade")


# ---------------------------------------------------------------------------------------------------
# the seven-day bonus popup

def bonus_card(day, pos, size):
    return node("BonusFTUECard0%d" % day, [rect(pos=pos, size=size), image("#00000001", raycast=True), button(),
                                           press(), group(0.55, blocks=True), FADE, {"type": "BonusFtuePopupElement"},
                                           animator("BonusFtueCard")], [
        faded("Glow", rect(size=(size[0] + 24, size[1] + 24)), [image(GOLD, PICTURES + "Rounded")], alpha=0),
        node("Back", [stretch(), image(HEADER, PICTURES + "Rounded")]),
        node("DayText", [rect((0.5, 1), pos=(0, -34), size=(size[0], 50)), text("", 34, RIM, "MiddleCenter", "Bold")]),
        icon("Icon", "Coins" if day % 2 == 1 else "Gift", (110, 110), (0, 6)),
        node("RewardText", [rect((0.5, 0), pos=(0, 36), size=(size[0] - 16, 50)), text("", 28, WHITE, "MiddleCenter")]),
        faded("Check", rect(pos=(size[0] / 2 - 34, size[1] / 2 - 34), size=(60, 60)), [image(WHITE, PICTURES + "Check")],
              alpha=0),
    ])


def bonus_popup():
    cards = []
    for i in range(6):
        col, row = i % 3, i // 3
        cards.append(bonus_card(i + 1, (-290 + col * 290, 250 - row * 300), (260, 270)))
    cards.append(bonus_card(7, (0, -350), (840, 260)))
    return node("BonusFtuePopup", [stretch(), {"type": "BonusFtuePopup"}], [
        node("Window", [rect(size=(940, 1500))], [
            node("Rim", [rect(size=(952, 1512)), image(RIM)]),
            node("Panel", [stretch(), image(PANEL)]),
            node("Header", [rect(pos=(0, 670), size=(940, 160)), image(HEADER)]),
            node("Title", [rect(pos=(0, 680), size=(760, 100))] + label("bonusFtuePopupTitle", 64, WHITE, "MiddleCenter", "Bold")),
            node("Subtitle", [rect(pos=(0, 520), size=(860, 80))] + label("bonusFtuePopupSubtitle", 34, SOFT)),
        ] + cards + [
            node("CloseButton", [rect(pos=(400, 680), size=(110, 110)), image("#3A4C78FF", raycast=True), button(), press(),
                                 sound()], [
                node("Label", [stretch()] + [text("\u00d7", 64, WHITE, "MiddleCenter", "Bold")]),
            ]),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------
# the feedback over a claimed daily tier

def reward_feedback():
    slots = []
    for i in range(1, 9):
        col, row = (i - 1) % 4, (i - 1) // 4
        slots.append(faded("RewardElement%02dSlot" % i, rect(pos=(-180 + col * 120, 60 - row * 120), size=(116, 116)),
                            [], [nested(GENERAL + "RewardElement", "RewardElement%02d" % i, 0.62)], alpha=0))
    return node("RewardReceiveFeedback", [rect(pos=(0, 200), size=(500, 260)), group(0, blocks=False, interactable=False), FADE,
                                          animator("RewardReceiveFeedback", unscaled=True), DISPATCHER,
                                          {"type": "RewardReceiveFeedback"}], [
        node("Back", [stretch(), image("#0F1A30E6", PICTURES + "Rounded")]),
        node("RewardsContainer", [stretch()], slots),
    ])


# ---------------------------------------------------------------------------------------------------
# the reward overlays and the box

def overlay_root(name, component, controller_name, children):
    return node(name, [stretch(), group(0, blocks=True), FADE, animator(controller_name), DISPATCHER,
                       {"type": component}], [
        node("Dim", [stretch(), image(DIM, raycast=True), button()]),
        node("Rays", [rect(pos=(0, 120), size=(900, 900)), image("#F2C94C26", PICTURES + "Disc")]),
    ] + children)


def tap_text(string_id, y=-560):
    return faded("TapText", rect(pos=(0, y), size=(900, 80)), label(string_id, 44, SOFT), alpha=0)


def reward_overlays():
    title = node("Header", [rect(pos=(0, 520), size=(960, 100))] + label("rewardOverlayTitle", 60, RIM, "MiddleCenter", "Bold"))
    coin = overlay_root("CoinRewardOverlay", "CoinRewardOverlay", "RewardOverlay", [
        title,
        icon("Icon", "Coins", (380, 380), (0, 160)),
        node("CoinCounter", [rect(pos=(0, -120), size=(800, 130)), text("0", 110, WHITE, "MiddleCenter", "Bold")]),
        tap_text("rewardOverlayTapToContinue"),
    ])
    booster = overlay_root("BoosterRewardOverlay", "BoosterRewardOverlay", "RewardOverlay", [
        title,
        node("CardSlot", [rect(pos=(0, 160), size=(160, 160))], [nested(GENERAL + "BoosterCard", "BoosterCard", 2.2)]),
        node("Title", [rect(pos=(0, -120), size=(900, 110)), {"type": "TextGroup"}], [
            node("Shadow", [stretch(), text("", 72, "#00000080", "MiddleCenter", "Bold")]),
            node("Value", [stretch(), text("", 72, WHITE, "MiddleCenter", "Bold")]),
        ]),
        tap_text("rewardOverlayTapToContinue"),
    ])
    stage_overlay = overlay_root("StageRewardOverlay", "RewardOverlay", "RewardOverlay", [
        title,
        icon("Icon", "StageFlag", (360, 360), (0, 160)),
        node("Text", [rect(pos=(0, -120), size=(900, 110))] + label("rewardNewStage", 64, WHITE, "MiddleCenter", "Bold")),
        tap_text("rewardOverlayTapToContinue"),
    ])
    box = overlay_root("FreeBoosterBoxRewardOverlay", "RewardOverlay", "RewardOverlay", [
        title,
        icon("Icon", "BoxClosed", (380, 380), (0, 160)),
        node("Text", [rect(pos=(0, -120), size=(900, 110))] + label("freeBoosterBoxTitle", 64, WHITE, "MiddleCenter", "Bold")),
        tap_text("rewardOverlayTapToContinue"),
    ])
    for overlay in (coin, booster, stage_overlay, box):
        write_json("Prefabs/UI/RewardOverlays/" + overlay["name"], overlay)


def box_overlay():
    # Each card is the shared booster card, named by its position and scaled up.
    cards = [nested(GENERAL + "BoosterCard", "Booster0%d" % (i + 1), 1.5) for i in range(3)]
    card_slots = [node("Card0%dSlot" % (i + 1), [rect(pos=(-300 + i * 300, 0), size=(240, 240))], [cards[i]])
                  for i in range(3)]
    root = node("FreeBoosterBoxOverlay", [stretch(), {"type": "FreeBoosterBoxOverlay"}], [
        node("Dim", [stretch(), image(DIM, raycast=True), button()]),
        node("AnimationContainer", [stretch(), group(0, blocks=False), FADE,
                                    {"type": "Animator", "controller": "UI/MainScreen/FreeBoosterBoxOverlay"},
                                    DISPATCHER], [
            node("Rays", [rect(pos=(0, 120), size=(900, 900)), image("#4FA3FF26", PICTURES + "Disc")]),
            node("Header", [rect(pos=(0, 560), size=(960, 100))] + label("freeBoosterBoxTitle", 60, RIM, "MiddleCenter", "Bold")),
            faded("BoxClosed", rect(pos=(0, 120), size=(460, 460)), [image(WHITE, PICTURES + "BoxClosed")]),
            faded("BoxOpen", rect(pos=(0, 250), size=(460, 460)), [image(WHITE, PICTURES + "BoxOpen")], alpha=0),
            faded("Cards", rect(pos=(0, -160), size=(960, 260)), [], card_slots, alpha=0),
            node("ClaimText", [rect(pos=(0, -560), size=(900, 80)), text("", 44, SOFT, "MiddleCenter")]),
        ]),
    ])
    write_json("Prefabs/UI/FreeBoosterBox/FreeBoosterBoxOverlay", root)


def main():
    write_pictures()
    for name, value in CONTROLLERS.items():
        write_json("Animators/UI/MainScreen/" + name, value)
    write_json("Prefabs/UI/Screens/Main", main_screen())
    for decoration in (studio(), garden(), arcade()):
        write_json("Prefabs/Stages/" + decoration["name"], decoration)
    write_json("Prefabs/UI/Popups/BonusFtuePopup", bonus_popup())
    write_json(GENERAL + "RewardReceiveFeedback", reward_feedback())
    reward_overlays()
    box_overlay()


if __name__ == "__main__":
    main()
