#!/usr/bin/env python3
"""Writes the templates of the tutorials that run on the menu and post-match screens into
resources/Prefabs/Tutorials/: the friend's welcome, the final match, the parting words, the booster,
nickname, avatar and free-box lessons and the two post-match comments.

Every template is the sequence's component, the dimming background, the two spotlight containers and one
step object per step ("Step00", "Step01", ...). INITIAL steps are empty: they only hold the place while
the host screen settles. The code looks up the visuals by kind (TEXT_BOX, HAND), so each step that the
code points somewhere carries exactly one of that kind. Layout is in canvas units of the 1080 x 1920
reference screen; texts are string ids of JSON/Strings/<lang>/StoryTutorials.json. Run from the
repository root:
    python3 scripts/make-story-tutorials.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

PANEL = "#24365EF2"
ACCENT = "#FFC83DFF"
WHITE = "#FFFFFFFF"
DIM = "#050A18A6"
# Popups sort at 10, the fade cover at 20.
SORTING_ORDER = 15
FRIEND = ("Textures/Avatars/Friend", "storyTutorialFriendName")
TRAINER = ("Textures/Avatars/StageHelper", "storyTutorialTrainerName")


def write_json(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=2)
        out.write("\n")


def node(name, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=(0, 0), offset=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-2 * inset[0], -2 * inset[1]], "anchoredPosition": list(offset)}


def image(color, sprite=None):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        c["sprite"] = sprite
    return c


def label(string_id, size, color=WHITE, align="MiddleCenter", style=None):
    t = {"type": "Text", "text": string_id, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if style:
        t["fontStyle"] = style
    return [t, {"type": "TextLocalization", "stringID": string_id}]


def visual(kind, controller):
    # Hidden until shown; the visual never takes a touch, so a lifted element beneath it still does.
    return [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}, {"type": "AnimatedGroupAlpha"},
            {"type": "Animator", "controller": "Tutorials/" + controller, "updateMode": "UNSCALED_TIME"},
            {"type": "TutorialVisual", "visualType": kind}]


def text_box(string_id, pos=(0, 0), size=(900, 300), anchor=(0.5, 0.5), speaker=None, tap=True):
    """A speech panel: the speaker's portrait and name on the left when there is one, the words, and the
    tap hint along the bottom when the step waits for a tap."""
    children = [node("Panel", [stretch(), image(PANEL, "MainScreen/Rounded")]),
                node("Accent", [rect((0.5, 1), (0, 0), (0, 8), (0.5, 1), anchor_max=(1, 1)) | {"anchorMin": [0, 1]},
                                image(ACCENT)])]
    text_inset = 40
    if speaker:
        portrait, name = speaker
        side = min(170, size[1] - 110)  # room for the name below the picture
        children.append(node("Portrait", [rect((0, 1), (40 + (170 - side) / 2, -36), (side, side), (0, 1)),
                                          {"type": "RawImage", "color": WHITE, "texture": portrait,
                                           "raycastTarget": False}]))
        children.append(node("Speaker", [rect((0, 1), (125, -(36 + side + 8)), (230, 44), (0.5, 1))] +
                             label(name, 30, ACCENT, style="Bold")))
        text_inset = 240
    body = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "offsetMin": [text_inset, 56 if tap else 24], "offsetMax": [-36, -28]}
    children.append(node("Text", [body] + label(string_id, 44)))
    if tap:
        children.append(node("Hint", [rect((0.5, 0), (0, 14), (0, 40), (0.5, 0), anchor_max=(1, 0)) |
                                      {"anchorMin": [0, 0]}] + label("storyTutorialTapToContinue", 28, ACCENT)))
    return node("TextBox", [rect(anchor, pos, size)] + visual("TEXT_BOX", "Visual"), children)


def hand():
    """The pointing finger; its tip is the visual's pivot, so it touches the point it is placed on."""
    finger = node("Finger", [rect((0.5, 0.5), (0, -6), (96, 144), (0.5, 1)),
                             image(WHITE, "MatchScreen/PointerFinger")])
    return node("Hand", [rect((0.5, 0.5), (0, 0), (0, 0), (0.5, 1))] + visual("HAND", "Hand"), [finger])


def step(index, *visuals):
    return node("Step%02d" % index, [stretch(), {"type": "TutorialStep"}], visuals)


def sequence(name, component, steps):
    children = [node("Background", [stretch(), {"type": "Image", "color": DIM}, {"type": "CanvasGroup", "alpha": 0},
                                    {"type": "TutorialBackground"}]),
                node("Spotlight", [stretch()])]
    children += [step(i, *visuals) for i, visuals in enumerate(steps)]
    children.append(node("SpotlightFront", [stretch()]))
    # Drawn above the popups (and below the fade cover and the busy and offline overlays), so the dim covers
    # an open popup and a popup lifted into "Spotlight" stands above its own background.
    canvas = {"type": "Canvas", "overrideSorting": True, "sortingOrder": SORTING_ORDER}
    write_json("Prefabs/Tutorials/" + name, node(name, [stretch(), canvas, {"type": component}], children))


# Where the words stand beside the play button (bottom centre, 220 up) while the hand points at it.
PLAY_WORDS = dict(anchor=(0.5, 0), pos=(0, 470), size=(820, 170), tap=False)
# A dimmed speech in the middle of the screen.
SPEECH = dict(pos=(0, 60), size=(920, 340))


def main():
    sequence("FriendIntroTutorial", "FriendIntroTutorial", [
        [],
        [text_box("storyTutorialFriendIntro", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialFriendIntroPlay", **PLAY_WORDS), hand()],
    ])
    sequence("FinalMatchTutorial", "FinalMatchTutorial", [
        [],
        [text_box("storyTutorialFinalMatchIntro", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialFinalMatchPlay", **PLAY_WORDS), hand()],
    ])
    sequence("PartingWordsTutorial", "PartingWordsTutorial", [
        [],
        [text_box("storyTutorialPartingWordsTrainer", speaker=TRAINER, **SPEECH)],
        [text_box("storyTutorialPartingWordsFriend", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialPartingWordsPlay", **PLAY_WORDS), hand()],
    ])
    sequence("BoosterUnlockedTutorial", "BoosterUnlockedTutorial", [
        [],
        [text_box("storyTutorialBoosterUnlocked", speaker=TRAINER, pos=(0, 520), size=(920, 300),
                  anchor=(0.5, 0), tap=False), hand()],
    ])
    # The Lightning Storm tile is the first of the pre-match grid (left column, its play button at the
    # tile's foot): the words stand above the grid.
    sequence("BoosterSelectionTutorial", "BoosterSelectionTutorial", [
        [],
        [text_box("storyTutorialBoosterSelection", speaker=TRAINER, pos=(0, -420), size=(920, 260),
                  anchor=(0.5, 1), tap=False), hand()],
    ])
    sequence("ZeroBoostersTutorial", "ZeroBoostersTutorial", [
        [],
        [text_box("storyTutorialZeroBoosters", speaker=TRAINER, **SPEECH)],
        [text_box("storyTutorialZeroBoostersGranted", pos=(0, 60), size=(820, 200), tap=False)],
    ])
    sequence("NicknameSelectionTutorial", "NicknameSelectionTutorial", [
        [],
        [text_box("storyTutorialNicknameIntro", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialNicknamePopup", pos=(0, -170), size=(860, 150), anchor=(0.5, 1), tap=False)],
        [text_box("storyTutorialNicknameFeedback", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialNicknamePlay", **PLAY_WORDS), hand()],
    ])
    sequence("AvatarSelectionTutorial", "AvatarSelectionTutorial", [
        [],
        [text_box("storyTutorialAvatarIntro", speaker=FRIEND, **SPEECH)],
        [text_box("storyTutorialAvatarPopup", pos=(0, -170), size=(860, 150), anchor=(0.5, 1), tap=False)],
        # Below the top bar, where the player's avatar stands lifted.
        [text_box("storyTutorialAvatarFeedback", speaker=FRIEND, pos=(0, -520), size=(920, 300), anchor=(0.5, 1))],
        [text_box("storyTutorialAvatarPlay", **PLAY_WORDS), hand()],
    ])
    # The box button sits on the right edge with the hand at its lower-left corner; the words stand below both.
    sequence("FreeBoosterBoxTutorial", "FreeBoosterBoxTutorial", [
        [],
        [text_box("storyTutorialFreeBoosterBox", speaker=TRAINER, pos=(0, -170), size=(900, 300), tap=False),
         hand()],
    ])
    # Both stand where the continue button is (the code places them there).
    sequence("MatchLostTutorial", "MatchLostTutorial", [
        [],
        [text_box("storyTutorialMatchLost", speaker=TRAINER, size=(920, 250))],
    ])
    sequence("RisingStarTutorial", "RisingStarTutorial", [
        [],
        [text_box("storyTutorialRisingStar", speaker=FRIEND, size=(920, 250))],
    ])


if __name__ == "__main__":
    main()
