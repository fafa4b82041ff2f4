// The HUD template holds every part the match screen, the views and the tutorials find by name.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MatchHudHarness.h"

namespace {

// Checks the HUD against the names and templates that other code looks up as strings. One test
// resolves node paths in the screen built by the harness, the other builds each template under
// that screen while the log is captured. Neither starts a match, so what they see is the HUD as
// set-up leaves it.
class HudTemplateTest : public TestSupport::MatchHudHarness {};

TEST_F(HudTemplateTest, HoldsThePartsTheMatchScreenAndTheTutorialsFindByPath) {
    // A renamed or moved node still compiles and only fails when it is looked up, hence this list.
    // Each path is an EXPECT, so one run reports all the missing ones.
    for (const char* path : {"TopBar/Players/Player0",
                             "TopBar/Players/Player1",
                             "TopBar/Players/Player0/AvatarContainer/Avatar",
                             "TopBar/Players/Player1/AvatarContainer/Avatar",
                             "TopBar/Players/Player0/Nickname",
                             "TopBar/Players/Player0/Booster/Progress/ProgressFill",
                             "TopBar/Players/Player1/Booster/ButtonActive",
                             "TopBar/Players/Player1/Emote/Feedback/Container",
                             "TopBar/Bonus/Items",
                             "TopBar/Scoreboard/ScoreCounter/Score0",
                             "TopBar/TurnTimer/Timer1/Fill",
                             "EmotesSelectionContainer/AnimationContainer/EmotePos01/EmotePanelElement",
                             "EmotesSelectionContainer/AnimationContainer/EmotePos06",
                             "BoosterOverlays/Player0",
                             "BoosterOverlays/Player1",
                             "BottomBar/Combo/Visual/ProgressFill",
                             "BoardOverlay",
                             "RoundFeedback/PlayerRound/RoundText",
                             "RoundFeedback/OpponentRound/RoundText",
                             "TurnFeedback",
                             "BoardClearedFeedback",
                             "LevelEndedFeedback",
                             "InputRestoredFeedback",
                             "PointerVisual",
                             "MatchStartOverlay/AnimationContainer/OpponentSpinner/LookingGlass"})
        EXPECT_NE(Node(path), nullptr) << path;
    // The opponent's card's first active button is its booster button, which the pointer presses.
    Engine::Button* first = FirstActiveButton("TopBar/Players/Player1");
    ASSERT_NE(first, nullptr);
    // The result depends on the order of nodes in the card: another active button placed ahead of
    // this one would be found instead.
    EXPECT_EQ(first->node().name(), "ButtonActive");
}

TEST_F(HudTemplateTest, EveryHudTemplateBuildsWithoutAWarning) {
    // Capturing starts before the first template is built, so warnings raised during construction
    // are included.
    TestSupport::LogCapture log;
    for (const char* path :
         {HUD_PATH, "Prefabs/UI/Elements/Match/ScoreFeedbackElementPlayer",
          "Prefabs/UI/Elements/Match/ScoreFeedbackElementOpponent",
          "Prefabs/UI/Elements/Match/TurnCounterElementPlayer", "Prefabs/UI/Elements/Match/TurnCounterElementOpponent",
          "Prefabs/UI/Elements/Match/BonusItemVisual", "Prefabs/UI/Elements/Match/PointerVisual",
          "Prefabs/UI/Elements/Match/MatchStartOpponentSpinnerElement",
          "Prefabs/UI/Elements/Match/EmotePanelElement"}) {
        Engine::Node* built = Engine::Resources::Instantiate(path, m_screen);
        EXPECT_NE(built, nullptr) << path;
        // One frame with the node alive also brings out warnings from its components' first
        // update.
        Step();
        if (built) Engine::Destroy(built);
    }
    // Lets the last Destroy take effect before the log is read.
    Step();
    for (const TestSupport::LogLine& line : log.lines()) EXPECT_LT(line.level, Engine::LogLevel::WARNING) << line.text;
}

}  // namespace
