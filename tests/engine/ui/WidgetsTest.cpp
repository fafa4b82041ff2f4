// The widgets: images and their fills, canvas scaling, toggles and groups, sliders, input fields and
// scroll views, driven by real touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace UiTests {
namespace {

using Engine::Input;
using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;

// Gives each test a fresh canvas at the display's size. Boxes built on it at position {0, 0} are
// centred at (540, 960), which is where most of the touches below are aimed.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // A press and a release at one point with a frame stepped after each, so the press is handled
    // in a frame of its own before the release arrives. It uses finger 1, as the longer gestures
    // below do, so a tap must not be made while one of those is still down.
    void Tap(Vector2 p) {
        Input::TouchBegin(1, p);
        Step();
        Input::TouchEnd(1, p);
        Step();
    }
    Node* canvas = nullptr;
};

// ---- images and scaling --------------------------------------------------------------------------------

TEST_F(WidgetsTest, SpritesAndTexturesLoadByPathWithTheirSizes) {
    Engine::Image* image = MakeBox("Bar", canvas, {0, 0}, {200, 50});
    image->SetSprite("Prefabs/UiTest/Sprites/Bar");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "Bar");
    EXPECT_TRUE(image->sprite()->border() == (Engine::Vector4{8, 4, 8, 4}));
    // The preferred size comes from the sprite, 64 x 32, and not from the 200 x 50 rectangle the
    // image sits in.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 32);
    // A path that finds no sprite clears the image; the Bar sprite set before does not stay.
    image->SetSprite("Prefabs/UiTest/Sprites/Nothing");
    EXPECT_EQ(image->sprite(), nullptr);

    auto* raw = MakeRect("Avatar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                    ->node()
                    .AddComponent<Engine::RawImage>();
    raw->SetTexture("Prefabs/UiTest/Sprites/Avatar");  // a real PNG file
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 3);
    EXPECT_EQ(raw->texture()->height(), 2);
    raw->SetUvRect({0, 0, 0.5f, 1});
    // The preferred width counts just the part of the texture inside the UV rectangle: 3 pixels x
    // 0.5 = 1.5. Changing only the UV width lets the test tell this from the full 3.
    EXPECT_FLOAT_EQ(raw->preferredWidth(), 1.5f);
    // Something that is no texture (a template) gives none.
    raw->SetTexture("Prefabs/UiTest/Panel");
    EXPECT_EQ(raw->texture(), nullptr);
}

TEST_F(WidgetsTest, AFilledImageShowsTheFractionFromItsOrigin) {
    Engine::Image* image = MakeBox("Fill", canvas, {0, 0}, {200, 50});
    image->SetType(Engine::Image::Type::FILLED);
    image->SetFillMethod(Engine::Image::FillMethod::HORIZONTAL);
    image->SetFillAmount(0.25f);
    // The drawn rectangle is in the image's own space, where the 200 wide box runs from -100 to
    // 100 around its pivot. A quarter of it is 50 wide and starts at the left edge, -100.
    Engine::Rect r = image->drawnRect();
    EXPECT_FLOAT_EQ(r.xMin(), -100);
    EXPECT_FLOAT_EQ(r.width, 50);
    // Origin 1 fills from the opposite edge: the same 50 units now end at 100, so they start at
    // 100 - 50 = 50.
    image->SetFillOrigin(1);
    EXPECT_FLOAT_EQ(image->drawnRect().xMin(), 50);
    // Amounts outside 0..1 are clamped when set, so the getter gives back 1 for 3 and 0 for -1.
    image->SetFillAmount(3);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    image->SetType(Engine::Image::Type::SLICED_FILLED);
    image->SetFillMethod(Engine::Image::FillMethod::VERTICAL);
    image->SetFillOrigin(0);
    // With the vertical method the amount cuts the height: 0.5 x 50 = 25. The origin was put back
    // to 0 above, but the height would be the same from either end.
    image->SetFillAmount(0.5f);
    EXPECT_TRUE(image->isFilled());
    EXPECT_FLOAT_EQ(image->drawnRect().height, 25);
    // A plain image ignores the fill.
    image->SetType(Engine::Image::Type::SLICED);
    EXPECT_FLOAT_EQ(image->drawnRect().height, 50);
}

TEST_F(WidgetsTest, CanvasScalerModesGiveTheirScaleFactors) {
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    using Mode = Engine::CanvasScaler::ScaleMode;
    using Match = Engine::CanvasScaler::ScreenMatchMode;
    // One row is a full set of scaler settings plus the display to scale for. The display is
    // handed to ComputeScaleFactor as arguments, so tall screens can be tried without changing the
    // 1080 x 1920 runtime.
    struct Case {
        const char* label;
        Mode mode;
        Match match;
        Vector2 reference;
        float matchWidthOrHeight;
        Vector2 display;
        float scale;
    };
    // On the tall display the width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 =
    // 1.25. Match 0 takes the first, 1 the second, and 0.5 their geometric mean, about 1.118, not
    // the plain average 1.125. Expand takes the smaller ratio and shrink the larger. A reference
    // with a zero side cannot be divided by and gives 1. The physical mode ignores the reference
    // and uses dots per inch over 72 points per inch, about 5.83.
    const Case cases[] = {
        {"constant", Mode::CONSTANT_PIXEL_SIZE, Match::MATCH_WIDTH_OR_HEIGHT, {0, 0}, 0, {1080, 1920}, 1.0f},
        {"same as reference",
         Mode::SCALE_WITH_SCREEN_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {1080, 1920},
         0.5f,
         {1080, 1920},
         1.0f},
        {"twice the reference",
         Mode::SCALE_WITH_SCREEN_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {540, 960},
         0,
         {1080, 1920},
         2.0f},
        {"tall, matching width",
         Mode::SCALE_WITH_SCREEN_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {1080, 1920},
         0,
         {1080, 2400},
         1.0f},
        {"tall, matching height",
         Mode::SCALE_WITH_SCREEN_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {1080, 1920},
         1,
         {1080, 2400},
         1.25f},
        {"tall, half-way",
         Mode::SCALE_WITH_SCREEN_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {1080, 1920},
         0.5f,
         {1080, 2400},
         std::sqrt(1.25f)},
        {"tall, expand", Mode::SCALE_WITH_SCREEN_SIZE, Match::EXPAND, {1080, 1920}, 0, {1080, 2400}, 1.0f},
        {"tall, shrink", Mode::SCALE_WITH_SCREEN_SIZE, Match::SHRINK, {1080, 1920}, 0, {1080, 2400}, 1.25f},
        {"bad reference", Mode::SCALE_WITH_SCREEN_SIZE, Match::MATCH_WIDTH_OR_HEIGHT, {0, 1920}, 0, {1080, 1920}, 1.0f},
        {"physical points at 420 dpi",
         Mode::CONSTANT_PHYSICAL_SIZE,
         Match::MATCH_WIDTH_OR_HEIGHT,
         {0, 0},
         0,
         {1080, 1920},
         420.0f / 72.0f},
    };
    // The one scaler serves all rows, so every setting is written each time and nothing carries
    // over from the row before. The label names the failing row.
    for (const auto& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.display.x, c.display.y), c.scale, 1e-4) << c.label;
    }
}

// ---- toggles -------------------------------------------------------------------------------------------

class ToggleTest : public WidgetsTest {
protected:
    // Builds three toggles in a row, 300 apart, each with a check mark image as its graphic, and
    // puts them in one group. The listeners are attached before the final step so that the group's
    // own choice of a first toggle is recorded in the changes as well.
    void SetUp() override {
        WidgetsTest::SetUp();
        group = canvas->AddComponent<Engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Engine::Image* box = MakeBox("Toggle" + std::to_string(i), canvas, {-300.0f + 300 * i, 0}, {100, 100});
            Engine::Image* check = MakeBox("Check", &box->node(), {0, 0}, {50, 50});
            // The check mark lies over the middle of its box, exactly where the tests tap. Taking
            // it out of raycasts lets the touch reach the box that carries the toggle.
            check->SetRaycastTarget(false);
            auto* toggle = box->node().AddComponent<Engine::Toggle>();
            toggle->SetGraphic(check);
            toggle->SetGroup(group);
            // The index is captured by value because the loop variable is gone by the time the
            // toggle calls back. All three toggles write to one list, which lets a test check the
            // order of changes across them.
            toggle->onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
            toggles.push_back(toggle);
        }
        Step();
    }
    // The screen position of a box: the canvas centre 540 plus the box offset -300 + 300 * i gives
    // 240, 540 and 840. It must be kept in step with the positions used in SetUp.
    Vector2 Centre(int i) const { return {240.0f + 300 * i, 960}; }
    // A check mark is shown or hidden through the alpha of its renderer, so this reads what the
    // player would see and not the toggle's own flag.
    float CheckAlpha(int i) const { return toggles[i]->graphic()->canvasRenderer()->GetAlpha(); }

    Engine::ToggleGroup* group = nullptr;
    std::vector<Engine::Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupThatMustKeepOneOnTurnsTheFirstOnAndKeepsTheClickedOneOn) {
    EXPECT_TRUE(toggles[0]->isOn());
    // No toggle was set by the test: the group does not allow all of them off, so it turned on the
    // first by itself and told its listener once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 on"}));
    changes.clear();

    Tap(Centre(1));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_FLOAT_EQ(CheckAlpha(0), 0);
    EXPECT_FLOAT_EQ(CheckAlpha(1), 1);
    changes.clear();

    Tap(Centre(1));  // clicking the one that is on changes nothing
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, AllowingSwitchOffLetsTheLastOneGoAndSilentSetsTellNobody) {
    // The group kept toggle 0 on during SetUp while switching off was not yet allowed, so the tap
    // below starts from an on toggle. Its "0 on" is cleared here to leave just the tap's effect.
    group->SetAllowSwitchOff(true);
    changes.clear();
    Tap(Centre(0));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off"}));
    changes.clear();

    // A silent set skips the listeners but still updates the check mark and still makes the group
    // turn the others off, also silently.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FLOAT_EQ(CheckAlpha(2), 1);
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[2]->isOn());  // still exclusive
    EXPECT_TRUE(changes.empty());

    group->SetAllTogglesOff(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // With every toggle off, a tap that got through would turn this one on. Staying off therefore
    // shows that the tap was ignored.
    toggles[2]->SetInteractable(false);
    Tap(Centre(2));
    EXPECT_FALSE(toggles[2]->isOn());
}

// ---- sliders -------------------------------------------------------------------------------------------

TEST_F(WidgetsTest, ASliderKeepsItsRangeAndFollowsTheFinger) {
    // A 400 wide track in the middle (x 340..740) with a fill area and a handle area filling it.
    Engine::Image* track = MakeBox("Slider", canvas, {0, 0}, {400, 40});
    // The fill and the handle start with both x anchors at 0. The slider moves those anchors
    // within this area, so the area's width sets how far they travel; the handle keeps its 20
    // units of width through its size delta.
    RectTransform* fillArea = MakeRect("FillArea", &track->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill = MakeRect("Fill", &fillArea->node(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* handle = MakeRect("Handle", &fillArea->node(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    auto* slider = track->node().AddComponent<Engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Whole numbers round 3.6 to 4. On a range of 0 to 10 that is the fraction 0.4, which goes to
    // the fill's right anchor and to the handle's anchor.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.4f);
    // The silent set is clamped to the maximum too, 20 becoming 10, and adds nothing to the values
    // seen.
    slider->SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(seen, (std::vector<float>{4}));

    // A press at 30 % of the track, then a drag to 75 % (7.5 rounds to the even 8).
    Input::TouchBegin(1, {460, 960});
    // The value was 10, so the handle stands at the right end, x 740, and this press at 460 lands
    // on the bare track. The value jumps there on the press itself, before any drag: (460 - 340) /
    // 400 x 10 = 3.
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Input::TouchMove(1, {640, 960});
    Step();
    // The release is at the point of the last move, so it brings no new value and no further
    // event.
    Input::TouchEnd(1, {640, 960});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(seen, (std::vector<float>{4, 3, 8}));

    // Lowering the maximum below the current 8 clamps the value to 5 at once, without waiting for
    // a frame.
    slider->SetMaxValue(5);  // the value follows the range, telling the change
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(seen.back(), 5);
}

// ---- input fields --------------------------------------------------------------------------------------

class InputFieldTest : public WidgetsTest {
protected:
    // Builds a field with a text and a placeholder that both cover it. The three listeners write
    // to one list with a word in front, so tests can check the order in which changes, submits and
    // ends arrive and not just that they came.
    void SetUp() override {
        WidgetsTest::SetUp();
        Engine::Image* box = MakeBox("Field", canvas, {0, 0}, {400, 60});
        auto* textRect = MakeRect("Text", &box->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        label = textRect->node().AddComponent<Engine::Text>();
        auto* placeholderRect = MakeRect("Placeholder", &box->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        placeholder = placeholderRect->node().AddComponent<Engine::Text>();
        placeholder->SetText("Your name");
        // Both texts lie over the whole box; if they took raycasts, they and not the field's own
        // image would be hit by the press.
        label->SetRaycastTarget(false);
        placeholder->SetRaycastTarget(false);
        field = box->node().AddComponent<Engine::InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& s) { events.push_back("changed " + s); });
        field->onSubmit.AddListener([this](const std::string& s) { events.push_back("submit " + s); });
        field->onEndEdit.AddListener([this](const std::string& s) { events.push_back("end " + s); });
        Step();
    }
    // Queues the text as the platform keyboard would and steps a frame for the field to take it.
    // The field must have been focused by a tap before.
    void Type(std::string_view s) {
        Engine::TextInput::Type(s);
        Step();
    }
    Engine::InputField* field = nullptr;
    Engine::Text* label = nullptr;
    Engine::Text* placeholder = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, APressFocusesTheFieldWhichTakesTypedTextUpToItsLimit) {
    field->SetCharacterLimit(6);
    field->SetKeyboardType(Engine::TouchScreenKeyboard::Type::EMAIL_ADDRESS);
    EXPECT_TRUE(placeholder->enabled());
    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Engine::TouchScreenKeyboard::visible());
    EXPECT_EQ(Engine::TouchScreenKeyboard::type(), Engine::TouchScreenKeyboard::Type::EMAIL_ADDRESS);

    // The limit of six is reached at "Zoë<b>", so "!xyz" is dropped. The ë takes two bytes in
    // UTF-8, so a limit counted in bytes would have cut the text one character earlier.
    Type("Zoë<b>!xyz");
    EXPECT_EQ(field->text(), "Zoë<b>");  // six characters, counted as characters
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(label->plainText(), "Zoë<b>");  // shown as typed, not as markup
    Input::PressKey(Engine::KeyCode::BACKSPACE);
    Step();
    EXPECT_EQ(field->text(), "Zoë<b");
    // A backspace may also arrive as a typed character. Three of them take away b, < and the whole
    // ë, both of its bytes, leaving "Zo".
    Type("\b\b\b");
    EXPECT_EQ(field->text(), "Zo");
    // Each frame of input gives one change event with the resulting text, however many characters
    // were typed or erased in it.
    EXPECT_EQ(events, (std::vector<std::string>{"changed Zoë<b>", "changed Zoë<b", "changed Zo"}));
}

TEST_F(InputFieldTest, ReturnSubmitsAndPressingElsewhereEndsTheEdit) {
    Tap({540, 960});
    Type("abc");
    Input::TapKey(Engine::KeyCode::RETURN);
    Step(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Engine::TouchScreenKeyboard::visible());
    // Submit comes before the end of the edit, and both carry the final text.
    EXPECT_EQ(events, (std::vector<std::string>{"changed abc", "submit abc", "end abc"}));
    events.clear();

    // Focusing again keeps the old text and typing goes on at its end, so "d" makes "abcd".
    Tap({540, 960});
    Type("d");
    // The field covers x 340..740 and y 930..990, so this tap is well outside. It ends the edit
    // without a submit.
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"changed abcd", "end abcd"}));
    events.clear();

    // The keyboard's done key submits too.
    Tap({540, 960});
    // Nothing was typed in this edit, so no change event comes before the submit.
    Engine::TouchScreenKeyboard::PressDone();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"submit abcd", "end abcd"}));
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyTheirCharacters) {
    struct Case {
        Engine::InputField::ContentType type;
        const char* typed;
        const char* kept;
        Engine::TouchScreenKeyboard::Type keyboard;
    };
    using C = Engine::InputField::ContentType;
    using K = Engine::TouchScreenKeyboard::Type;
    // Each typed text mixes kept and dropped characters. For a whole number the minus counts only
    // in front and the point is dropped, so "-12-3.4a" leaves "-1234"; a decimal keeps its first
    // point alone. The e-mail row loses the second @, the space and the bracket, and plain text
    // loses just the control character. The last column is the keyboard that the content type
    // selects by itself.
    const Case cases[] = {
        {C::INTEGER_NUMBER, "-12-3.4a", "-1234", K::NUMBER_PAD},
        {C::DECIMAL_NUMBER, "1.2.3-", "1.23", K::NUMBERS_AND_PUNCTUATION},
        {C::ALPHANUMERIC, "ab_1 2!", "ab12", K::ASCII_CAPABLE},
        {C::EMAIL_ADDRESS, "me@x@y.z (", "me@xy.z", K::EMAIL_ADDRESS},
        {C::STANDARD, "any thing!\x01", "any thing!", K::DEFAULT},
    };
    for (const auto& c : cases) {
        // The old text goes before the type changes, so each row starts empty and the new type has
        // nothing left over to deal with.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        EXPECT_EQ(field->keyboardType(), c.keyboard);
        Tap({540, 960});
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        // Leaving the field here makes the next row's tap start a new edit with the new type.
        field->DeactivateInputField();
    }
    field->SetContentType(C::PASSWORD);
    field->SetText("secret");
    // The label shows one star for each of the six characters.
    EXPECT_EQ(label->text(), "******");
}

// ---- scroll views --------------------------------------------------------------------------------------

class ScrollTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // A 400 x 400 view (x 340..740, y 760..1160) over a 400 x 1000 column anchored at its top.
        Engine::Image* view = MakeBox("Scroll View", canvas, {0, 0}, {400, 400});
        RectTransform* viewport = MakeRect("Viewport", &view->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Anchor and pivot are both at the top, so the content's y position is the distance it has
        // scrolled: 0 at the top and 1000 - 400 = 600 at the end.
        content = MakeRect("Content", &viewport->node(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        Engine::Image* row = MakeBox("Row", &content->node(), {0, 0}, {400, 100});
        // MakeBox centres its image, so the row is moved to the top of the column here. Its centre
        // is 50 below the top edge, which puts it at y 1060..1160 on the screen while the list is
        // unscrolled.
        row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->rectTransform()->SetAnchoredPosition({0, -50});
        row->node().AddComponent<Engine::Button>()->onClick.AddListener([this] { ++rowClicks; });
        scroll = view->node().AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
        Step();
    }
    // Drags finger 1 in equal moves with one frame each, then releases at the end point. Going 200
    // in four steps visits 50, 100, 150 and 200, so the view sees a moving finger and can work out
    // a speed; fewer steps for the same distance make a faster flick.
    void DragBy(Vector2 from, float dy, int steps = 4) {
        Input::TouchBegin(1, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input::TouchMove(1, {from.x, from.y + dy * i / steps});
            Step();
        }
        Input::TouchEnd(1, {from.x, from.y + dy});
        Step();
    }
    RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    int rowClicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndTheNormalisedPositionFollows) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
    // Without inertia and with clamping the content stops where the finger leaves it, so exact
    // positions can be checked.
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::CLAMPED);
    DragBy({540, 1100}, 200);  // finger up: the list scrolls down its content
    // The content follows the finger one to one, with nothing lost to a drag threshold. The
    // normalised position counts down from 1 at the top to 0 at the end: 200 of 600 gives about
    // 0.667.
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600, 1e-4);
    EXPECT_EQ(rowClicks, 0);  // the drag started on the row but does not click it

    // Starting from 200, a further 800 would reach 1000, but the travel ends at 600.
    DragBy({540, 800}, 800);  // far past the end: clamped
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    // The list goes back to the top first, so that the row's centre is at 1160 - 50 = 1110, where
    // the tap lands. This click also shows that the earlier count of 0 was due to the drag and not
    // to a dead button.
    scroll->SetVerticalNormalizedPosition(1);
    Tap({540, 1110});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollTest, AnElasticViewSpringsBackAndInertiaGlidesOn) {
    // Pulled 200 down past the top: the content follows less than the finger and returns after.
    DragBy({540, 1000}, -200);
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    RunFor(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);

    // A quick flick keeps moving after the release and slows down.
    DragBy({540, 900}, 150, 3);
    float released = content->anchoredPosition().y;
    Step(5);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    // Five seconds are enough for the glide to die away to practically no speed.
    RunFor(5.0);
    EXPECT_NEAR(scroll->velocity().y, 0, 1e-3);
}

TEST_F(ScrollTest, TheMouseWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(20);
    scroll->SetInertia(false);
    // The wheel acts on what is under the pointer, so the mouse is first put over the middle of
    // the view.
    Input::SetMousePosition({540, 960});
    Input::AddMouseScroll({0, -3});  // wheel towards the player: the content moves up
    Step();
    // Three notches at a sensitivity of 20 give 60, with the sign turned round: a negative wheel
    // value raises the content's position.
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3);
}

}  // namespace
}  // namespace UiTests
