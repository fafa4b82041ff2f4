// The basic gameplay lesson in the real game: a new player's first match from the splash, step by step, the
// results that complete it or re-arm it, and the returning player.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/TutorialButtonFilter.h"
#include "hud/RoundFeedback.h"
#include "match/content/ItemManager.h"
#include "match/content/ItemProperties.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/UiDriver.h"
#include "tests/tutorials/TutorialGameFixture.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "ui/navigation/BusyOverlay.h"

namespace TutorialsTest {
namespace {

using Corvane::BasicGameplayTutorial;
using Corvane::Level;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Corvane::TutorialButtonFilter;
using Lesson = Corvane::BasicGameplayTutorial::Step;
using State = Corvane::TutorialSequence::State;

class BasicGameplayTutorialTest : public TutorialGameFixture {
protected:
    BasicGameplayTutorial* lesson() { return Sequence<BasicGameplayTutorial>("basicGameplay"); }
    bool InStep(Lesson step) {
        return lesson() && lesson()->state() == State::STEP && lesson()->currentStep() == static_cast<int>(step);
    }
    bool RunToStep(Lesson step, double seconds = 20.0) {
        return RunUntil([&] { return InStep(step); }, seconds);
    }
    // A tap on the dim, away from the HUD.
    static void TapBackground() { TestSupport::UiDriver::TapAt({540, 900}); }
};

TEST_F(BasicGameplayTutorialTest, ANewPlayersFirstMatchTeachesTheTrioAndItsWinOpensTheMainScreen) {
    ASSERT_TRUE(BootPlayer());
    bool startedChecked = false;
    Engine::Subscription started = Level::OnStarted.Subscribe(nullptr, [&](Level& level) {
        // Right after the level started the lesson holds the match.
        startedChecked = true;
        EXPECT_TRUE(TutorialButtonFilter::AnySequenceActive());
        EXPECT_FALSE(TutorialButtonFilter::IsButtonAllowed("SettingsButton"));
        EXPECT_FALSE(TutorialButtonFilter::IsButtonAllowed("QuitButton"));
        EXPECT_FALSE(level.timerTicking);
        for (const auto& item : level.board()->items()) EXPECT_FALSE(item->interactable());
    });
    ASSERT_TRUE(RunUntil([&] { return CurrentScreen() == "match"; }, 5.0));
    ASSERT_TRUE(RunUntil([&] { return startedChecked; }, 5.0));
    started.Reset();

    ASSERT_TRUE(RunToStep(Lesson::INITIAL, 1.0));
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::ROUND_FEEDBACK));
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::TURN_FEEDBACK));

    // The first turn brings the welcome 0.25 s later, over the dim.
    ASSERT_TRUE(RunUntil([&] { return level().state() == Level::State::TURN; }, 20.0));
    ASSERT_TRUE(RunToStep(Lesson::WELCOME, 0.3));
    EXPECT_FALSE(level().timerTicking);
    RunUntil([&] { return lesson()->timer() >= 0.39f; });
    TapBackground();  // 0.4 s in: too soon
    EXPECT_TRUE(InStep(Lesson::WELCOME));
    RunUntil([&] { return lesson()->timer() >= 0.5f; });
    Corvane::BusyOverlay::instance->Show();
    TapBackground();  // the busy cover takes it
    Corvane::BusyOverlay::instance->Hide();
    EXPECT_TRUE(InStep(Lesson::WELCOME));
    EXPECT_NEAR(lesson()->background()->alpha(), 1.0f, 0.01f);
    TapBackground();
    EXPECT_EQ(lesson()->currentStep(), static_cast<int>(Lesson::COLLECT_THREE_ITEMS));

    ASSERT_TRUE(RunToStep(Lesson::COLLECT_THREE_ITEMS, 0.3));
    std::vector<Corvane::Item*> targets = lesson()->targets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0]->id(), targets[1]->id());
    EXPECT_EQ(targets[0]->id(), targets[2]->id());
    for (std::size_t i = 1; i < targets.size(); ++i)
        EXPECT_GE(targets[i - 1]->transform().position().z, targets[i]->transform().position().z);
    // The kind is the easiest one that shows three items to a finger from above.
    const auto* items = Corvane::ItemManager::instance.get();
    std::map<std::string, int> inSight;
    for (Corvane::Item* item : PileItems())
        if (lesson()->IsSelectable(*item)) inSight[item->id()] += 1;
    for (const auto& [kind, count] : inSight) {
        if (count <= 2) continue;
        EXPECT_LE(items->GetProperties(targets[0]->id())->difficulty, items->GetProperties(kind)->difficulty) << kind;
    }
    RunFor(1.0);
    EXPECT_FALSE(level().timerTicking);
    EXPECT_NEAR(lesson()->darkening(), 1.0f, 0.01f);
    for (Corvane::Item* item : PileItems()) {
        const bool target = std::find(targets.begin(), targets.end(), item) != targets.end();
        EXPECT_EQ(item->interactable(), target);
        EXPECT_EQ(Outlined(*item), target);
        EXPECT_NEAR(item->color().a, target ? 0.0f : 0.35f, 0.01f);
    }
    EXPECT_EQ(lesson()->hand()->target(), &targets[0]->node());
    EXPECT_EQ(tutorials().IsButtonAllowed("SettingsButton"), false);

    // Pick them out of order: the hand goes to the remaining one nearest the top of the screen.
    Tap(*targets[1]);
    EXPECT_EQ(lesson()->hand()->target(), &targets[0]->node());
    Tap(*targets[0]);
    EXPECT_EQ(lesson()->hand()->target(), &targets[2]->node());
    bool matched = false;
    Engine::Subscription onMatch = Level::OnMatch.Subscribe(
        nullptr, [&](Level&, const std::vector<Corvane::Item*>&, int, bool) { matched = true; });
    Tap(*targets[2]);
    EXPECT_EQ(lesson()->hand()->target(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return matched; }, 3.0));
    onMatch.Reset();

    // 0.5 s after the trio the round banner plays although its gate was shut when the match began.
    RunFor(0.45);
    EXPECT_EQ(lesson()->state(), State::STEP_DELAY);
    ASSERT_TRUE(RunToStep(Lesson::ROUND_START_FEEDBACK, 0.1));
    Step();
    auto* banner =
        TestSupport::Game::Find<Corvane::RoundFeedback>()->node().GetComponentInChildren<Engine::Animator>(true);
    EXPECT_TRUE(banner->GetCurrentAnimatorStateInfo(0).IsName("RoundFeedbackPlayer"));
    EXPECT_FALSE(level().timerTicking);

    // 1.5 s later the match is the player's: clock, buttons and every item.
    ASSERT_TRUE(
        RunUntil([&] { return lesson()->currentStep() == static_cast<int>(Lesson::WAITING_FOR_MATCH_END); }, 1.8));
    EXPECT_TRUE(level().timerTicking);
    EXPECT_TRUE(TutorialButtonFilter::IsButtonAllowed("SettingsButton"));
    EXPECT_FALSE(TutorialButtonFilter::AnySequenceActive());
    RunFor(0.3);
    for (Corvane::Item* item : PileItems()) EXPECT_TRUE(item->interactable());

    // The first trio won the first match: the lesson is done and the main screen open, in the file too.
    ASSERT_TRUE(RunUntil([&] { return lesson()->state() == State::DONE; }, 10.0));
    EXPECT_EQ(level().stats().result, Level::Result::PLAYER_WON);
    EXPECT_TRUE(SavedListHas("tutorials", "completed", "basicGameplay"));
    EXPECT_TRUE(SavedListHas("progressGates", "open", "mainScreen"));
    EXPECT_EQ(FtueSteps("Basic Gameplay"),
              (std::vector<std::string>{"main 00 Welcome", "main 01 Collect Three Items"}));
}

}  // namespace
}  // namespace TutorialsTest
