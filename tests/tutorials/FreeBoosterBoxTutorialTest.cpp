// The free booster box tutorial on the booted game: the lifted box button as the only way on, and the
// sequence ending by itself whenever no box is ready to open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/ProgressGateManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "tests/tutorials/ScreenTutorialsFixture.h"
#include "tutorials/FreeBoosterBoxTutorial.h"

namespace TutorialsTest {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Boots the game with the box gate open or closed and drives the lesson by taps, frames and
// setting changes, checking its state, its visuals, the button filter and the saved completion.
// The first test taps the lifted button and follows the lesson through its closing delay to DONE.
// The parameterised one starts with no rewards pending, so the lesson finishes without reporting a
// step. The last takes readiness away while the step shows, then gives it back to prove that the
// finished lesson no longer interferes.
class FreeBoosterBoxTutorialTest : public ScreenTutorialsFixture {
protected:
    // Builds the profile setup handed to BootToMain: level 6, with the gate set through the static
    // ProgressGateManager and not through the profile argument, which goes unused. The flag is
    // captured by value because the callback outlives this call.
    static std::function<void(Corvane::Profile&)> BoxReady(bool open = true) {
        return AtLevel(
            6, [open](Corvane::Profile&) { ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, open); });
    }
    // Looks the sequence up at each call, so no pointer has to be kept. The cast gives null when
    // the sequence is absent or of another type.
    static Corvane::FreeBoosterBoxTutorial* Box() {
        return dynamic_cast<Corvane::FreeBoosterBoxTutorial*>(Sequence("freeBoosterBox"));
    }
    static Corvane::FreeBoosterBoxOverlay* Overlay() {
        return Engine::SceneManager::FindComponentOfType<Corvane::FreeBoosterBoxOverlay>(true);
    }
    // Asks the tutorial manager's filter about four buttons and stops at the first refusal. It
    // tests permission only, without tapping.
    static bool AllMainButtonsLive() {
        for (const char* button : {"PlayButton", "SettingsButton", "PlayerAvatar", "FreeBoosterBoxButton"})
            if (!Corvane::TutorialManager::instance->IsButtonAllowed(button)) return false;
        return true;
    }
};

TEST_F(FreeBoosterBoxTutorialTest, OnlyTheLiftedBoxActsAndItsOverlayEndsTheLesson) {
    ASSERT_TRUE(BootToMain(BoxReady()));
    // The step needs a box that is ready; without one the sequence would complete by itself and
    // the wait for step 1 would fail.
    ASSERT_TRUE(Corvane::FreeBoosterBoxManager::instance->rewardsPending());
    ASSERT_GE(RunUntilStep("freeBoosterBox", 1), 0.0);
    EXPECT_TRUE(Dims("freeBoosterBox"));
    EXPECT_TRUE(Blocks("freeBoosterBox"));
    EXPECT_TRUE(Box()->InSpotlight(Box()->freeBoosterBoxButton()));
    // Two barriers are checked apart: the tap must not get through to these buttons, and further
    // down the filter must refuse buttons by name.
    EXPECT_FALSE(UiDriver::TryTap("PlayButton"));
    EXPECT_FALSE(UiDriver::TryTap("SettingsButton"));
    const Corvane::TutorialManager& manager = *Corvane::TutorialManager::instance;
    EXPECT_TRUE(manager.IsButtonAllowed("FreeBoosterBoxButton"));
    EXPECT_FALSE(manager.IsButtonAllowed("PlayButton"));
    EXPECT_FALSE(manager.IsButtonAllowed("PlayerAvatar"));
    EXPECT_EQ(Box()->hand()->target(), Box()->freeBoosterBoxButton());

    ASSERT_TRUE(UiDriver::Tap("FreeBoosterBoxButton"));
    ASSERT_NE(Overlay(), nullptr);
    // The dim, the lift and the hand go with the tap.
    EXPECT_FALSE(Dims("freeBoosterBox"));
    EXPECT_FALSE(Blocks("freeBoosterBox"));
    EXPECT_FALSE(Box()->InSpotlight(Box()->freeBoosterBoxButton()));
    // The hand may still be visible as long as it is animating, so a way out still in progress
    // passes; a hand that stands still and visible does not.
    EXPECT_FALSE(Box()->hand()->visible() && !Box()->hand()->animating());
    EXPECT_EQ(Box()->state(), State::STEP_DELAY);
    // The closing delay is 0.25 s; one and a half frames at 60 per second are added, 0.275 s in
    // all, so that rounding to whole frames cannot end the wait too early.
    RunFor(0.25 + 1.5 / 60.0);
    EXPECT_EQ(Box()->state(), State::DONE);
    EXPECT_TRUE(SavedAsCompleted("freeBoosterBox"));
    EXPECT_EQ(StepReports(), (std::vector<std::string>{"Free Booster Box: 00 Free Booster Box"}));
}

struct UnreadyCase {
    const char* name;
    // Either condition alone leaves no rewards pending: a closed gate with the clock online, or an
    // open gate with the clock forced offline.
    bool gateOpen;
    bool offline;
};

class FreeBoosterBoxUnreadyTest : public FreeBoosterBoxTutorialTest,
                                  public ::testing::WithParamInterface<UnreadyCase> {};

TEST_P(FreeBoosterBoxUnreadyTest, NoBoxToOpenCompletesUnseenWithinAFrameOfTheBoxStep) {
    const UnreadyCase& c = GetParam();
    ASSERT_TRUE(BootToMain(BoxReady(c.gateOpen)));
    if (c.offline) Corvane::OnlineTimeManager::instance->SetCheatForceOffline(true);
    ASSERT_FALSE(Corvane::FreeBoosterBoxManager::instance->rewardsPending());
    // The step number already reads 1 while its delay is still running, so the test can catch the
    // sequence before the step shows; the single frame below must then end it.
    ASSERT_TRUE(RunUntil([] { return Box()->currentStep() == 1; }, 3.0));
    ASSERT_EQ(Box()->state(), State::STEP_DELAY);
    Step();
    EXPECT_EQ(Box()->state(), State::DONE);
    EXPECT_TRUE(SavedAsCompleted("freeBoosterBox"));
    // An unseen step must leave no report, although the lesson is saved as completed.
    EXPECT_TRUE(Events("ftueStep").empty());
    EXPECT_TRUE(AllMainButtonsLive());
    if (c.offline) Corvane::OnlineTimeManager::instance->SetCheatForceOffline(false);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FreeBoosterBoxUnreadyTest,
                         ::testing::Values(UnreadyCase{"GateClosed", false, false},
                                           UnreadyCase{"ClockOffline", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeBoosterBoxTutorialTest, ABoxNoLongerReadyOnReturnFromTheBackgroundLeavesTheStepAndFreesTheButtons) {
    ASSERT_TRUE(BootToMain(BoxReady()));
    ASSERT_GE(RunUntilStep("freeBoosterBox", 1), 0.0);
    // The clock synchronises again on return, and this time the time service cannot be reached.
    const std::string host = Engine::BuildSettings::Get(Corvane::OnlineTimeManager::HOST_SETTING);
    runtime().SetPaused(true);
    Step();
    // Changed while the game is paused, so that the synchronisation on resume already works with
    // the new setting.
    Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, "");
    runtime().SetPaused(false);
    ASSERT_TRUE(RunUntilDone("freeBoosterBox", 1.0));
    EXPECT_FALSE(Dims("freeBoosterBox"));
    EXPECT_FALSE(Box()->InSpotlight(Box()->freeBoosterBoxButton()));
    // Leaving the step has to put the button back under the main screen's own node, not only end
    // its highlight.
    EXPECT_EQ(Box()->freeBoosterBoxButton()->parent(), &Main()->node());
    EXPECT_TRUE(AllMainButtonsLive());
    EXPECT_TRUE(SavedAsCompleted("freeBoosterBox"));
    // Nothing of the step answers any more: the box opens as usual once ready again.
    Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, host);
    // The old setting has to be back in place before the retry, which starts a new attempt; the
    // wait then allows up to 5 s for the rewards to become pending.
    Corvane::OnlineTimeManager::instance->Retry();
    ASSERT_TRUE(RunUntil([] { return Corvane::FreeBoosterBoxManager::instance->rewardsPending(); }, 5.0));
    ASSERT_TRUE(UiDriver::Tap("FreeBoosterBoxButton"));
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_EQ(Box()->state(), State::DONE);
}

}  // namespace
}  // namespace TutorialsTest
