// The match banners on real matches: the round banner's texts, the turn banner on a round's second turn,
// the end banner by result, and the input wave at each regain of the local player's input.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Config.h"
#include "foundation/TutorialButtonFilter.h"
#include "tests/support/MatchHudHarness.h"
#include "ui/navigation/PopupManager.h"

namespace {

using Corvane::Level;
using State = Corvane::Level::State;

class Tutorial final : public Corvane::TutorialButtonFilter {
protected:
    bool IsAllowed(std::string_view) const override { return true; }
    bool sequenceActive() const override { return true; }
};

class BannersTest : public TestSupport::MatchHudHarness {
protected:
    // The round texts and sounds of a whole match of `rounds` rounds.
    std::vector<std::string> RoundBanners(int rounds) {
        Corvane::Config::instance().SetValue<int>("game.level.rounds", rounds);
        std::vector<std::string> shown;
        Engine::Subscription s = Level::OnRoundStarted.Subscribe(nullptr, [&](Level&) {});
        EXPECT_TRUE(StartMatch());
        int lastRound = -1;
        sounds().Take();
        for (int frame = 0; frame < 60 * 200 && level().state() != State::LEVEL_OUTRO; ++frame) {
            Step();
            if (level().round != lastRound && level().state() == State::ROUND_INTRO) {
                lastRound = level().round;
                shown.push_back(TextOf("RoundFeedback/PlayerRound/RoundText") + " " +
                                Corvane::Hud::StateName(Find<Engine::Animator>("RoundFeedback")));
            }
        }
        return shown;
    }
    std::string Banner(const std::string& name) const { return Corvane::Hud::StateName(Find<Engine::Animator>(name)); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / runtime().options().frameTime)); }
    // The banner lines a player can see (their fade group above nothing), each with its alpha.
    std::map<std::string, float> Visible() const {
        std::map<std::string, float> visible;
        for (const char* path :
             {"RoundFeedback/PlayerRound", "RoundFeedback/OpponentRound", "TurnFeedback/PlayerBanner",
              "TurnFeedback/OpponentBanner", "BoardClearedFeedback/PlayerBanner", "BoardClearedFeedback/OpponentBanner",
              "LevelEndedFeedback/PlayerWin", "LevelEndedFeedback/OpponentQuit"}) {
            const auto* group = Find<Engine::CanvasGroup>(path);
            EXPECT_NE(group, nullptr) << path;
            if (group && group->alpha() > 0.0f) visible[path] = group->alpha();
        }
        return visible;
    }
};

using Lines = std::map<std::string, float>;

TEST_F(BannersTest, BannersAreHiddenAtRestAndShowOnlyTheLineOfTheirSeat) {
    Step();
    EXPECT_EQ(Visible(), Lines{});
    ASSERT_TRUE(StartMatch());
    // The round banner on the starting seat's side, held after its fade-in, then gone again.
    ASSERT_TRUE(RunUntil([&] { return Banner("RoundFeedback") == "RoundFeedbackPlayer"; }, 10));
    StepSeconds(0.5);
    EXPECT_EQ(Visible(), (Lines{{"RoundFeedback/PlayerRound", 1.0f}}));
    ASSERT_TRUE(RunUntil([&] { return Banner("RoundFeedback") == "Hidden"; }, 3));
    Step();
    EXPECT_EQ(Visible(), Lines{});
    // The opponent's turn banner: only its own line.
    ASSERT_TRUE(RunUntil([&] { return Banner("TurnFeedback") == "Opponent"; }, 40));
    StepSeconds(0.5);
    EXPECT_EQ(Visible(), (Lines{{"TurnFeedback/OpponentBanner", 1.0f}}));
    ASSERT_TRUE(RunUntil([&] { return Banner("TurnFeedback") == "Hidden"; }, 3));
    Step();
    EXPECT_EQ(Visible(), Lines{});
    // A win holds its banner to the end; hiding it for the next match leaves nothing.
    ASSERT_TRUE(RunToTurnStart(0));
    level().CheatWin();
    ASSERT_TRUE(RunUntil([&] { return Banner("LevelEndedFeedback") == "WinSequencePlayerWin"; }, 3));
    StepSeconds(3);
    EXPECT_EQ(Visible()["LevelEndedFeedback/PlayerWin"], 1.0f);
    EXPECT_EQ(Visible().count("LevelEndedFeedback/OpponentQuit"), 0u);
    m_levelEnded->Hide();
    StepSeconds(1);
    EXPECT_EQ(Visible().count("LevelEndedFeedback/PlayerWin"), 0u);
    // An opponent who left: the victory with the reason under it.
    Corvane::Hud::PlayFromStart(Find<Engine::Animator>("LevelEndedFeedback"), "WinSequenceOpponentQuit");
    Find<Engine::Animator>("LevelEndedFeedback")->SetSpeed(1.0f);
    StepSeconds(3);
    EXPECT_EQ(Visible()["LevelEndedFeedback/PlayerWin"], 1.0f);
    EXPECT_EQ(Visible()["LevelEndedFeedback/OpponentQuit"], 1.0f);
}

TEST_F(BannersTest, RoundBannersCountTheRoundsAndAnnounceTheFinalOne) {
    EXPECT_EQ(RoundBanners(3), (std::vector<std::string>{"Round 1 RoundFeedbackPlayer", "Round 2 RoundFeedbackPlayer",
                                                         "Final Round RoundFeedbackPlayer"}));
    EXPECT_EQ(sounds().Count("roundStart"), 2);
    EXPECT_EQ(sounds().Count("finalRound"), 1);
}

TEST_F(BannersTest, AOneRoundMatchShowsRoundOne) {
    EXPECT_EQ(RoundBanners(1), (std::vector<std::string>{"Round 1 RoundFeedbackPlayer"}));
    EXPECT_EQ(sounds().Count("finalRound"), 0);
}

TEST_F(BannersTest, TheTurnBannerShowsOnlyOnARoundsSecondTurn) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunUntilState(State::TURN_INTRO, 5));
    ASSERT_EQ(level().currentPlayerIndex, 0);  // the starting seat
    Step();
    EXPECT_EQ(Banner("TurnFeedback"), "Hidden");
    ASSERT_TRUE(RunUntil([&] { return level().state() == State::TURN_INTRO && level().currentPlayerIndex == 1; }, 30));
    EXPECT_EQ(sounds().Count("turnStartOpponent"), 1);
    Step();
    EXPECT_EQ(Banner("TurnFeedback"), "Opponent");
}

TEST_F(BannersTest, WithTheTurnGateClosedTheTurnBannerNeverShows) {
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::TURN_FEEDBACK, false);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(1));
    EXPECT_EQ(Banner("TurnFeedback"), "Hidden");
    EXPECT_EQ(sounds().Count("turnStartOpponent"), 0);
}

TEST_F(BannersTest, TheEndBannerFollowsTheResult) {
    struct Case {
        const char* name;
        std::function<void(Level&)> end;
        const char* state;
    };
    const Case cases[] = {
        {"defeat", [](Level& l) { l.CheatLose(); }, "Hidden"},  // first: nothing played since the start
        {"tie",
         [](Level& l) {
             l.player(0)->score = l.player(1)->score = 40;
             l.CheatTimeUp();
         },
         ""},
        {"win", [](Level& l) { l.CheatWin(); }, "WinSequencePlayerWin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartMatch());
        ASSERT_TRUE(RunToTurnStart(0));
        c.end(level());
        if (std::string(c.name) == "tie") {
            // A tie on the last turn: play the match out level with both scores.
            Engine::Subscription s = Level::OnTurnStarted.Subscribe(nullptr, [](Level& l) { l.CheatTimeUp(); });
            ASSERT_TRUE(RunUntil([&] { return level().state() == State::LEVEL_OUTRO; }, 120));
            ASSERT_EQ(level().stats().result, Corvane::LevelResult::TIE);
            Step();
            EXPECT_EQ(Banner("LevelEndedFeedback"), "WinSequencePlayerWin");
        } else {
            ASSERT_TRUE(RunUntilState(State::LEVEL_OUTRO, 2));
            Step();
            EXPECT_EQ(Banner("LevelEndedFeedback"), c.state);
        }
        ASSERT_TRUE(RunUntilState(State::DONE, 5));
        level().Unload();
        m_levelEnded->Hide();
    }
}

TEST_F(BannersTest, TheInputWavePlaysAtEachRegainOfLocalInputButWaitsForPopupsAndNeverDuringATutorial) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunToTurnStart(0));
    Step();
    EXPECT_EQ(sounds().Count("inputRestored"), 1);
    EXPECT_EQ(m_inputRestored->scanAnimation()->state(), Corvane::BoardScanAnimation::State::ANIMATING);
    EXPECT_FALSE(level().timerTicking);  // the wave holds the clock

    // Input taken and given back within the turn: the wave again.
    ASSERT_TRUE(RunUntil([&] { return level().timerTicking; }, 5));
    level().player(0)->SetPaused(true);
    Step();
    level().player(0)->SetPaused(false);
    Step();
    EXPECT_EQ(sounds().Count("inputRestored"), 2);

    // Input given back while a popup shows: the wave waits for the popup to close.
    // The screens' popups live above the HUD; a plain popup stands in for the rating one's own component.
    Engine::ComponentRegistry::Register<Corvane::Popup>("GenericPopup");
    Engine::Node* popups = Engine::Resources::Instantiate("Prefabs/UI/Popups/PopupRoot");
    ASSERT_NE(popups, nullptr);
    auto* manager = popups->AddComponent<Corvane::PopupManager>();
    manager->Init();
    level().player(0)->SetPaused(true);
    Step();
    manager->Show("rateUs");
    ASSERT_TRUE(manager->showing());
    level().player(0)->SetPaused(false);
    Step(10);
    EXPECT_EQ(sounds().Count("inputRestored"), 2);
    manager->Close();
    Step();
    EXPECT_EQ(sounds().Count("inputRestored"), 3);

    // During a tutorial, regaining input plays nothing.
    Tutorial tutorial;
    Corvane::TutorialButtonFilter::SetCurrent(&tutorial);
    level().player(0)->SetPaused(true);
    Step();
    level().player(0)->SetPaused(false);
    Step(5);
    EXPECT_EQ(sounds().Count("inputRestored"), 3);
    Corvane::TutorialButtonFilter::SetCurrent(nullptr);
    // The opponent's turn never plays it.
    ASSERT_TRUE(RunToTurnStart(1));
    Step(30);
    EXPECT_EQ(sounds().Count("inputRestored"), 3);
}

}  // namespace
