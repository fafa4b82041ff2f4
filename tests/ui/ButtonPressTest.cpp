// A button's feel: the press animation's phases on unscaled time with smoothing on scaled time, presses
// that only their own finger can release, replayed presses, and the click sounds of buttons and toggles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/Config.h"
#include "tests/ui/PresentationResources.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/widgets/ButtonPressAnimation.h"
#include "ui/widgets/ButtonSoundPlayer.h"
#include "ui/widgets/ToggleSoundPlayer.h"
#include "ui/widgets/ToggleSwitch.h"

namespace WidgetTests {
namespace {

using Corvane::ButtonPressAnimation;
using State = ButtonPressAnimation::State;

// Sends presses through the fixture's Down, Up, Move and Tap and checks the animation's state and
// scale, or which clips are sounding. Down and Up each run a frame themselves, so the Step counts
// in the tests leave that frame out. The animation tests share one button built here, while the
// sound tests use a second fixture that sets up the sound catalogue, the audio listener and the
// managers first. Each sound test then builds its own widgets.
class ButtonPressTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Engine::Node* canvas = MakeCanvas("Canvas");
        Engine::Image* image = MakeBox("PlayButton", canvas, {0, 0}, {300, 120});
        button = image->node().AddComponent<Engine::Button>();
        press = image->node().AddComponent<ButtonPressAnimation>();
        Step();  // started
    }
    float Scale() const { return press->node().transform().localScale().x; }

    Engine::Button* button = nullptr;
    ButtonPressAnimation* press = nullptr;
    const Engine::Vector2 centre = Screen({0, 0});
};

// With frames of 1/64 s a phase of 0.035 s takes three frames: two smoothed, the third lands on the target.
TEST_F(ButtonPressTest, APressShrinksInItsPhaseAndALiftSpringsBack) {
    // Three frames add up to 1/64, 2/64 and 3/64 s, or about 0.016, 0.031 and 0.047 s, so only the
    // third passes 0.035 s. Down runs the first one, which is why two Steps complete the phase.
    Down(centre);
    EXPECT_EQ(press->state(), State::PRESSING);
    EXPECT_TRUE(press->animating());
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_GT(Scale(), 0.95f);
    Step();
    EXPECT_EQ(press->state(), State::PRESSING);
    Step();
    EXPECT_EQ(press->state(), State::PRESSED);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    Step(10);  // held: it waits
    EXPECT_EQ(press->state(), State::PRESSED);
    EXPECT_EQ(press->pointerID(), 1);

    Up(centre);
    // Up has already run the first frame of the release, so two more bring it to rest.
    EXPECT_EQ(press->state(), State::RELEASING);
    EXPECT_GT(Scale(), 0.95f);
    Step(2);
    EXPECT_EQ(press->state(), State::IDLE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // -1 means that no finger holds the button.
    EXPECT_EQ(press->pointerID(), -1);
    EXPECT_FALSE(press->animating());
}

TEST_F(ButtonPressTest, APausedGameShowsNoSmoothingButStillSnapsInAndBack) {
    // Stops scaled time only. The phases still end, as they are timed on unscaled time.
    runtime().clock().SetTimeScale(0);
    Down(centre);
    Step();
    EXPECT_EQ(press->state(), State::PRESSING);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // no scaled time, no smoothing
    // The third frame ends the phase and sets the target scale directly, so the full shrink
    // appears without any smoothing before it.
    Step();
    EXPECT_EQ(press->state(), State::PRESSED);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    Up(centre);
    Step(2);
    EXPECT_EQ(press->state(), State::IDLE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonPressTest, ATapShorterThanThePressReleasesFromWhereTheScaleGot) {
    Down(centre);
    // Lifted on the second frame, before PRESSED is reached: the release must start at once from
    // the partly shrunken scale, without finishing the press first.
    Up(centre);
    EXPECT_EQ(press->state(), State::RELEASING);
    EXPECT_LT(Scale(), 1.0f);
    Step(2);
    EXPECT_EQ(press->state(), State::IDLE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonPressTest, OnlyTheFingerThatPressedCanRelease) {
    Down(centre, 1);
    Down(centre, 2);  // ignored: a press is running
    Step(3);
    EXPECT_EQ(press->pointerID(), 1);
    // Lifting the ignored finger must change nothing; if the id weren't compared, this would
    // release the button.
    Up(centre, 2);
    Step(3);
    EXPECT_EQ(press->state(), State::PRESSED);
    // The first finger sliding off the button releases it.
    Move(Screen({0, 400}), 1);
    // Leaving the button counts as a release even though the finger is still down.
    EXPECT_EQ(press->state(), State::RELEASING);
    Up(Screen({0, 400}), 1);
}

TEST_F(ButtonPressTest, ANonInteractableButtonDoesNotShrinkButASimulatedPressPlaysThrough) {
    button->SetInteractable(false);
    Down(centre);
    Step(3);
    EXPECT_EQ(press->state(), State::IDLE);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Up(centre);

    // A simulated press doesn't ask whether the button is interactable; it is still switched off
    // here.
    press->Simulate();
    std::vector<State> states;
    // Simulate runs no frame of its own, so the press takes three Steps. PRESSED then lasts a
    // single frame, as there is no finger to wait for, and the release follows by itself. The
    // second IDLE shows that it plays only once.
    for (int i = 0; i < 8; ++i) {
        Step();
        states.push_back(press->state());
    }
    EXPECT_EQ(states, (std::vector<State>{State::PRESSING, State::PRESSING, State::PRESSED, State::RELEASING,
                                          State::RELEASING, State::RELEASING, State::IDLE, State::IDLE}));
    EXPECT_FALSE(press->simulating());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonPressTest, DisablingRestoresTheScaleAndEnablingStartsIdle) {
    Down(centre);
    Step(3);
    ASSERT_FLOAT_EQ(Scale(), 0.95f);
    // Checked without a frame: disabling must put the scale back itself, or the button would stay
    // shrunken while the component is off.
    press->SetEnabled(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    press->SetEnabled(true);
    EXPECT_EQ(press->state(), State::IDLE);
    EXPECT_EQ(press->pointerID(), -1);
    // The finger from before is still down, and is lifted here so that the test ends with no press
    // open.
    Up(centre);
}

TEST_F(ButtonPressTest, ATargetElsewhereIsScaledFromItsOwnScale) {
    // The icon sits under the first button, not under the one that will animate it, and its scale
    // of 2 differs from the usual 1.
    Engine::Node* icon = Engine::Node::Create("Icon", &press->node());
    icon->transform().SetLocalScale({2, 2, 2});
    auto* other = MakeBox("OtherButton", press->node().parent(), {0, 400}, {300, 120});
    auto* animation = other->node().AddComponent<ButtonPressAnimation>();
    animation->SetTarget(icon);
    Step();
    Tap(Screen({0, 400}));
    EXPECT_EQ(animation->state(), State::RELEASING);
    // This Down and the Up after it each run a frame of the release that is still going on, so a
    // single Step then reaches IDLE.
    Down(Screen({0, 400}));  // still releasing: ignored
    EXPECT_EQ(animation->state(), State::RELEASING);
    Up(Screen({0, 400}));
    Step();
    EXPECT_EQ(animation->state(), State::IDLE);
    Down(Screen({0, 400}));
    Step(3);
    // 0.95 of the icon's own scale: 2 * 0.95 = 1.9. The pressed button itself stays at 1, and the
    // lift brings the icon back to 2, not to 1.
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.9f);
    EXPECT_FLOAT_EQ(other->node().transform().localScale().x, 1.0f);
    Up(Screen({0, 400}));
    Step(3);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 2.0f);
}

// ---- sounds ---------------------------------------------------------------------------------------------

constexpr const char* SOUNDS = R"({"version": 1, "tags": {}, "effects": {
    "buttonClick": {"files": ["Audio/click"]},
    "bell": {"files": ["Audio/bell"]},
    "switch": {"files": ["Audio/switch"]}
}})";

// Gives widgets real sound effects to play, each with a clip of half a second. The tests rely on
// that length: clips started a few frames apart overlap, and a wait of 0.6 s silences them all.
class ButtonSoundTest : public WidgetTest {
protected:
    // The files are written before the options are returned, so they are in place when a runtime
    // is started with them.
    Engine::RuntimeOptions BaseOptions() override {
        resources.Write("JSON/SoundEffects.json", SOUNDS);
        resources.Write("Audio/Clips.json",
                        R"({"clips": {"Audio/click": 0.5, "Audio/bell": 0.5, "Audio/switch": 0.5}})");
        return resources.Options();
    }
    void SetUp() override {
        WidgetTest::SetUp();
        // The configuration is loaded before the managers are initialised; if it fails, the rest
        // of the set-up is skipped.
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Engine::Node::Create("Listener")->AddComponent<Engine::AudioListener>();
        sounds = Engine::Node::Create("SoundEffectManager")->AddComponent<Corvane::SoundEffectManager>();
        sounds->Init();
        Engine::Node::Create("HapticsManager")->AddComponent<Corvane::HapticsManager>()->Init();
        canvas = MakeCanvas("Canvas");
    }
    // The clips sounding now, in pool order.
    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (int i = 0; i < sounds->poolSize(); ++i) {
            Corvane::SoundEffect* voice = sounds->GetPooled(i);
            // A voice whose clip is over no longer counts. The same clip on two voices is listed
            // twice, which the toggle test uses.
            if (voice->state() == Corvane::SoundEffect::State::PLAYING)
                clips.push_back(voice->source()->clip()->name());
        }
        return clips;
    }

    // A member, so it is already constructed when the set-up asks for the options.
    TestSupport::PresentationResources resources;
    Corvane::SoundEffectManager* sounds = nullptr;
    Engine::Node* canvas = nullptr;
};

TEST_F(ButtonSoundTest, APressPlaysTheClickOrTheButtonsOwnSoundWhileInteractable) {
    Engine::Image* plain = MakeBox("PlainButton", canvas, {0, 0}, {300, 120});
    auto* plainButton = plain->node().AddComponent<Engine::Button>();
    // Given no sound id of its own, it plays the "buttonClick" effect.
    plain->node().AddComponent<Corvane::ButtonSoundPlayer>();
    Engine::Image* own = MakeBox("BellButton", canvas, {0, 400}, {300, 120});
    own->node().AddComponent<Engine::Button>();
    own->node().AddComponent<Corvane::ButtonSoundPlayer>()->SetSoundEventID("bell");
    Step();

    Down(Screen({0, 0}));
    // Checked before the lift: the sound belongs to the press, not to the click.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/click"}));
    Up(Screen({0, 0}));
    Tap(Screen({0, 400}));
    // The first click is only a few frames old and still sounds, so both clips are listed.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/click", "Audio/bell"}));

    RunFor(0.6);  // both clips over
    plainButton->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_TRUE(Playing().empty());
}

TEST_F(ButtonSoundTest, AToggleClicksOnEveryChangeWhileEnabled) {
    Engine::Image* box = MakeBox("MusicToggle", canvas, {0, 0}, {120, 120});
    auto* toggle = box->node().AddComponent<Engine::Toggle>();
    auto* player = box->node().AddComponent<Corvane::ToggleSoundPlayer>();
    Step();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Playing().size(), 1u);
    // No frame runs before the check, so the sound starts within the call, on a second voice
    // beside the first.
    toggle->SetIsOn(false);  // either way, from code too
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/click", "Audio/click"}));

    RunFor(0.6);
    // Only the sound player is switched off; the toggle itself still has to change.
    player->SetEnabled(false);
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(ButtonSoundTest, AToggleSoundPlayerWithoutAToggleWarns) {
    TestSupport::LogCapture log;
    // The warning comes while the component is being added, as no frame runs before the check.
    Engine::Node::Create("Lonely", canvas)->AddComponent<Corvane::ToggleSoundPlayer>();
    EXPECT_TRUE(log.Contains("has no toggle", Engine::LogLevel::WARNING));
}

TEST_F(ButtonSoundTest, ASwitchSoundsWhenAChangeStartsAndNeverOnAJump) {
    Engine::Image* track = MakeBox("HapticsSwitch", canvas, {0, 0}, {160, 80});
    auto* toggle = track->node().AddComponent<Corvane::ToggleSwitch>();
    toggle->SetBackgroundImage(track);
    toggle->SetThumbImage(MakeBox("Knob", &track->node(), {0, 0}, {70, 70}));
    toggle->SetSoundEffectID("switch");
    Step();
    EXPECT_TRUE(Playing().empty());  // the start jumps to OFF silently
    Down(Screen({0, 0}));
    // The switch changes on the press already, so its sound is there before the finger lifts.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/switch"}));
    Up(Screen({0, 0}));
    RunFor(0.6);
    // The press left the switch on, so this is a real change back to off, but Set jumps there
    // without a sound. SetIsOn then makes a sound only when the value differs.
    toggle->Set(false);
    toggle->SetIsOn(false);  // the same value: nothing
    EXPECT_TRUE(Playing().empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Audio/switch"}));
}

}  // namespace
}  // namespace WidgetTests
