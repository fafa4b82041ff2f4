// The combo and boosters lessons in the real game: each at its own player level, with its steps, taps,
// clock and items, and the booster fired from the lifted top bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/TutorialButtonFilter.h"
#include "match/BonusItems.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/UiDriver.h"
#include "tests/tutorials/TutorialGameFixture.h"
#include "tutorials/BoostersTutorial.h"
#include "tutorials/ComboTutorial.h"

namespace TutorialsTest {
namespace {

using Corvane::BoostersTutorial;
using Corvane::ComboTutorial;
using Corvane::Level;
using Corvane::TutorialButtonFilter;
using State = Corvane::TutorialSequence::State;

// Both lessons are driven the same way. A test boots into a match, waits for a step by polling
// InStep, checks what the lesson holds (clock, items, spotlight, gates), then leaves the step by a
// tap or by firing the booster. The checks read the live lesson, so they must run while the
// expected step is still up.
class MatchLessonsTest : public TutorialGameFixture {
protected:
    // A player at `level` with a booster in stock, past the first match, in a match on the screen.
    bool BootIntoMatchAt(int playerLevel, Corvane::BoosterType booster = Corvane::BoosterType::LIGHTNING_STORM) {
        // The profile edits below need the booted game, and they come before the wait so that they
        // are in place when the match loads.
        if (!BootPlayer(playerLevel, 3)) return false;
        Corvane::Profile::instance().tutorials().Complete("basicGameplay");
        Corvane::Profile::instance().boosters().Add(booster, 2);
        Corvane::Profile::instance().boosters().SetSelected(booster);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, true);
        // The screen is tested first, so match() is only used once "match" is current; the level
        // may still be loading at that point.
        return RunUntil([&] { return CurrentScreen() == "match" && match()->level()->loaded(); }, 5.0);
    }
    bool InStep(Corvane::TutorialSequence* lesson, int step) {
        // A null lesson counts as not in the step, so this can be polled before the sequence
        // exists.
        return lesson && lesson->state() == State::STEP && lesson->currentStep() == step;
    }
    static void TapBackground() { TestSupport::UiDriver::TapAt({540, 1100}); }
    // Taps the background once the current step has been up half a second; whether it moved on.
    bool TapThrough(Corvane::TutorialSequence* lesson) {
        // Taken before any tap, because the result is measured against it: entered at step 1, a
        // passing call ends at 2. The index moves on with the tap itself, while the next step may
        // still be in its delay, which is why callers wait with InStep afterwards.
        const int step = lesson->currentStep();
        RunUntil([&] { return lesson->timer() >= 0.39f; });
        TapBackground();  // too soon
        // Without this check a lesson that took the early tap and ignored the later one would also
        // end at step + 1 and pass.
        if (lesson->currentStep() != step) return false;
        RunUntil([&] { return lesson->timer() >= 0.5f; });
        TapBackground();
        return lesson->currentStep() == step + 1;
    }
};

TEST_F(MatchLessonsTest, EachLessonRunsAtItsOwnLevelOnly) {
    struct Case {
        int level;
        const char* runs;
        const char* waits;
    };
    for (const Case& c : {Case{1, "combo", "boosters"}, Case{2, "boosters", "combo"}}) {
        SCOPED_TRACE(c.level);
        // The framework has already run SetUp once for this test, so each pass closes that game
        // and starts a new one. The second level then begins with nothing left over from the
        // first, and the framework's own TearDown closes the last game.
        TearDown();
        SetUp();
        ASSERT_TRUE(BootIntoMatchAt(c.level));
        RunFor(0.5);
        EXPECT_TRUE(tutorials().GetSequence(c.runs)->active());
        EXPECT_EQ(tutorials().GetSequence(c.waits)->state(), State::WAITING_FOR_ACTIVATION);
        EXPECT_FALSE(TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    }
}

TEST_F(MatchLessonsTest, TheComboLessonStopsTheClockAtTheFirstTurnAndIsTappedThrough) {
    ASSERT_TRUE(BootIntoMatchAt(1));
    ComboTutorial* lesson = Sequence<ComboTutorial>("combo");
    using Lesson = ComboTutorial::Step;
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::INITIAL)); }, 1.0));
    EXPECT_TRUE(level().timerTicking);  // the clock runs until the first turn
    for (const auto& item : level().board()->items()) EXPECT_FALSE(item->interactable());

    // Both nodes are looked up before the lesson lifts them. A lifted node sits under another
    // parent, where a path such as "BottomBar/Combo" may no longer lead to it, while the pointer
    // still does.
    Engine::Node* topBar = match()->node().FindInSubtree("TopBar");
    Engine::Node* comboMeter = match()->node().FindInSubtree("BottomBar/Combo");
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::TURN_TIMER)); }, 20.0));
    EXPECT_FALSE(level().timerTicking);
    EXPECT_EQ(level().state(), Level::State::TURN);
    // Read after the clock has stopped, so it can be compared exactly once both taps are done.
    const float clock = level().timeRemaining;
    EXPECT_TRUE(lesson->InSpotlight(topBar));
    ASSERT_TRUE(TapThrough(lesson));

    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::COMBO)); }, 0.3));
    // Switches one item on behind the lesson's back; a lesson that disabled the pile only once, on
    // entering, would leave it on after this frame.
    level().board()->items().front()->SetInteractable(true);
    Step();
    EXPECT_FALSE(level().board()->items().front()->interactable());  // held unpickable every frame
    EXPECT_TRUE(lesson->InSpotlight(comboMeter));
    EXPECT_FALSE(lesson->InSpotlight(topBar));
    EXPECT_FALSE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::ROUND_FEEDBACK));
    ASSERT_TRUE(TapThrough(lesson));

    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::ROUND_START_FEEDBACK)); }, 0.3));
    // The gate was still closed in the COMBO step, so entering this step is what opens it. The
    // items are given back here too, while the clock stays stopped until the lesson is over.
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::ROUND_FEEDBACK));
    for (const auto& item : level().board()->items()) EXPECT_TRUE(item->interactable());
    EXPECT_FALSE(level().timerTicking);
    EXPECT_FLOAT_EQ(level().timeRemaining, clock);
    // This step ends by itself; no tap is sent.
    ASSERT_TRUE(RunUntil([&] { return lesson->state() == State::DONE; }, 2.0));
    EXPECT_TRUE(RunUntil([&] { return level().timerTicking; }, 2.0));  // after the input-restored scan
    // Lifted nodes must return to the parents they came from, or the match would go on with a HUD
    // that is taken apart.
    EXPECT_EQ(topBar->parent()->name(), "MatchHud");
    EXPECT_EQ(comboMeter->parent()->name(), "BottomBar");
    EXPECT_TRUE(TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_TRUE(SavedListHas("tutorials", "completed", "combo"));
    // INITIAL and ROUND_START_FEEDBACK send no report, so the numbering starts at 00 with the
    // second step.
    EXPECT_EQ(FtueSteps("Combo"), (std::vector<std::string>{"main 00 Turn Timer", "main 01 Combo"}));
}

// Each test of this class runs once per booster type in the list below, with GetParam() giving the
// type to stock and select.
class BoosterLessonTest : public MatchLessonsTest, public ::testing::WithParamInterface<Corvane::BoosterType> {};

// The wand works only on items that can be picked: the pile is let go while it is fired.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterLessonTest,
                         ::testing::Values(Corvane::BoosterType::LIGHTNING_STORM, Corvane::BoosterType::MAGIC_WAND));

TEST_P(BoosterLessonTest, TheBoostersLessonChargesTheBoosterAndWaitsForItToBeFired) {
    ASSERT_TRUE(BootIntoMatchAt(2, GetParam()));
    BoostersTutorial* lesson = Sequence<BoostersTutorial>("boosters");
    using Lesson = BoostersTutorial::Step;
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::INITIAL)); }, 1.0));
    // The lesson swaps the strategy from its first step on and must put RANDOM back when it is
    // done.
    EXPECT_EQ(level().bonusItems()->selectionStrategy(), Corvane::BonusItems::SelectionStrategy::EASIEST);

    Engine::Node* bonusRow = match()->node().FindInSubtree("TopBar/Bonus/Items");
    ASSERT_NE(bonusRow, nullptr);
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::ACTIVATE_BOOSTER)); }, 20.0));
    Corvane::Booster& booster = *level().player(0)->booster;
    // The test has made no pick that could fill the booster, so a full charge here comes from the
    // lesson.
    EXPECT_EQ(booster.current, booster.total());
    EXPECT_FALSE(level().timerTicking);
    // Longer than the half second after which TapThrough expects a tap to count, so the refusal
    // below is not just a tap made too soon.
    RunFor(0.6);
    TapBackground();  // the dim takes a tap elsewhere, and nothing happens
    EXPECT_TRUE(InStep(lesson, static_cast<int>(Lesson::ACTIVATE_BOOSTER)));
    ASSERT_TRUE(RunUntil([&] { return TestSupport::UiDriver::IsShown("Player0/Booster/ButtonActive"); }, 2.0));
    ASSERT_TRUE(TestSupport::UiDriver::Tap("Player0/Booster/ButtonActive"));
    EXPECT_EQ(lesson->state(), State::STEP_DELAY);
    // Brackets the delay after firing: still waiting at 2.9 seconds, and the next step up within
    // 0.2 more, so about three seconds in all. The clock has to stay stopped throughout.
    RunFor(2.9);
    EXPECT_EQ(lesson->state(), State::STEP_DELAY);
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(Lesson::BONUS_ITEMS)); }, 0.2));
    EXPECT_FALSE(level().timerTicking);
    EXPECT_TRUE(lesson->InSpotlight(bonusRow));
    ASSERT_TRUE(TapThrough(lesson));
    ASSERT_TRUE(RunUntil([&] { return lesson->state() == State::DONE; }, 1.0));
    EXPECT_EQ(level().bonusItems()->selectionStrategy(), Corvane::BonusItems::SelectionStrategy::RANDOM);
    EXPECT_TRUE(RunUntil([&] { return level().timerTicking; }, 2.0));
    for (const auto& item : level().board()->items()) EXPECT_TRUE(item->interactable());
    EXPECT_EQ(FtueSteps("Boosters"), (std::vector<std::string>{"main 00 Activate Booster", "main 01 Bonus Items"}));
}

TEST_F(MatchLessonsTest, WithoutABoosterTheBoostersLessonGoesStraightToTheBonusGoals) {
    // Boots by hand because BootIntoMatchAt would stock and select a booster, and this case needs
    // a player without one.
    ASSERT_TRUE(BootPlayer(2, 3));
    Corvane::Profile::instance().tutorials().Complete("basicGameplay");
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match" && match()->level()->loaded(); }, 5.0));
    ASSERT_EQ(level().player(0)->booster, nullptr);
    BoostersTutorial* lesson = Sequence<BoostersTutorial>("boosters");
    ASSERT_TRUE(RunUntil([&] { return InStep(lesson, static_cast<int>(BoostersTutorial::Step::BONUS_ITEMS)); }, 20.0));
    // Also shows that ACTIVATE_BOOSTER was skipped and not merely passed quickly: it left no
    // report, and the bonus step is numbered 00 here but 01 when a booster is fired first.
    EXPECT_EQ(FtueSteps("Boosters"), (std::vector<std::string>{"main 00 Bonus Items"}));
    ASSERT_TRUE(TapThrough(lesson));
    ASSERT_TRUE(RunUntil([&] { return lesson->state() == State::DONE; }, 1.0));
}

}  // namespace
}  // namespace TutorialsTest
