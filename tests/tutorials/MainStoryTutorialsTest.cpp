// The story tutorials of the main screen on the booted game: when each starts, how it waits for the screen
// to settle, what it reports, and its play-button step with the popup pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/ProgressGateManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/tutorials/ScreenTutorialsFixture.h"
#include "tutorials/TutorialBackground.h"
#include "ui/navigation/PopupManager.h"

namespace TutorialsTest {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Boots the main screen at a chosen level and follows the story sequences through activation, the
// wait for the screen to go idle, the speeches and the play-button step. The trigger tests compare
// levels, the settle tests time the first step, and the run tests tap through to the play step,
// then press play or open the settings. The last tests cover the gates opened by friendIntro and
// the dim held between two speeches. Step 0 is INITIAL, and a step's number can be current while
// the state is still STEP_DELAY, so InStep and currentStep() are not interchangeable.
class MainStoryTest : public ScreenTutorialsFixture {};

// ---- screen trigger ------------------------------------------------------------------------------------------

struct TriggerCase {
    const char* name;
    const char* sequence;
    int level;
    // Whether the sequence is expected to leave WAITING_FOR_ACTIVATION at this level.
    bool starts;
};

class MainStoryTriggerTest : public MainStoryTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(MainStoryTriggerTest, TheMainScreenStartsASequenceOnlyAtItsOwnLevel) {
    const TriggerCase& c = GetParam();
    ASSERT_TRUE(BootToMain(AtLevel(c.level)));
    // The sequence must exist even at a level that does not start it, because its state is read
    // below.
    ASSERT_NE(Sequence(c.sequence), nullptr);
    // Well past the 0.25 s activation delay and the longest settle time of 0.75 s, so a sequence
    // still waiting afterwards was not triggered.
    RunFor(2.0);
    EXPECT_EQ(Sequence(c.sequence)->state() != State::WAITING_FOR_ACTIVATION, c.starts);
    // A sequence passed over must stay open and not be marked as done, and one just started still
    // waits for the player.
    EXPECT_FALSE(SavedAsCompleted(c.sequence));
}

// Neighbouring levels show that the match is exact and not a minimum: friendIntro starts at 1, but
// neither at 0 nor at 2.
INSTANTIATE_TEST_SUITE_P(Levels, MainStoryTriggerTest,
                         ::testing::Values(TriggerCase{"FriendIntroAt1", "friendIntro", 1, true},
                                           TriggerCase{"FriendIntroNotAt2", "friendIntro", 2, false},
                                           TriggerCase{"FriendIntroNotAt0", "friendIntro", 0, false},
                                           TriggerCase{"FinalMatchAt7", "finalMatch", 7, true},
                                           TriggerCase{"FinalMatchNotAt8", "finalMatch", 8, false},
                                           TriggerCase{"PartingWordsAt8", "partingWords", 8, true},
                                           TriggerCase{"PartingWordsNotAt7", "partingWords", 7, false},
                                           TriggerCase{"BoosterUnlockedAt2", "boosterUnlocked", 2, true},
                                           TriggerCase{"NicknameAt4", "nicknameSelection", 4, true},
                                           TriggerCase{"NicknameNotAt5", "nicknameSelection", 5, false},
                                           TriggerCase{"AvatarAt5", "avatarSelection", 5, true},
                                           TriggerCase{"AvatarNotAt4", "avatarSelection", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- settling wait -------------------------------------------------------------------------------------------

struct SettleCase {
    const char* name;
    const char* sequence;
    int level;
    int firstStep;  // the step after INITIAL
    double settle;  // seconds from the screen's idle to that step
};

class MainStorySettleTest : public MainStoryTest, public ::testing::WithParamInterface<SettleCase> {};

// Trophies won since the last visit keep the screen filling its bar well past the activation delay.
TEST_P(MainStorySettleTest, WhileTheScreenAnimatesItIsNotBlockedAndInitialShowsThenTheFirstStepFollowsTheIdle) {
    const SettleCase& c = GetParam();
    // The pending trophies are part of the profile setup, so the bar is already filling when the
    // sequence activates; without them the screen would go idle too soon for INITIAL to show.
    ASSERT_TRUE(BootToMain(AtLevel(c.level, [](Corvane::Profile& p) { p.trophyProgress().SetPending(5); })));
    ASSERT_TRUE(Main()->animating());
    ASSERT_EQ(Sequence(c.sequence)->state(), State::STEP_DELAY);  // activated as the screen showed
    // The sequence is active, yet the player must still be able to use the screen while it
    // animates.
    EXPECT_FALSE(Blocks(c.sequence));

    // At 0.2 s the 0.25 s delay is still running with step 0 current; the next wait has another
    // 0.2 s in which to see it end.
    RunFor(0.2);
    EXPECT_EQ(Sequence(c.sequence)->currentStep(), 0);
    EXPECT_FALSE(Blocks(c.sequence));
    const double untilInitial = RunUntilStep(c.sequence, 0, 0.2);
    ASSERT_GE(untilInitial, 0.0) << "INITIAL did not show 0.25 s in";
    // Guards the case itself: had the bar already finished, the time from idle measured below
    // would start too late.
    ASSERT_TRUE(Main()->animating()) << "the bar must still fill for this case";
    EXPECT_FALSE(Blocks(c.sequence));

    ASSERT_TRUE(RunUntil([] { return !Main()->animating(); }, 5.0));
    const double untilFirst = RunUntilStep(c.sequence, c.firstStep, 3.0);
    // Timed from the first idle frame, with a tolerance of 2.5 frames at 60 per second: for a
    // settle of 0.75 s, about 0.708 to 0.792 s passes.
    EXPECT_NEAR(untilFirst, c.settle, 2.5 / 60.0);
    EXPECT_TRUE(Blocks(c.sequence));
}

TEST_P(MainStorySettleTest, AScreenIdleBeforeTheDelayEndsNeverShowsInitial) {
    const SettleCase& c = GetParam();
    ASSERT_TRUE(BootToMain(AtLevel(c.level)));
    bool initialShown = false;
    // The frame length comes from the running game's options, so that elapsed grows by the same
    // time as each Step().
    const double frame = runtime().options().frameTime;
    double elapsed = frame;  // the frame BootToMain stepped
    // Stepped by hand because INITIAL has to be looked for in each frame before the first step.
    // The 3 s limit ends the loop if that step does not come, and the assertion after it then
    // fails.
    while (!InStep(c.sequence, c.firstStep) && elapsed < 3.0) {
        initialShown = initialShown || InStep(c.sequence, 0);
        Step();
        elapsed += frame;
    }
    EXPECT_FALSE(initialShown);
    ASSERT_TRUE(InStep(c.sequence, c.firstStep));
    // The screen settles within a few frames of its showing; the settle delay runs from there.
    EXPECT_GE(elapsed, c.settle);
    // At 60 frames per second the six spare frames are 0.1 s, so a settle of 0.25 s has to end by
    // 0.35 s.
    EXPECT_LE(elapsed, c.settle + 6 * frame);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MainStorySettleTest,
                         ::testing::Values(SettleCase{"FriendIntro", "friendIntro", 1, 1, 0.75},
                                           SettleCase{"FinalMatch", "finalMatch", 7, 1, 0.25},
                                           SettleCase{"PartingWords", "partingWords", 8, 1, 0.25},
                                           SettleCase{"Nickname", "nicknameSelection", 4, 1, 0.25},
                                           SettleCase{"Avatar", "avatarSelection", 5, 1, 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- step report name, play-button step ----------------------------------------------------------------------

struct RunCase {
    const char* name;
    const char* sequence;
    int level;
    int playStep;
    // The expected reports in order, numbered from 00 at step 1. INITIAL leaves none, so play step
    // 3 is reported as 02.
    std::vector<std::string> reports;
};

class MainStoryRunTest : public MainStoryTest, public ::testing::WithParamInterface<RunCase> {
protected:
    // Taps through every speech until the play step shows.
    void TapToPlayStep() {
        const RunCase& c = GetParam();
        // Ten rounds are more than the longest sequence here needs, so a tap that leads nowhere
        // ends in a failed assertion and not in an endless loop.
        for (int guard = 0; guard < 10 && !InStep(c.sequence, c.playStep); ++guard) {
            const int step = Sequence(c.sequence)->currentStep();
            // From INITIAL the target is the first speech, otherwise the step already current,
            // whose delay may still be running. For partingWords the rounds wait for steps 1 and
            // 2, and the second tap leads to 3.
            ASSERT_GE(RunUntilStep(c.sequence, step == 0 ? 1 : step), 0.0);
            // The play step must not receive the background tap meant for a speech.
            if (InStep(c.sequence, c.playStep)) break;
            RunFor(0.5);
            TapBackground();
            // The result is not checked here: if the next step does not show within 1 s, the
            // following round's wait or the final assertion reports it.
            RunUntil([&] { return Sequence(c.sequence)->state() == State::STEP; }, 1.0);
        }
        ASSERT_TRUE(InStep(c.sequence, c.playStep));
    }
};

TEST_P(MainStoryRunTest, TapsLeadToThePlayStepWhereOnlyPlayAndSettingsActAndPlayCompletes) {
    const RunCase& c = GetParam();
    ASSERT_TRUE(BootToMain(AtLevel(c.level)));
    TapToPlayStep();
    EXPECT_FALSE(Dims(c.sequence));
    EXPECT_FALSE(Blocks(c.sequence));
    EXPECT_TRUE(Main()->playButtonEffect());
    // Gives the visuals of the step time to come in before they are checked.
    RunFor(0.3);
    EXPECT_TRUE(StepVisualsShown(c.sequence));

    // Everything else on the screen is refused by the filter while the sequence runs.
    for (const char* refused : {"BonusFTUEButton", "DailyTasksContainer", "PlayerAvatar"})
        EXPECT_FALSE(Corvane::TutorialManager::instance->IsButtonAllowed(refused)) << refused;
    // The tap itself is delivered, so the refusal shows in its lack of effect: the player stays on
    // the main screen.
    ASSERT_TRUE(UiDriver::Tap("PlayerAvatar"));
    EXPECT_EQ(CurrentScreen(), "main");

    ASSERT_TRUE(UiDriver::Tap("PlayButton"));
    // Completion is saved only once the closing delay has ended, so the state and the save are
    // checked on both sides of it.
    EXPECT_EQ(Sequence(c.sequence)->state(), State::STEP_DELAY);
    EXPECT_FALSE(SavedAsCompleted(c.sequence));
    RunFor(0.25 + 1.5 / 60.0);
    EXPECT_EQ(Sequence(c.sequence)->state(), State::DONE);
    EXPECT_TRUE(SavedAsCompleted(c.sequence));
    EXPECT_EQ(StepReports(), c.reports);
}

TEST_P(MainStoryRunTest, SettingsHidesThePlayStepUntilItsPopupClosesWithoutMovingOn) {
    const RunCase& c = GetParam();
    ASSERT_TRUE(BootToMain(AtLevel(c.level)));
    TapToPlayStep();
    RunFor(0.3);
    ASSERT_TRUE(StepVisualsShown(c.sequence));

    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    ASSERT_EQ(CurrentPopup(), "settings");
    // The popup pauses the step without leaving it: the visuals go, but InStep stays true for the
    // same number.
    RunFor(0.5);
    EXPECT_FALSE(StepVisualsShown(c.sequence));
    EXPECT_TRUE(InStep(c.sequence, c.playStep));

    ASSERT_TRUE(UiDriver::Tap("settings/Window/CloseButton"));
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_TRUE(StepVisualsShown(c.sequence));
    EXPECT_TRUE(InStep(c.sequence, c.playStep));
    EXPECT_FALSE(SavedAsCompleted(c.sequence));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MainStoryRunTest,
    ::testing::Values(
        RunCase{
            "FriendIntro", "friendIntro", 1, 2, {"Friend Intro: 00 Friend Intro", "Friend Intro: 01 Click On Play"}},
        RunCase{
            "FinalMatch", "finalMatch", 7, 2, {"Final Match: 00 Final Match Intro", "Final Match: 01 Click On Play"}},
        RunCase{
            "PartingWords",
            "partingWords",
            8,
            3,
            {"Parting Words: 00 Agent Speech", "Parting Words: 01 Friend Speech", "Parting Words: 02 Click On Play"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what each story sequence does of its own ----------------------------------------------------------------

TEST_F(MainStoryTest, AFriendIntroTapWithinHalfASecondIsIgnoredAndItsPlayStepOpensTheMatchFeatures) {
    ASSERT_TRUE(BootToMain(AtLevel(1)));
    ASSERT_GE(RunUntilStep("friendIntro", 1), 0.0);
    EXPECT_TRUE(Dims("friendIntro"));
    // After 0.4 s the tap is just too early; 0.2 s more bring the speech past the half second, and
    // the same tap then counts.
    RunFor(0.4);
    TapBackground();
    EXPECT_TRUE(InStep("friendIntro", 1));

    RunFor(0.2);
    ASSERT_FALSE(ProgressGateManager::IsOpen(ProgressGate::MATCH_START_UI));
    // Attached before the tap, since the gates open as the step changes and earlier events would
    // be missed. The order is checked too: MATCH_START_UI, then COMBO.
    TestSupport::EventRecorder gates;
    gates.Record("gate", ProgressGateManager::OnProgressGateChanged,
                 [](ProgressGate gate) { return std::string(Corvane::EnumName(gate)); });
    TapBackground();
    ASSERT_TRUE(InStep("friendIntro", 2));  // at once: no delay after the speech
    EXPECT_EQ(gates.Take(), (std::vector<std::string>{"gate(MATCH_START_UI)", "gate(COMBO)"}));
}

TEST_F(MainStoryTest, FriendIntroCompletedFromOutsideStillOpensTheMatchFeatures) {
    // The sequence does not start at level 0, so the gates found open below come from the forced
    // completion and not from its play step.
    ASSERT_TRUE(BootToMain(AtLevel(0)));
    ASSERT_FALSE(ProgressGateManager::IsOpen(ProgressGate::COMBO));
    Corvane::TutorialManager::instance->ForceSequenceComplete("friendIntro");
    EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::MATCH_START_UI));
    EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::COMBO));
    EXPECT_TRUE(SavedAsCompleted("friendIntro"));
}

TEST_F(MainStoryTest, PartingWordsKeepsTheDimFromTheFirstSpeechIntoTheSecond) {
    ASSERT_TRUE(BootToMain(AtLevel(8)));
    ASSERT_GE(RunUntilStep("partingWords", 1), 0.0);
    RunFor(0.5);
    TapBackground();
    // The dim must hold through the delay between the speeches as well as during them, or the
    // screen would brighten for a moment.
    ASSERT_EQ(Sequence("partingWords")->state(), State::STEP_DELAY);
    EXPECT_TRUE(Dims("partingWords"));
    // The tap's own frames (down, up) are part of the delay.
    const double untilSecond = RunUntilStep("partingWords", 2);
    // The lower bound is under 0.25 s because the two frames of the tap, about 0.033 s at 60 per
    // second, have already run and leave about 0.217 s.
    EXPECT_GE(untilSecond, 0.2);
    EXPECT_LE(untilSecond, 0.25 + 1.5 / 60.0);
    EXPECT_TRUE(Dims("partingWords"));
    // The play button's effect belongs to step 3 and must not start during the second speech.
    EXPECT_FALSE(Main()->playButtonEffect());
}

}  // namespace
}  // namespace TutorialsTest
