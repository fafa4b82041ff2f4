#!/usr/bin/env python3
"""Writes the templates of the settings, language, support-code and store popups, and the language
element:
    Prefabs/UI/Popups/SettingsPopup, LanguageSelectionPopup, SupportCodePopup, StorePopup
    Prefabs/UI/Elements/Popups/LanguageSelectionPopupElement

The child names are the ones the code binds ("SoundToggleSwitch", "TargetedAdsToggle", "Scroll View",
"SupportCodeInput", "Viewport", "Items", "ConnectingOverlay", "RewardedVideoButton/Count"...): keep them.
Layout is in canvas units of the 1080 x 1920 reference screen; colours follow the other dialogs (panel
#24365E, rim #F2C94C). Run from the repository root:
    python3 scripts/make-settings-ui.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

PANEL = "#24365EFF"
ROW = "#2E4575FF"
RIM = "#F2C94CFF"
GREEN = "#3DBE6EFF"
RED = "#D0574FFF"
BLUE = "#3A4C78FF"
GOLD = "#F2C94CFF"
WHITE = "#FFFFFFFF"
MUTED = "#AEB8CEFF"
DARK = "#1B2A4AFF"


def write_json(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=1, ensure_ascii=False)
        out.write("\n")


def node(name, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def image(color, raycast=False, sprite=None):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


# The coin as every counter and reward shows it.
def coin_icon(pos, size):
    return node("CoinIcon", [rect(pos, size), image(WHITE, sprite="Textures/MatchFlow/Coin")])


def text(value="", size=48, color=WHITE, align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def loc(string_id):
    return {"type": "TextLocalization", "stringID": string_id}


def label(name, string_id, pos, size, font=48, color=WHITE, align="MiddleCenter", bold=False):
    return node(name, [rect(pos, size), text("", font, color, align, bold), loc(string_id)])


def button(name, pos, size, color, string_id=None, caption=None, font=48, children=(), active=True):
    kids = []
    if string_id or caption is not None:
        kids.append(node("Label", [rect((0, 0), size), text(caption or "", font, WHITE, "MiddleCenter", True)]
                         + ([loc(string_id)] if string_id else [])))
    kids += list(children)
    return node(name, [rect(pos, size), image(color, True), {"type": "Button"}, {"type": "ButtonPressAnimation"},
                       {"type": "ButtonSoundPlayer"}], kids, active)


def close_button(pos):
    return node("CloseButton", [rect(pos, (110, 110)), image(BLUE, True), {"type": "Button"},
                                {"type": "ButtonPressAnimation"}, {"type": "ButtonSoundPlayer"}],
                [node("Label", [rect((0, 4), (110, 110)), text("\u00d7", 64, WHITE, "MiddleCenter", True)])])


def window(width, height, title_id, children):
    top = height / 2
    return node("Window", [rect((0, 0), (width, height))], [
        node("Rim", [rect((0, 0), (width + 12, height + 12)), image(RIM)]),
        node("Panel", [rect((0, 0), (width, height)), image(PANEL, True)]),
        node("Header", [rect((0, top - 80), (width, 160)), image(ROW)]),
        label("Title", title_id, (0, top - 80), (width - 240, 140), 64, bold=True),
        close_button((width / 2 - 70, top - 70)),
    ] + list(children))


def popup(name, component, win):
    return node(name, [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": component}], [win])


def switch(name):
    return node(name, [rect((290, 0), (200, 96)),
                       {"type": "ToggleSwitch", "backgroundImage": "Track", "thumbImage": "Knob",
                        "transitionDuration": 0.15, "backgroundColorOn": GREEN, "backgroundColorOff": "#55607AFF",
                        "thumbColorOn": WHITE, "thumbColorOff": "#D8DEEAFF", "thumbOffsetOn": [50, 0],
                        "thumbOffsetOff": [-50, 0]}],
                [node("Track", [rect((0, 0), (200, 96)), image(GREEN, True)]),
                 node("Knob", [rect((50, 0), (84, 84)), image(WHITE)])])


def row(name, y, string_id, control, width=820, height=116):
    return node(name + "Row", [rect((0, y), (width, height))], [
        node("RowBackground", [rect((0, 0), (width, height)), image(ROW)]),
        label("Label", string_id, (-150, 0), (460, height), 48, align="MiddleLeft"),
        control])


# ---------------------------------------------------------------------------------------------------
# settings


def check_toggle(name):
    # A check box: the green mark shows while personalised adverts are allowed.
    return node(name, [rect((330, 0), (96, 96)), image("#55607AFF", True),
                       {"type": "Toggle", "isOn": True, "graphic": "Checkmark"}],
                [node("Checkmark", [rect((0, 0), (72, 72)), image(GREEN)],
                      [node("Tick", [rect((0, 2), (72, 72)), text("\u2713", 60, WHITE, "MiddleCenter", True)])])])


def settings():
    w, h = 920, 1440
    rows_top = 470
    children = [
        row("SoundToggleSwitch", rows_top, "settingsSound", switch("SoundToggleSwitch")),
        row("MusicToggleSwitch", rows_top - 130, "settingsMusic", switch("MusicToggleSwitch")),
        row("HapticsToggleSwitch", rows_top - 260, "settingsHaptics", switch("HapticsToggleSwitch")),
        row("TargetedAdsToggle", rows_top - 390, "settingsTargetedAds", check_toggle("TargetedAdsToggle")),
    ]
    # Two columns of buttons below the switches.
    grid = [
        ("LanguageButton", "settingsLanguage", BLUE), ("FeedbackButton", "settingsFeedback", BLUE),
        ("SupportCodeButton", "settingsSupportCode", BLUE), ("TermsButton", "settingsTermsOfService", BLUE),
        ("PrivacyButton", "settingsPrivacyPolicy", BLUE), ("DeleteAccountButton", "settingsDeleteAccount", RED),
    ]
    for i, (name, sid, color) in enumerate(grid):
        x = -207 if i % 2 == 0 else 207
        y = -80 - (i // 2) * 130
        children.append(button(name, (x, y), (400, 110), color, sid, font=40))
    # Shown only where a platform offers them; the popup hides them at every refresh.
    children.append(button("RestorePurchasesButton", (-207, -470), (400, 110), BLUE, "settingsRestorePurchases",
                           font=40, active=False))
    children.append(button("SignInButton", (207, -470), (400, 110), BLUE, "settingsSignIn", font=40, active=False))
    children += [
        node("VersionText", [rect((0, -580), (820, 56)), text("Ver.", 38, MUTED)]),
        node("PlayerIDText", [rect((0, -636), (820, 56)), text("ID:", 38, MUTED)]),
        # The debug menu hides behind the version line: a tap there opens it only while the lock is open.
        node("DebugButton", [rect((0, -580), (420, 70)), image("#FFFFFF00", True), {"type": "Button"}]),
    ]
    write_json("Prefabs/UI/Popups/SettingsPopup",
               popup("SettingsPopup", "SettingsPopup", window(w, h, "settingsPopupTitle", children)))


# ---------------------------------------------------------------------------------------------------
# language


def language_element():
    size = (760, 120)
    write_json("Prefabs/UI/Elements/Popups/LanguageSelectionPopupElement", node(
        "LanguageSelectionPopupElement",
        [rect((0, 0), size), {"type": "LayoutElement", "preferredHeight": 120, "preferredWidth": 760},
         image("#00000000", True), {"type": "Button"}, {"type": "ButtonPressAnimation"}, {"type": "ButtonSoundPlayer"}],
        [node("Unselected", [rect((0, 0), size), image(ROW)]),
         node("Selected", [rect((0, 0), size), image(GREEN)],
              [node("Check", [rect((320, 0), (80, 80)), text("\u2713", 60, WHITE, "MiddleCenter", True)])],
              active=False),
         node("Label", [rect((0, 0), (600, 120)), text("", 52, WHITE, "MiddleCenter", True)])]))


def language():
    w, h = 920, 760
    content = node("Content", [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
        {"type": "VerticalLayoutGroup", "padding": [0, 0, 20, 20], "spacing": 24, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    scroll = node("Scroll View", [rect((0, -70), (800, 520)),
                                  {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True,
                                   "movementType": "Elastic"}, {"type": "RectMask2D"}], [content])
    write_json("Prefabs/UI/Popups/LanguageSelectionPopup", popup(
        "LanguageSelectionPopup", "LanguageSelectionPopup", window(w, h, "languageSelectionPopupTitle", [scroll])))


# ---------------------------------------------------------------------------------------------------
# support code


def support_code():
    w, h = 920, 900
    field = node("SupportCodeInput", [rect((0, 30), (760, 130)), image("#F4F6FBFF", True),
                                      {"type": "InputField", "characterLimit": 24, "contentType": "Standard",
                                       "keyboardType": "ASCIICapable", "textComponent": "Text",
                                       "placeholder": "Placeholder"}],
                 [node("Text", [stretch(24), text("", 56, DARK, "MiddleCenter", True)]),
                  node("Placeholder", [stretch(24), text("", 52, "#8A94ABFF", "MiddleCenter"),
                                       loc("supportCodePopupPlaceholder")])])
    children = [
        label("Body", "supportCodePopupBody", (0, 210), (800, 140), 44),
        field,
        node("InvalidText", [rect((0, -90), (800, 70)), text("", 40, "#FF8A80FF"),
                                    loc("supportCodePopupInvalid")], active=False),
        button("RedeemButton", (0, -260), (620, 140), GREEN, "supportCodePopupRedeem", font=52),
    ]
    write_json("Prefabs/UI/Popups/SupportCodePopup",
               popup("SupportCodePopup", "UserSupportInputPopup", window(w, h, "supportCodePopupTitle", children)))


# ---------------------------------------------------------------------------------------------------
# store

# (tile name, product id, discount, coins shown in the template before the store answers)
COIN_PACKS = [
    ("CoinPack100", "coinPack100", 0, "100"),
    ("CoinPack500", "coinPack500", 0, "500"),
    ("CoinPack1000", "coinPack1000", 0, "1000"),
    ("CoinPack2500", "coinPack2500", 10, "2500"),
    ("CoinPack6500", "coinPack6500", 25, "6500"),
]
TILE_W = 940


def coins_block(count, height, y=0, box=None):
    box = box or height - 40
    return [
        node("CoinsBg", [rect((-200, y), (420, box)), image("#2A3F6BFF")],
             [coin_icon((-150, 0), (70, 70)),
              node("CountText", [rect((40, 0), (300, 90)), text(count, 60, GOLD, "MiddleCenter", True)])]),
        node("CoinsBgSale", [rect((-200, y), (420, box)), image("#4A2F6BFF")],
             [coin_icon((-150, 0), (70, 70)),
              node("NewCountText", [rect((40, 16), (300, 80)), text(count, 60, GOLD, "MiddleCenter", True)]),
              node("OldCountText", [rect((40, -42), (300, 50)), text(count, 36, MUTED)]),
              node("Strike", [rect((40, -42), (150, 4)), image(MUTED)])], active=False),
        node("SaleTag", [rect((-380, height / 2 - 30), (140, 60)), image(RED)],
             [node("SaleText", [rect((0, 0), (140, 60)), text("", 36, WHITE, "MiddleCenter", True)])], active=False),
    ]


def buy_button(height):
    return node("BuyButton", [rect((280, 0), (300, height - 60)), image(GREEN, True), {"type": "Button"},
                              {"type": "ButtonPressAnimation"}, {"type": "ButtonSoundPlayer"}],
                [node("PriceText", [rect((0, 0), (300, height - 60)), text("", 48, WHITE, "MiddleCenter", True)])])


def discount_badge(discount, height, x=440):
    if not discount:
        return []
    return [node("Discount", [rect((x - 60, height / 2 - 24), (140, 56)), image(RED)],
                 [node("DiscountText", [rect((0, 0), (140, 56)), text("", 36, WHITE, "MiddleCenter", True)])])]


def tile(name, product, discount, count, height=200, extra=(), color=ROW, width=TILE_W, coins_y=0, coins_box=None):
    return node(name, [rect((0, 0), (width, height)), {"type": "LayoutElement", "preferredHeight": height,
                                                       "preferredWidth": width},
                       image(color), {"type": "StorePopupElement", "productID": product, "discount": discount}],
                list(extra) + coins_block(count, height, coins_y, coins_box) + [buy_button(height)]
                + discount_badge(discount, height))


def store():
    w, h = 1000, 1760
    top = h / 2
    coin_tiles = [tile(n, p, d, c) for (n, p, d, c) in COIN_PACKS]
    beginner = tile("BeginnersBundle", "beginnerBundle", 60, "1500", 280, color="#3B2E6BFF", coins_y=-5,
                    coins_box=110, extra=[
        label("BundleTitle", "storeBeginnerBundle", (-200, 95), (420, 60), 44, GOLD, bold=True),
        label("NoAdsTag", "storeNoAds", (-200, -95), (420, 50), 36, WHITE),
    ])
    # Ad-related offers side by side; the list hides the whole row for players who removed adverts.
    half = (TILE_W - 20) // 2

    def small_tile(name, product, discount, title_id, coins):
        kids = [label("TileTitle", title_id, (-40, 80), (half - 120, 56), 40, GOLD, bold=True),
                node("PriceButton", [rect((0, -65), (half - 80, 90)), image(GREEN, True), {"type": "Button"},
                                     {"type": "ButtonPressAnimation"}, {"type": "ButtonSoundPlayer"}],
                     [node("PriceText", [rect((0, 0), (half - 80, 90)), text("", 44, WHITE, "MiddleCenter", True)])])]
        if coins:
            kids.append(coin_icon((-70, 12), (50, 50)))
            kids.append(node("CountText", [rect((30, 12), (180, 60)), text(coins, 46, GOLD, "MiddleCenter", True)]))
        else:
            kids.append(label("Caption", "storeNoAds", (0, 12), (half - 40, 56), 34, WHITE))
        kids += discount_badge(discount, 240, half / 2 - 10)
        return node(name, [rect((0, 0), (half, 240)), {"type": "LayoutElement", "preferredWidth": half,
                                                        "preferredHeight": 240},
                           image(ROW), {"type": "StorePopupElement", "productID": product, "discount": discount}], kids)

    items = node("Items", [rect((0, 0), (TILE_W, 240)), {"type": "LayoutElement", "preferredHeight": 240,
                                                          "preferredWidth": TILE_W},
                           {"type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": False,
                            "childControlHeight": False, "childForceExpandWidth": False,
                            "childForceExpandHeight": False}],
                 [small_tile("RemoveAds", "removeAds", 0, "storeRemoveAds", None),
                  small_tile("DoublePack", "doublePack", 50, "storeDoublePack", "1000")])

    def video_button(name, color, caption_id):
        return node(name, [rect((200, 0), (460, 150)), image(color, True), {"type": "Button"},
                           {"type": "ButtonPressAnimation"}, {"type": "ButtonSoundPlayer"}],
                    [label("Label", caption_id, (-60, 0), (300, 140), 40, bold=True),
                     coin_icon((120, 0), (50, 50)),
                     node("Count", [rect((185, 0), (80, 80)), text("", 44, GOLD, "MiddleCenter", True)])],
                    active=name == "RewardedVideoButton")

    video = node("RewardedVideo", [rect((0, 0), (TILE_W, 200)), {"type": "LayoutElement", "preferredHeight": 200,
                                                                  "preferredWidth": TILE_W}, image("#2A4F5EFF")], [
        label("VideoTitle", "storeFreeCoins", (-250, 30), (420, 70), 46, GOLD, bold=True),
        node("RewardedVideoCounterIcon", [rect((-250, -45), (300, 56)), image("#1E3A46FF")], [
            label("Caption", "storeVideosLeft", (-40, 0), (220, 56), 32, MUTED, align="MiddleRight"),
            node("RewardedVideoCounterText", [rect((100, 0), (60, 56)), text("", 36, WHITE, "MiddleCenter", True)])]),
        video_button("RewardedVideoButton", GREEN, "storeWatchVideo"),
        video_button("RewardedVideoButtonDisabled", "#55607AFF", "storeVideoUnavailable"),
    ])

    content = node("Content", [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
        {"type": "VerticalLayoutGroup", "padding": [0, 0, -5, 0], "spacing": 20, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        [beginner] + coin_tiles + [items, video])
    viewport = node("Viewport", [rect((0, -90), (960, 1400)),
                                 {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True,
                                  "movementType": "Elastic"}, {"type": "RectMask2D"}, image("#00000000", True)],
                    [content])

    header = node("Header", [rect((0, top - 80), (w, 160)), image(ROW)], [
        label("Title", "storePopupTitle", (0, 0), (w - 260, 140), 64, bold=True)])
    sale_header = node("SaleHeader", [rect((0, top - 90), (w, 180)), image("#6B2E5EFF")], [
        label("Title", "storeSaleTitle", (0, 30), (w - 260, 90), 58, GOLD, bold=True),
        node("TimerText", [rect((0, -45), (w - 260, 60)), text("", 40, WHITE)])], active=False)
    overlay = node("ConnectingOverlay", [rect((0, -90), (960, 1400)), image(PANEL, True)], [
        label("Caption", "storeConnecting", (0, 40), (800, 80), 48),
        node("Dots", [rect((0, -60), (300, 80)), text("\u2022 \u2022 \u2022", 64, GOLD, "MiddleCenter", True),
                      {"type": "CanvasGroup"},
                      {"type": "TweenAlpha", "from": 0.25, "to": 1, "duration": 0.6, "mode": "pingPong", "loop": True}])],
                   active=False)
    more = button("MoreOffersButton", (0, -top + 90), (620, 120), BLUE, "storeMoreOffers", font=46, active=False)

    panel = node("StorePanel", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                 "sizeDelta": [0, 0]}, {"type": "StorePanel"}],
                 [viewport, overlay, header, sale_header, more])
    win = node("Window", [rect((0, 0), (w, h))], [
        node("Rim", [rect((0, 0), (w + 12, h + 12)), image(RIM)]),
        node("Panel", [rect((0, 0), (w, h)), image(PANEL, True)]),
        panel,
        close_button((w / 2 - 70, top - 70)),
    ])
    write_json("Prefabs/UI/Popups/StorePopup", popup("StorePopup", "StorePopup", win))


if __name__ == "__main__":
    settings()
    language_element()
    language()
    support_code()
    store()
