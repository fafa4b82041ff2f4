// The basic gameplay lesson when the match does not go its way: an opponent ahead after the first trio,
// every result at the match's end, a lesson completed from outside or by a debug win, and the pile that
// shows no three of a kind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/TutorialButtonFilter.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/UiDriver.h"
#include "tests/tutorials/TutorialGameFixture.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "ui/navigation/ScreenManager.h"

namespace TutorialsTest {
namespace {

using Corvane::BasicGameplayTutorial;
using Corvane::Level;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Corvane::TutorialButtonFilter;
using Lesson = Corvane::BasicGameplayTutorial::Step;
using State = Corvane::TutorialSequence::State;

class BasicGameplayFaultsTest : public TutorialGameFixture {
protected:
    BasicGameplayTutorial* lesson() { return Sequence<BasicGameplayTutorial>("basicGameplay"); }
    bool InStep(Lesson step) {
        return lesson() && lesson()->state() == State::STEP && lesson()->currentStep() == static_cast<int>(step);
    }
    bool RunToStep(Lesson step, double seconds = 20.0) {
        return RunUntil([&] { return InStep(step); }, seconds);
    }
    // A new player's first match up to the three items to collect.
    bool ToCollect() {
        if (!BootPlayer() || !RunToStep(Lesson::WELCOME)) return false;
        RunUntil([&] { return lesson()->timer() >= 0.5f; });
        TestSupport::UiDriver::TapAt({540, 900});
        return RunToStep(Lesson::COLLECT_THREE_ITEMS, 0.5);
    }
    // ... and on through the trio, with the opponent far ahead so that the trio does not win the match.
    bool ToStep(Lesson step) {
        if (!ToCollect()) return false;
        level().player(1)->score = 500;  // below what a debug win gives the player
        for (Corvane::Item* target : lesson()->targets()) Tap(*target);
        return RunToStep(step, 5.0);
    }
};

TEST_F(BasicGameplayFaultsTest, AtTheMatchsEndAWinOrTieCompletesAndAnyOtherResultReArmsTheLesson) {
    struct Case {
        Level::Result result;
        bool completes;
    };
    for (const Case& c : {Case{Level::Result::PLAYER_WON, true}, Case{Level::Result::TIE, true},
                          Case{Level::Result::OPPONENT_WON, false}, Case{Level::Result::PLAYER_QUIT, false},
                          Case{Level::Result::PLAYER_DISCONNECTED, false}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        TearDown();
        SetUp();
        ASSERT_TRUE(ToStep(Lesson::WAITING_FOR_MATCH_END));
        EXPECT_EQ(level().state(), Level::State::TURN);  // the trio did not end the match
        level().stats().result = c.result;
        Level::OnEnded.Raise(level());
        EXPECT_EQ(lesson()->state(), c.completes ? State::DONE : State::WAITING_FOR_ACTIVATION);
        EXPECT_EQ(ProgressGateManager::IsOpen(ProgressGate::MAIN_SCREEN), c.completes);
        EXPECT_EQ(SavedListHas("progressGates", "open", "mainScreen"), c.completes);
        EXPECT_EQ(SavedListHas("tutorials", "completed", "basicGameplay"), c.completes);
        EXPECT_EQ(ProgressGateManager::IsOpen(ProgressGate::ROUND_FEEDBACK), c.completes);
    }
}

// The match keeps its result and a won match's level at once, 2.5 s before its end: a win keeps the lesson
// and the gates it opens in the file with it, while the lesson plays on to the end on screen; a loss or a
// quit keeps nothing of the lesson.
TEST_F(BasicGameplayFaultsTest, TheResultThatCompletesTheLessonIsSavedWithTheResultNotAtTheEnd) {
    struct Case {
        const char* name;
        void (Level::*end)();
        Level::Result result;
        int level;  // the player's level saved with the result
        bool kept;
    };
    for (const Case& c : {Case{"win", &Level::CheatWin, Level::Result::PLAYER_WON, 1, true},
                          Case{"loss", &Level::CheatLose, Level::Result::OPPONENT_WON, 0, false},
                          Case{"quit", &Level::Abort, Level::Result::PLAYER_QUIT, 0, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(ToStep(Lesson::WAITING_FOR_MATCH_END));
        (level().*c.end)();
        ASSERT_EQ(level().stats().result, c.result);
        const std::optional<Corvane::Json> saved = SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["player"]["level"], c.level);
        EXPECT_EQ(SavedListHas("tutorials", "completed", "basicGameplay"), c.kept);
        EXPECT_EQ(SavedListHas("progressGates", "open", "mainScreen"), c.kept);
        EXPECT_TRUE(InStep(Lesson::WAITING_FOR_MATCH_END));  // over on screen only at the end
        ASSERT_TRUE(RunUntil([&] { return lesson()->state() != State::STEP; }, 3.0));
        EXPECT_EQ(lesson()->state(), c.kept ? State::DONE : State::WAITING_FOR_ACTIVATION);
        EXPECT_EQ(SavedListHas("tutorials", "completed", "basicGameplay"), c.kept);
        EXPECT_EQ(SavedListHas("progressGates", "open", "mainScreen"), c.kept);
    }
}

TEST_F(BasicGameplayFaultsTest, ALostLessonRunsAgainInTheNextMatchWithoutItsWelcome) {
    ASSERT_TRUE(ToStep(Lesson::WAITING_FOR_MATCH_END));
    level().CheatLose();
    ASSERT_TRUE(RunUntil([&] { return lesson()->state() == State::WAITING_FOR_ACTIVATION; }, 5.0));
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::MAIN_SCREEN));
    Corvane::Profile::instance().player().SetLevel(0);  // still at the lesson's level
    Corvane::Profile::instance().player().stats().levelsPlayed = 1;
    Corvane::ScreenManager::instance->SetScreen("match", {}, true);
    bool welcomeLasted = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (InStep(Lesson::WELCOME)) welcomeLasted = true;  // a whole frame in the welcome
            return InStep(Lesson::COLLECT_THREE_ITEMS);
        },
        30.0));
    EXPECT_FALSE(welcomeLasted);
    EXPECT_EQ(FtueSteps("Basic Gameplay"),
              (std::vector<std::string>{"main 00 Welcome", "main 01 Collect Three Items", "main 00 Welcome",
                                        "main 01 Collect Three Items"}));
}

TEST_F(BasicGameplayFaultsTest, CompletedFromOutsideWhileCollectingTheMatchPlaysOnNormally) {
    ASSERT_TRUE(ToCollect());
    std::vector<Corvane::Item*> targets = lesson()->targets();
    RunFor(0.5);  // the rest darkened
    tutorials().ForceSequenceComplete("basicGameplay");
    EXPECT_EQ(tutorials().GetSequence("basicGameplay"), nullptr);
    EXPECT_FALSE(TutorialButtonFilter::AnySequenceActive());
    EXPECT_TRUE(TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_TRUE(level().timerTicking);
    for (Corvane::Item* item : PileItems()) {
        EXPECT_TRUE(item->interactable());
        EXPECT_FALSE(Outlined(*item));
        EXPECT_EQ(item->color().a, 0.0f);
    }
    EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::MAIN_SCREEN));
    // The lesson's handlers went with it: the match takes picks and runs its clock.
    const float clock = level().timeRemaining;
    Tap(*targets[0]);
    RunFor(1.0);
    EXPECT_LT(level().timeRemaining, clock);
    EXPECT_NE(targets[0]->state(), Corvane::Item::State::IDLE);
}

TEST_F(BasicGameplayFaultsTest, ADebugWinDuringTheRoundBannerCompletesTheLesson) {
    ASSERT_TRUE(ToStep(Lesson::ROUND_START_FEEDBACK));
    level().CheatWin();
    ASSERT_TRUE(RunUntil([&] { return lesson()->state() == State::DONE; }, 5.0));
    EXPECT_EQ(level().stats().result, Level::Result::PLAYER_WON);
    EXPECT_TRUE(SavedListHas("tutorials", "completed", "basicGameplay"));
}

}  // namespace
}  // namespace TutorialsTest
