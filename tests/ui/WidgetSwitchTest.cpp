// The settings switch: its start state, the animated change on unscaled time (colours blended, knob eased),
// presses ignored during a change, silent jumps, and the disabled look.
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/ui/Sprite.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/presentation/Easing.h"
#include "ui/widgets/ToggleSwitch.h"

namespace WidgetTests {
namespace {

using Corvane::ToggleSwitch;
using State = ToggleSwitch::State;

// Builds a switch in code with the knob inside the track and the track inside the switch's node.
// Two listeners keep presses and finished value changes apart, since a change made from code must
// not count as a press.
class WidgetSwitchTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Engine::Node* canvas = MakeCanvas("Canvas");
        Engine::RectTransform* root = MakeRect("SoundSwitch", canvas, {0, 0}, {160, 80});
        toggle = root->node().AddComponent<ToggleSwitch>();
        track = MakeBox("Track", &root->node(), {0, 0}, {160, 80});
        knob = MakeBox("Knob", &track->node(), {0, 0}, {70, 70});
        // Both images are assigned before the first frame, because the switch starts on that frame
        // and warns if either is missing.
        toggle->SetBackgroundImage(track);
        toggle->SetThumbImage(knob);
        toggle->look().thumbOffsetOn = {40, 0};
        toggle->look().thumbOffsetOff = {-40, 0};
        // Listening from before the start lets a test show that starting notifies nobody.
        toggle->onPressed.AddListener([this] { ++pressed; });
        toggle->onValueChanged.AddListener([this](bool value) { changes.push_back(value); });
        Step();  // started: OFF
    }
    // Goes through the same Color32 conversion as the colours given to the look, so tests can
    // compare colours exactly.
    static Engine::Color C(int r, int g, int b) { return Engine::Color32(r, g, b, 255).ToColor(); }
    float KnobX() const { return knob->rectTransform()->anchoredPosition().x; }

    ToggleSwitch* toggle = nullptr;
    Engine::Image* track = nullptr;
    Engine::Image* knob = nullptr;
    int pressed = 0;
    std::vector<bool> changes;
};

TEST_F(WidgetSwitchTest, StartsOffWithTheOffLookAndOnlyTheTrackTakesPresses) {
    EXPECT_EQ(toggle->state(), State::OFF);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(track->color() == C(128, 128, 128));
    EXPECT_TRUE(knob->color() == C(255, 255, 255));
    EXPECT_FLOAT_EQ(KnobX(), -40);
    // The knob lies over the track, so it must let touches through for a press on it to reach the
    // track.
    EXPECT_FALSE(knob->raycastTarget());
    EXPECT_TRUE(track->raycastTarget());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(pressed, 0);
}

// Frames of 1/64 s: the 0.15 s change completes on the tenth frame after the press.
TEST_F(WidgetSwitchTest, APressBlendsAndEasesToOnOverTheTransition) {
    // The change begins when the finger goes down, without waiting for the lift. Down also steps a
    // frame, so 1/64 s of the change has already passed when the loop first looks.
    Down(Screen({0, 0}));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(toggle->state(), State::TURNING_ON);
    EXPECT_TRUE(toggle->isOn());  // on from the moment it starts turning
    for (int frame = 1; frame <= 9; ++frame) {
        const float t = frame / 64.0f;
        ASSERT_EQ(toggle->state(), State::TURNING_ON) << frame;
        // The knob follows an eased curve while the colours blend linearly. At frame 3, t is
        // 0.046875 and t / 0.15 is 0.3125, so red is 128 x 0.6875 = 88 and green 128 + 127 x
        // 0.3125 = 167.7, each out of 255.
        EXPECT_NEAR(KnobX(), Corvane::Easing::Apply(-40, 40, t, 0.15f, Corvane::Easing::Type::IN_OUT_QUADRATIC), 1e-4)
            << frame;
        EXPECT_NEAR(track->color().r, 128 / 255.0f * (1 - t / 0.15f), 1e-4) << frame;  // grey to green
        EXPECT_NEAR(track->color().g, (128 + 127 * t / 0.15f) / 255.0f, 1e-4) << frame;
        // isOn() already answers true here, but listeners are told only once the change is
        // complete.
        EXPECT_TRUE(changes.empty());
        Step();
    }
    EXPECT_EQ(toggle->state(), State::ON);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(KnobX(), 40);
    EXPECT_TRUE(track->color() == C(0, 255, 0));
    Up(Screen({0, 0}));

    // And back.
    Tap(Screen({0, 0}));
    EXPECT_EQ(toggle->state(), State::TURNING_OFF);
    EXPECT_FALSE(toggle->isOn());
    // Rounds to 10 frames. With those the tap itself stepped, that is more than the 9.6 frames the
    // change lasts.
    Frames(0.15);
    EXPECT_EQ(toggle->state(), State::OFF);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(KnobX(), -40);
    EXPECT_EQ(pressed, 2);
}

// Three taps take 6 frames, about 0.094 s, so the later presses fall inside the 0.15 s change.
// They are dropped, not queued: after the wait the switch is on and has reported a single change.
TEST_F(WidgetSwitchTest, APressDuringTheChangeIsIgnored) {
    Tap(Screen({0, 0}));
    Tap(Screen({0, 0}));  // 2 frames in
    Tap(Screen({0, 0}));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(toggle->state(), State::TURNING_ON);
    Frames(0.2);
    EXPECT_EQ(toggle->state(), State::ON);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(WidgetSwitchTest, SettingTheValueAnimatesWithoutAPressAndSetJumpsSilently) {
    toggle->SetIsOn(false);  // already off: nothing
    Step();
    EXPECT_EQ(toggle->state(), State::OFF);
    toggle->SetIsOn(true);
    EXPECT_EQ(toggle->state(), State::TURNING_ON);
    Frames(0.2);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(pressed, 0);

    // Set puts the state and the knob at their end at once, with no turning state between. The
    // frames run afterwards would reveal a late notification.
    toggle->Set(false);
    EXPECT_EQ(toggle->state(), State::OFF);
    EXPECT_FLOAT_EQ(KnobX(), -40);
    toggle->Set(true);
    EXPECT_FLOAT_EQ(KnobX(), 40);
    Frames(0.2);
    EXPECT_EQ(changes, (std::vector<bool>{true}));  // Set never tells
}

TEST_F(WidgetSwitchTest, ADisabledSwitchShowsItsDisabledLookAndTakesNoPress) {
    auto on = Engine::Sprite::Create("TrackOn", 16, 8);
    auto disabled = Engine::Sprite::Create("TrackDisabled", 16, 8);
    toggle->look().backgroundSpriteOn = on;
    toggle->look().backgroundSpriteDisabled = disabled;
    toggle->look().thumbColorDisabled = Engine::Color32(10, 20, 30, 255);
    // Set redraws the switch, which brings in the sprites just assigned to the look.
    toggle->Set(true);
    EXPECT_EQ(track->sprite(), on);

    toggle->SetInteractable(false);
    EXPECT_EQ(track->sprite(), disabled);
    EXPECT_TRUE(track->color() == C(128, 128, 128));
    EXPECT_TRUE(knob->color() == C(10, 20, 30));
    EXPECT_FLOAT_EQ(KnobX(), 40);  // the knob stays
    Tap(Screen({0, 0}));
    EXPECT_EQ(toggle->state(), State::ON);
    EXPECT_EQ(pressed, 0);

    // Moves the knob by hand to a place the switch would never choose. Had enabling it placed the
    // knob again, it would be back at 40 instead of 5.
    knob->rectTransform()->SetAnchoredPosition({5, 0});
    toggle->SetInteractable(true);
    EXPECT_EQ(track->sprite(), on);
    EXPECT_TRUE(track->color() == C(0, 255, 0));
    EXPECT_FLOAT_EQ(KnobX(), 5);  // not moved by a change of the flag
}

// This switch gets a track but no knob on purpose. It must still start on and colour its track,
// with a warning in the log.
TEST_F(WidgetSwitchTest, ASwitchThatStartsOnShowsOnAtItsStart) {
    auto* other =
        MakeRect("MusicSwitch", toggle->node().parent(), {0, 300}, {160, 80})->node().AddComponent<ToggleSwitch>();
    Engine::Image* otherTrack = MakeBox("Track", &other->node(), {0, 0}, {160, 80});
    other->SetBackgroundImage(otherTrack);
    // Set before the first frame, as the start reads it; until then the state is INITIAL.
    other->SetStartOn(true);
    EXPECT_EQ(other->state(), State::INITIAL);
    TestSupport::LogCapture log;
    Step();
    EXPECT_EQ(other->state(), State::ON);
    EXPECT_TRUE(otherTrack->color() == C(0, 255, 0));
    EXPECT_TRUE(log.Contains("needs both a track and a knob", Engine::LogLevel::WARNING));
}

}  // namespace
}  // namespace WidgetTests
