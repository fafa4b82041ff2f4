// Every widget and procedural animation read from template files by its registered name: the editor-set
// values land in the fields, references by node path find their parts, and the widgets answer the test
// driver's gestures as they do in code.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/animation/PunchAnimation.h"
#include "ui/animation/Shaker.h"
#include "ui/animation/Spinner.h"
#include "ui/animation/UIUVAnimation.h"
#include "ui/animation/UVAnimation.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/AnimatedProgressBar.h"
#include "ui/widgets/AnimatedSlicedFilledImage.h"
#include "ui/widgets/ButtonPressAnimation.h"
#include "ui/widgets/ButtonSoundPlayer.h"
#include "ui/widgets/LongPressDetector.h"
#include "ui/widgets/MinMaxSlider.h"
#include "ui/widgets/MultiTapDetector.h"
#include "ui/widgets/NineSlicedMesh.h"
#include "ui/widgets/RepeatingButton.h"
#include "ui/widgets/SlicedProgressBar.h"
#include "ui/widgets/TextGroup.h"
#include "ui/widgets/TextLocalization.h"
#include "ui/widgets/TextWidthLimit.h"
#include "ui/widgets/ToggleSwitch.h"

namespace WidgetTests {
namespace {

using TestSupport::UiDriver;

// Each test gets a fresh copy of the widget template, advanced by one frame so that the components
// have started. Tests then look parts up by node path through Get and compare them with the values
// stored in the template, so an expected number here has to change together with that template.
class WidgetFilesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The capture begins before the template is instantiated and is still open after the first
        // frame, so complaints from reading the file and from starting the components are both
        // seen. It ends with SetUp; later messages are not checked.
        TestSupport::LogCapture log;
        root = Engine::Resources::Instantiate("Prefabs/WidgetTest/Widgets");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // missing tree.
        ASSERT_NE(root, nullptr);
        Step();
        EXPECT_FALSE(log.Contains("unknown component")) << "every type is registered";
        EXPECT_FALSE(log.Contains("Widget field"));
    }
    template <class T>
    T* Get(const char* path) const {
        // ASSERT_NE needs a function returning void, so both lookups record a plain failure that
        // names the path and hand back null.
        Engine::Node* node = UiDriver::Find(path);
        EXPECT_NE(node, nullptr) << path;
        T* component = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return component;
    }
    Engine::Node* root = nullptr;
};

// The press scale multiplies the target's own scale instead of replacing it: the icon rests at
// 2.0, so a factor of 0.9 gives 1.8 while held and 2.0 again after the lift.
TEST_F(WidgetFilesTest, AButtonsPressScalesTheTargetItNames) {
    auto* press = Get<Corvane::ButtonPressAnimation>("PlayButton");
    EXPECT_EQ(press->target(), UiDriver::Find("PlayButton/Icon"));
    EXPECT_FLOAT_EQ(press->scale(), 0.9f);
    EXPECT_FLOAT_EQ(press->duration(), 0.05f);
    EXPECT_EQ(Get<Corvane::ButtonSoundPlayer>("PlayButton")->soundEventID(), "bell");
    Engine::Vector2 point;
    ASSERT_TRUE(UiDriver::ScreenCentre("PlayButton", point));
    Down(point);
    // Rounds to 6 frames, about 0.094 s, which is longer than the 0.05 s animation, so the scale
    // has reached its end value.
    Frames(0.1);
    EXPECT_FLOAT_EQ(press->target()->transform().localScale().x, 1.8f);
    Up(point);
    Frames(0.1);
    EXPECT_FLOAT_EQ(press->target()->transform().localScale().x, 2.0f);
}

// The two holds lie on either side of the 0.5 s threshold: 0.4 s must not count and 0.6 s must
// count once. Both detectors sit on the same node, so the holds may also reach the tap detector.
TEST_F(WidgetFilesTest, HiddenGesturesAnswerTheDriversHoldsAndDoubleTaps) {
    auto* longPress = Get<Corvane::LongPressDetector>("DebugCorner");
    auto* taps = Get<Corvane::MultiTapDetector>("DebugCorner");
    EXPECT_FLOAT_EQ(longPress->detectionThreshold, 0.5f);
    EXPECT_FLOAT_EQ(taps->maxInterval, 0.3f);
    int held = 0;
    std::vector<int> tapped;
    longPress->onLongPress.AddListener([&] { ++held; });
    taps->onMultiTap.AddListener([&](int n) { tapped.push_back(n); });
    ASSERT_TRUE(UiDriver::Hold("DebugCorner", 0.4));
    EXPECT_EQ(held, 0);
    ASSERT_TRUE(UiDriver::Hold("DebugCorner", 0.6));
    EXPECT_EQ(held, 1);
    // Waiting 0.5 s outlasts the 0.3 s tap interval, so a press from the holds cannot join the
    // double tap. Clearing the list then drops whatever the holds reported.
    Frames(0.5);
    tapped.clear();
    ASSERT_TRUE(UiDriver::DoubleTap("DebugCorner"));
    // The extra parentheses keep the macro from splitting its arguments at commas inside the
    // braces. One report carrying 2 is expected, with no separate report for the first tap.
    EXPECT_EQ(tapped, (std::vector<int>{2}));
}

TEST_F(WidgetFilesTest, ARepeatingButtonReadsItsRatesAndStep) {
    auto* plus = Get<Corvane::RepeatingButton>("PlusButton");
    EXPECT_FLOAT_EQ(plus->minimumRepeatRate, 2);
    EXPECT_FLOAT_EQ(plus->maximumRepeatRate, 8);
    EXPECT_FLOAT_EQ(plus->accelerationTime, 0.5f);
    std::vector<int> counts;
    plus->onRepeated.AddListener([&](int n) { counts.push_back(n); });
    ASSERT_TRUE(UiDriver::Hold("PlusButton", 0.3));  // the second repeat comes at about 0.22 s
    // Each repeat passes the step of 10 from the file, not a running total, which would read 10,
    // 20.
    EXPECT_EQ(counts, (std::vector<int>{10, 10}));
}

// The switch component sits on SoundSwitch while its images are a child and a grandchild, so this
// covers references resolved by path at both depths. It starts on from the file, so the tap turns
// it off.
TEST_F(WidgetFilesTest, ASwitchFindsItsImagesAndTurnsOffWhenTapped) {
    auto* toggle = Get<Corvane::ToggleSwitch>("SoundSwitch");
    auto* track = Get<Engine::Image>("SoundSwitch/Track");
    auto* knob = Get<Engine::Image>("Track/Knob");
    EXPECT_EQ(toggle->backgroundImage(), track);
    EXPECT_EQ(toggle->thumbImage(), knob);
    EXPECT_EQ(toggle->soundEffectID(), "switch");
    EXPECT_EQ(toggle->state(), Corvane::ToggleSwitch::State::ON);  // started on
    EXPECT_TRUE(track->color() == Engine::Color32(0, 200, 0, 255).ToColor());
    EXPECT_TRUE(knob->color() == Engine::Color32(250, 250, 250, 255).ToColor());
    EXPECT_FLOAT_EQ(knob->rectTransform()->anchoredPosition().x, 30);
    ASSERT_TRUE(UiDriver::Tap("SoundSwitch/Track"));
    // The tap returns while the change is still running. The 0.3 s that follow let it finish
    // before the final colour and knob position are compared.
    EXPECT_EQ(toggle->state(), Corvane::ToggleSwitch::State::TURNING_OFF);
    Frames(0.3);
    EXPECT_EQ(toggle->state(), Corvane::ToggleSwitch::State::OFF);
    EXPECT_TRUE(track->color() == Engine::Color32(0x40, 0x40, 0x40, 255).ToColor());
    EXPECT_FLOAT_EQ(knob->rectTransform()->anchoredPosition().x, -30);
}

TEST_F(WidgetFilesTest, ARangeSliderFindsItsPartsAndSnapsToWholeValues) {
    auto* range = Get<Corvane::MinMaxSlider>("Range");
    EXPECT_EQ(range->minHandle.get(), Get<Engine::RectTransform>("Range/MinHandle"));
    EXPECT_EQ(range->maxText.get(), Get<Engine::Text>("Range/MaxText"));
    EXPECT_TRUE(range->wholeNumbers);
    // Setting the slider to the values it already holds rewrites the labels and handles from the
    // file's 2 and 8. No listener is attached yet, and this call would not notify one anyway.
    range->SetValuesWithoutNotify(range->minValue, range->maxValue);
    EXPECT_EQ(UiDriver::TextOf("Range/MinText"), "2");
    EXPECT_EQ(UiDriver::TextOf("Range/MaxText"), "8");
    std::vector<float> mins;
    range->onValueChanged.AddListener([&](float min, float) { mins.push_back(min); });
    ASSERT_TRUE(UiDriver::Drag("Range/MinHandle", {80, 0}));  // 80 of 800 units: one whole step
    // The track's 800 units span ten whole values, so 80 units are worth 1 and the minimum goes
    // from 2 to 3.
    EXPECT_FLOAT_EQ(range->minValue, 3);
    EXPECT_EQ(UiDriver::TextOf("Range/MinText"), "3");
    // A drag may notify several times on its way, so the test asks for at least one call and
    // leaves the number open.
    EXPECT_FALSE(mins.empty());
}

TEST_F(WidgetFilesTest, LabelsTakeTheirSettingsFromTheFile) {
    auto* group = Get<Corvane::TextGroup>("Score");
    EXPECT_EQ(group->texts().size(), 2u);  // the listed ones only
    group->SetText("1,250");
    EXPECT_EQ(UiDriver::TextOf("Score/Main"), "1,250");
    EXPECT_EQ(UiDriver::TextOf("Score/Shadow"), "1,250");
    // Other lies under the same node but is not in the group's list, so SetText must leave its
    // text alone.
    EXPECT_EQ(UiDriver::TextOf("Score/Other"), "apart");

    EXPECT_EQ(UiDriver::TextOf("Hint"), "Tap <color=#0080ff>Fan</color>");
    EXPECT_TRUE(Get<Engine::Text>("Hint")->supportRichText());

    const std::string title = UiDriver::TextOf("Title");
    // The ellipsis takes three bytes in UTF-8, hence the last three bytes of the string. The title
    // must be at least that long, or substr throws.
    EXPECT_EQ(title.substr(title.size() - 3), "\u2026");
    // The shortened text, ellipsis included, has to measure less than the limit of 120 checked
    // below.
    EXPECT_LT(Get<Engine::Text>("Title")->preferredWidth(), 120);
    EXPECT_FLOAT_EQ(Get<Corvane::TextWidthLimit>("Title")->maxWidth(), 120);
    auto* localization = Get<Corvane::TextLocalization>("Title");
    EXPECT_EQ(localization->stringID(), "title");
    EXPECT_TRUE(localization->refreshOnUpdate());
}

TEST_F(WidgetFilesTest, BarsAndCountersShowTheirFileValues) {
    Engine::Image* glow = Get<Engine::Image>("Bar/Glow");
    EXPECT_FLOAT_EQ(glow->rectTransform()->anchoredPosition().x, 100);  // 400 x (0.75 - 0.5)
    EXPECT_NEAR(glow->node().transform().localScale().y, 1.75f, 1e-5);
    EXPECT_FLOAT_EQ(glow->color().a, 0.5f);

    auto* sliced = Get<Corvane::SlicedProgressBar>("Sliced");
    EXPECT_EQ(sliced->fillDirection(), Corvane::SlicedProgressBar::FillDirection::RIGHT_TO_LEFT);
    EXPECT_FLOAT_EQ(sliced->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Sliced")->sizeDelta().x, 50);
    // With the pivot at x = 1 the right edge stays in place when the width changes, so the bar
    // grows leftwards as RIGHT_TO_LEFT asks.
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Sliced")->pivot().x, 1);

    EXPECT_EQ(UiDriver::TextOf("Counter"), "1,500 pts");
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Fill")->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Get<Engine::Image>("SlicedFill")->fillAmount(), 0.7f);
}

TEST_F(WidgetFilesTest, AnimationsAndLayoutTakeTheirFileValues) {
    auto* spinner = Get<Corvane::Spinner>("Spin");
    EXPECT_EQ(spinner->steps, 4);
    EXPECT_TRUE(spinner->initialRotation == (Engine::Vector3{0, 0, 90}));
    EXPECT_TRUE(spinner->speed == (Engine::Vector3{0, 0, -90}));
    auto* shaker = Get<Corvane::Shaker>("Shake");
    EXPECT_TRUE(shaker->axis() == (Engine::Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(shaker->magnitude(), 5);
    EXPECT_FLOAT_EQ(shaker->duration(), 1);
    EXPECT_FALSE(shaker->local());
    EXPECT_FLOAT_EQ(Get<Corvane::PunchAnimation>("Punch")->scale(), 1.5f);
    EXPECT_TRUE(Get<Corvane::UIUVAnimation>("Stripes")->velocity == (Engine::Vector2{0.5f, 0}));

    auto* area = Get<Engine::RectTransform>("Area");
    EXPECT_TRUE(area->sizeDelta() == (Engine::Vector2{200, 100}));
    // The world position depends on anchors and pivot as well as on the size, so this catches
    // layout values that the size check alone would miss.
    EXPECT_TRUE(area->transform().position() == (Engine::Vector3{140, 110, 0}));
}

// The scenery is a second template, instantiated beside the widgets, and its parts are searched
// for within its own subtree.
TEST_F(WidgetFilesTest, SceneryScrollsItsTextureAndBuildsItsPanel) {
    Engine::Node* scenery = Engine::Resources::Instantiate("Prefabs/WidgetTest/Scenery");
    ASSERT_NE(scenery, nullptr);
    Frames(1.0);
    auto* river = scenery->FindInSubtree("River");
    EXPECT_FLOAT_EQ(river->GetComponent<Corvane::UVAnimation>()->speedX, 0.25f);
    // At 0.25 per second the 64 frames add 0.25 to the offset. One frame is worth about 0.004, so
    // the tolerance of 0.01 allows a difference of two frames.
    EXPECT_NEAR(river->GetComponent<Engine::MeshRenderer>()->material()->mainTextureOffset().x, 0.45f, 0.01f);

    auto* sign = scenery->FindInSubtree("Sign")->GetComponent<Corvane::NineSlicedMesh>();
    ASSERT_NE(sign->mesh(), nullptr);
    EXPECT_EQ(sign->plane, Corvane::NineSlicedMesh::Plane::XY);
    // Vertices 12 and 14 are opposite corners of the middle cell, so the test depends on the order
    // in which the mesh lists its vertices. The panel is 3 by 2 and centred on its origin; each
    // expected value starts from an outer edge and moves inwards by a border fraction times a
    // border size.
    const auto& v = sign->mesh()->vertices();
    EXPECT_NEAR(v[12].x, -1.3f, 1e-5);  // -3/2 + 0.1 x 2
    EXPECT_NEAR(v[12].y, -0.5f, 1e-5);  // -2/2 + 0.5 x 1
    EXPECT_NEAR(v[14].x, 0.9f, 1e-5);   // -3/2 + 3 - 0.3 x 2
    EXPECT_NEAR(v[14].y, 0.75f, 1e-5);  // -2/2 + 2 - 0.25 x 1
    EXPECT_FLOAT_EQ(v[14].z, 0);
}

}  // namespace
}  // namespace WidgetTests
