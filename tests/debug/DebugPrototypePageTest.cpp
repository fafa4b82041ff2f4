// The in-match tuning page, opened by a double tap on the scoreboard of a running match, and the AI
// simulation page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AIParametersManager.h"
#include "ai/AISimulationManager.h"
#include "debug/DebugAISimulationPopup.h"
#include "debug/DebugPrototypePopup.h"
#include "debug/DebugToggleGroupControl.h"
#include "debug/DebugValueControl.h"
#include "foundation/Config.h"
#include "foundation/TextFormat.h"
#include "foundation/TutorialSequences.h"
#include "match/Combo.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"
#include "tests/debug/DebugPagesFixture.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "ui/navigation/ScreenManager.h"

namespace DebugTest {
namespace {

using Corvane::Config;
using Corvane::Level;
using Corvane::Profile;
using TestSupport::UiDriver;

class DebugPrototypePageTest : public DebugPagesFixture {
protected:
    // A player at level 3 in a running match (its turn clock going), the debug lock open.
    bool BootIntoMatch() {
        // Returns true only once a turn is really counting down, so a caller may use level()
        // straight away. On a timeout it reports a failure and returns false, which ends the test
        // at the caller's ASSERT.
        if (!BootUnlocked()) return false;
        // Past the first lessons: no tutorial covers the match.
        Corvane::TutorialSequences::CompleteMainSequences();
        Profile::instance().player().SetLevel(3);
        Corvane::ScreenManager::instance->SetScreen("match", Corvane::Params(), true);
        // Steps frame by frame, up to 1800 frames, instead of waiting for a fixed time, because
        // the screen has to appear, settle and load its level first.
        for (int i = 0; i < 1800; ++i) {
            Corvane::MatchScreen* screen = MatchScreen();
            // The pointers are tested before they are used, since neither the screen nor its level
            // need exist in the early frames. The last condition, less time left than the full
            // turn, tells a running clock from one that has only been set.
            if (screen && screen->state() == Corvane::MatchScreen::State::IDLE && screen->level() &&
                screen->level()->state() == Level::State::TURN &&
                screen->level()->timeRemaining < screen->level()->turnDuration)
                return true;
            Step();
        }
        ADD_FAILURE() << "no turn of a running match";
        return false;
    }
    static Corvane::MatchScreen* MatchScreen() { return TestSupport::Game::Find<Corvane::MatchScreen>(); }
    // Follows both pointers without a test, so it is valid only after BootIntoMatch has returned
    // true.
    static Level& level() { return *MatchScreen()->level(); }
    // The double tap on the scoreboard opens the page over the paused level.
    bool OpenByDoubleTap() {
        // The popup name alone does not prove much, because other pages are shown in "debugEntry"
        // too; the cast checks that the content is the tuning page. Shown() comes before it so
        // that no content is asked of a missing container.
        if (!UiDriver::DoubleTap("Scoreboard")) return false;
        RunFor(1.0);
        return CurrentPopup() == "debugEntry" && Shown() &&
               dynamic_cast<Corvane::DebugPrototypePopup*>(Shown()->content());
    }
};

TEST_F(DebugPrototypePageTest, ADoubleTapPausesTheLevelUnderTheFortyTwoRows) {
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_TRUE(OpenByDoubleTap());
    EXPECT_TRUE(level().paused());
    // The order is part of the check. "Charge Req." stands twice because RowTitles skips the
    // headers between the groups, so a title alone does not always name one row.
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Restart Level",
                                                     "Rounds",
                                                     "Turn Duration",
                                                     "Penalty",
                                                     "Item Time+",
                                                     "Board Time+",
                                                     "Shuffle",
                                                     "Replace Collected Items",
                                                     "Bonus Enabled",
                                                     "Collect Time+",
                                                     "Clear Time+",
                                                     "Reload On New Turn",
                                                     "Reload When Items Cleared",
                                                     "Reload When Board Cleared",
                                                     "Items",
                                                     "Scale",
                                                     "Enabled",
                                                     "Reset on Empty",
                                                     "Reset on Collector Full",
                                                     "Fill Rate",
                                                     "Empty Time",
                                                     "Maximum",
                                                     "Fan Force",
                                                     "Auto Trigger",
                                                     "Item Charge",
                                                     "Bonus Charge",
                                                     "Charge Req.",
                                                     "Destroys",
                                                     "Charge Req.",
                                                     "Converts",
                                                     "Restore Items",
                                                     "Difficulty",
                                                     "Base Difficulty",
                                                     "Speed",
                                                     "Dynamic Level Difficulty",
                                                     "Dynamic Turn Difficulty",
                                                     "Discrete Selection Time",
                                                     "Thinking Indicator",
                                                     "Show Pointer",
                                                     "Show Debug Info",
                                                     "Reset Configuration",
                                                     "Reset Profile"}));
    // Closing the page by the key has to undo the pause, or the match would stay frozen behind it.
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(0.5);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(level().paused());
}

TEST_F(DebugPrototypePageTest, ANewTurnDurationWaitsForTheNextTurn) {
    ASSERT_TRUE(BootIntoMatch());
    const float running = level().turnDuration;
    // If the match already ran with 35, the last check would pass without the new value having
    // been taken over.
    ASSERT_NE(running, 35.0f);
    ASSERT_TRUE(OpenByDoubleTap());
    ASSERT_TRUE(Enter("Turn Duration", "35"));
    // The configuration takes the value at once, while the level keeps the duration it copied for
    // its running turn.
    EXPECT_EQ(Config::instance().GetValue<float>("game.level.turnDuration", 0.0f), 35.0f);
    ASSERT_TRUE(UiDriver::Key("Escape"));
    RunFor(0.5);
    EXPECT_EQ(level().turnDuration, running);  // the running turn keeps its clock
    const int seat = level().currentPlayerIndex;
    // Emptying the clock ends the turn without playing it out. The loop then waits for both a
    // different seat and the state TURN, as the seat by itself does not say that the next turn has
    // begun; after 900 frames it gives up.
    level().timeRemaining = 0.0f;
    for (int i = 0; i < 900 && !(level().currentPlayerIndex != seat && level().state() == Level::State::TURN); ++i)
        Step();
    ASSERT_NE(level().currentPlayerIndex, seat);
    EXPECT_EQ(level().turnDuration, 35.0f);
}

TEST_F(DebugPrototypePageTest, AHigherMaximumLetsTheMultiplierPassTheOldTopAtOnce) {
    ASSERT_TRUE(BootIntoMatch());
    Corvane::Combo& combo = *TestSupport::Game::Find<Corvane::Combo>();
    const int top = Corvane::Combo::maximumMultiplier();
    // The typed 15 has to lie above the old top, otherwise there is no range between them for the
    // multiplier to climb into.
    ASSERT_LT(top, 15);
    ASSERT_TRUE(OpenByDoubleTap());
    ASSERT_TRUE(Enter("Maximum", "15"));
    ASSERT_TRUE(UiDriver::Key("Escape"));  // back to the running match
    RunFor(0.5);
    // Starting right at the old top means that any further step upwards already passes it, so the
    // test needs no long climb.
    combo.SetActive(true);
    combo.SetTrackMatches(true);
    combo.SetMultiplier(top);
    // One match in each frame, 40 in all. How many matches raise the multiplier by one is left
    // open, so the checks below only set bounds: above the old top and no higher than 15.
    for (int i = 0; i < 40; ++i) {
        combo.AddMatch();
        Step();
    }
    EXPECT_GT(combo.multiplier(), top);
    EXPECT_LE(combo.multiplier(), 15);
}

TEST_F(DebugPrototypePageTest, RestartClosesWithItsParameterAndTheReloadKeepsTheOverrides) {
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_TRUE(OpenByDoubleTap());
    // The row writes an override to the configuration and leaves the running level as it is; the
    // restart is what makes the level read it.
    ASSERT_TRUE(Enter("Rounds", "5"));
    ASSERT_TRUE(Tap("Restart Level"));
    // Leaves time for the popup to close and the level to load again before both are checked.
    RunFor(1.0);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(level().paused());
    EXPECT_TRUE(level().loaded());
    // Five rounds in the level show that the reload read the override, and the check after it that
    // the reload did not drop it.
    EXPECT_EQ(level().totalRounds, 5);
    EXPECT_EQ(Config::instance().GetValue<int>("game.level.rounds", 0), 5);
}

TEST_F(DebugPrototypePageTest, ResetConfigurationRestoresTheConfigurationRowsOnly) {
    ASSERT_TRUE(BootIntoMatch());
    ASSERT_TRUE(OpenByDoubleTap());
    // Taken before anything is typed, from the entries without overrides, because this is the
    // value that the reset has to bring back.
    const float raw = Config::instance().rawEntries().find("game.combo.emptyDuration")->second.get<float>();
    const bool bonusOpen = Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::BONUS_ITEMS);
    // The four edits land in different places: the empty time in the configuration, the difficulty
    // in the player's profile, the bonus switch in a progress gate and the debug switch in a flag
    // of the match screen. Only the first may be undone by the reset.
    ASSERT_TRUE(Enter("Empty Time", "11"));
    ASSERT_TRUE(Enter("Base Difficulty", "2"));
    ASSERT_TRUE(Tap("Bonus Enabled/Toggle"));
    ASSERT_TRUE(Tap("Show Debug Info/Toggle"));
    RunFor(1.0);
    // Confirms that the override took hold; without it the reset would have nothing to restore and
    // the test would pass for no reason.
    ASSERT_EQ(Config::instance().GetValue<float>("game.combo.emptyDuration", 0.0f), 11.0f);
    ASSERT_TRUE(Tap("Reset Configuration"));
    EXPECT_EQ(Toast(), "Configuration reset to default values");
    EXPECT_EQ(Config::instance().GetValue<float>("game.combo.emptyDuration", 0.0f), raw);
    // The row has to be refreshed along with the stored value. Its text has two decimals, so the
    // typed 11 would read 11.00 if it were still there.
    EXPECT_EQ(UiDriver::TextOf("Empty Time/InputField"), Corvane::TextFormat::Format("{0:F2}", {raw}));
    EXPECT_EQ(Profile::instance().player().difficulty(), 2);
    // The toggle flipped the gate once, so "not as before" means that the reset left the flip in
    // place.
    EXPECT_NE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::BONUS_ITEMS), bonusOpen);
    EXPECT_TRUE(Corvane::MatchScreen::showDebug());
    EXPECT_FALSE(level().paused() == false);  // the page is still open over the paused level
}

TEST_F(DebugPrototypePageTest, WithoutAMatchOneLineStandsForTheDifficultyRows) {
    // The splash waits for the terms: no match has been loaded.
    ASSERT_TRUE(game().Boot());
    Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
    Corvane::Cheats::SetUnlocked(true);
    Step(3);
    // The Level object already exists at this point, so its presence does not show that a match
    // runs; loaded() does.
    ASSERT_FALSE(TestSupport::Game::Find<Level>()->loaded());
    OpenPage<Corvane::DebugPrototypePopup>();
    const std::vector<std::string> titles = RowTitles();
    // Counting exactly one line makes sure that it replaces the whole group rather than each row
    // of it.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "No match running"), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Difficulty"), 0);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Base Difficulty"), 0);
}

// ---- the AI simulation page ----------------------------------------------------------------------------

class DebugAISimulationPageTest : public DebugPagesFixture {
protected:
    // Refers to the manager's own settings, so the checks see what the page has just stored and
    // not a copy.
    static Corvane::AISimulationData& data() { return Corvane::AISimulationManager::instance->data; }
};

TEST_F(DebugAISimulationPageTest, TheRowsShowAndStoreTheBatchSettings) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugAISimulationPopup>();
    EXPECT_EQ(UiDriver::TextOf("Level/InputField"), "1");
    // The row counts levels from 1 and the data from 0: a typed 5 is stored as 4, and the reset to
    // 0 shows as 1.
    ASSERT_TRUE(Enter("Level", "5"));
    EXPECT_EQ(data().level, 4);
    ASSERT_TRUE(Tap("Level/ResetButton"));
    EXPECT_EQ(data().level, 0);
    EXPECT_EQ(UiDriver::TextOf("Level/InputField"), "1");

    // The row's own button and the page's Reset lead to different values: the first sets the time
    // scale to 1, the second brings back the batch default of 10.
    ASSERT_TRUE(Tap("Game Time Scale/ResetButton"));
    EXPECT_EQ(UiDriver::TextOf("Game Time Scale/InputField"), "1");
    ASSERT_TRUE(Tap("Reset"));
    EXPECT_EQ(UiDriver::TextOf("Game Time Scale/InputField"), "10");
    EXPECT_EQ(data().speed, 10.0f);

    ASSERT_TRUE(Tap("Matches/ResetButton"));
    EXPECT_EQ(data().matches, 1);
    ASSERT_TRUE(Tap("Rounds/ResetButton"));
    EXPECT_EQ(data().rounds, 1);

    // Six boosters with NONE last; choosing it gives the seat none.
    const auto groups = Content()->node().GetComponentsInChildren<Corvane::DebugToggleGroupControl>();
    ASSERT_EQ(groups.size(), 3u);  // the stages, then the two seats
    std::vector<std::string> boosters;
    for (const auto& choice : groups[1]->choices()) boosters.push_back(choice.text->text());
    EXPECT_EQ(boosters,
              (std::vector<std::string>{"LIGHTNING_STORM", "MAGIC_WAND", "LASER_BEAMS", "MAGIC_TIME", "FAN", "NONE"}));
    // NONE stands in the lists of both seats and the lookup takes the first match, so only seat 0
    // may change; seat 1 has to keep its booster.
    ASSERT_TRUE(Tap("NONE"));  // the first seat's list comes first
    RunFor(0.5);
    EXPECT_EQ(data().players[0].booster, Corvane::BoosterType::NONE);
    EXPECT_EQ(data().players[1].booster, Corvane::BoosterType::MAGIC_WAND);
    // The second seat's preset row 15 shows as it is, whatever the number of tuning rows.
    EXPECT_EQ(Row<Corvane::DebugValueControl>("Difficulty", 1)->inputField()->text(), "15");
}

TEST_F(DebugAISimulationPageTest, StartClosesEveryPopupWithoutCallbacksAndTheBatchLeavesTheFileAsItWas) {
    ASSERT_TRUE(BootUnlocked());
    int callbacks = 0;
    // Puts another popup with a callback beneath the page. Start has to close this one as well,
    // and the counter stays at 0 only if that happens without calling back.
    popups().Show(
        "rateUs", [&](bool, const Corvane::Params&) { ++callbacks; }, Corvane::Params(), false);
    RunFor(1.0);
    OpenPage<Corvane::DebugAISimulationPopup>();
    ASSERT_TRUE(Enter("Matches", "2"));
    // Counts the end announcements, which also lets the long loop below stop as soon as the batch
    // is over.
    int ended = 0;
    Engine::Subscription endings = Corvane::AISimulationManager::OnSimulationEnded.Subscribe(
        nullptr, [&](const std::vector<Corvane::AnalyticsParams>&) { ++ended; });
    // A level-0 player whose first lesson is still ahead.
    Corvane::TutorialManager::instance->ForceSequenceIncomplete("basicGameplay");
    Profile::instance().player().SetLevel(0);
    ASSERT_FALSE(Profile::instance().tutorials().IsCompleted("basicGameplay"));
    ASSERT_TRUE(Tap("Start"));
    Step();
    // Hiding the page saved the profile as it hides always; from here on nothing may write it.
    std::string before;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), before));
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(Corvane::AISimulationManager::instance->active());
    // Gives the two matches at most 36000 frames. The count is then compared with exactly 1, which
    // catches a batch that never ended as well as one that announced its end twice.
    for (int i = 0; i < 60 * 600 && ended == 0; ++i) Step();
    ASSERT_EQ(ended, 1);
    // One event for each match, in line with the 2 typed into the page.
    EXPECT_EQ(Corvane::AISimulationManager::instance->matchEndedEvents().size(), 2u);
    std::string after;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), after));
    EXPECT_EQ(after, before);
    // The batch completed the first lessons for its own matches only: a new player still has them ahead.
    EXPECT_EQ(Profile::instance().player().level(), 0);
    EXPECT_FALSE(Profile::instance().tutorials().IsCompleted("basicGameplay"));
    const Corvane::TutorialSequence* lesson = Corvane::TutorialManager::instance->GetSequence("basicGameplay");
    ASSERT_NE(lesson, nullptr);
    // The tutorial manager keeps a state of its own beside the profile's record, so both have to
    // show the lesson as not done.
    EXPECT_NE(lesson->state(), Corvane::TutorialSequence::State::DONE);
}

}  // namespace
}  // namespace DebugTest
