// The scoreboard on a real match: score texts in grouped thousands, a pop-up beside the scoring seat's
// score for every trio, a pool of eight per seat, and turn pips per round.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "foundation/Config.h"
#include "tests/support/MatchHudHarness.h"

namespace {

using Corvane::Item;
using Corvane::Level;
using State = Corvane::Level::State;

class ScoreboardTest : public TestSupport::MatchHudHarness {
protected:
    Engine::Text* Score(int seat) const { return m_scoreboard->scoreCounter()->score(seat); }
    // The pop-ups of a seat that are showing now.
    std::vector<Corvane::ScoreFeedbackElement*> Showing(int seat) const {
        std::vector<Corvane::ScoreFeedbackElement*> shown;
        for (const auto& ref : m_scoreboard->scoreFeedback()->pool(seat))
            if (ref && ref->node().activeSelf()) shown.push_back(ref.get());
        return shown;
    }
    // Three items of one kind lying on the pile.
    std::vector<Item*> Trio() {
        for (const auto& a : level().board()->items()) {
            std::vector<Item*> found;
            for (const auto& b : level().board()->items()) {
                if (a && b && b->id() == a->id()) found.push_back(b.get());
                if (found.size() == 3) return found;
            }
        }
        return {};
    }
    std::string PipState(int seat, int round) const {
        return Corvane::Hud::StateName(m_scoreboard->turnCounter()->element(seat, round)->animator());
    }
    // How lit a pip looks: its "Lit" disc's alpha over the empty one.
    float PipLight(int seat, int round) const {
        Engine::Node* lit = m_scoreboard->turnCounter()->element(seat, round)->node().FindChildPath("Lit");
        const auto* group = lit ? lit->GetComponent<Engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1.0f;
    }
};

TEST_F(ScoreboardTest, ScoresShowGroupedThousands) {
    ASSERT_TRUE(StartMatch());
    EXPECT_EQ(Score(0)->text(), "0");
    struct Case {
        int score;
        const char* text;
    };
    for (const Case& c : {Case{7, "7"}, Case{1234, "1,234"}, Case{1234567, "1,234,567"}}) {
        level().player(0)->score = c.score;
        m_scoreboard->scoreCounter()->Animate(0);
        EXPECT_EQ(Score(0)->text(), c.text);
    }
}

TEST_F(ScoreboardTest, APopUpShowsBesideTheScoringSeatAndItsCueRefreshesTheScore) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunUntilTurnOf(0));
    int points = 0;
    Engine::Subscription s =
        Level::OnMatch.Subscribe(nullptr, [&](Level&, const std::vector<Item*>&, int score, bool) { points = score; });
    ASSERT_TRUE(ScoreTrio());
    std::vector<Corvane::ScoreFeedbackElement*> shown = Showing(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text()->text(), "+" + std::to_string(points));
    EXPECT_EQ(shown[0]->transform().position(), Score(0)->transform().position() + Engine::Vector3(-170, 0, 0));
    EXPECT_EQ(Score(0)->text(), "0");  // not before the pop-up's cue
    EXPECT_TRUE(RunUntil([&] { return Score(0)->text() != "0"; }, 1.0));
    EXPECT_EQ(Score(0)->text(), std::to_string(points));
    Step();  // the bump starts at the score animator's next update
    EXPECT_EQ(Corvane::Hud::StateName(Find<Engine::Animator>("TopBar/Scoreboard/ScoreCounter/Score0")), "Increase");
    EXPECT_TRUE(RunUntil([&] { return Showing(0).empty(); }, 1.0));  // back in the pool after its animation

    // The opponent's trio (a booster's, say) pops up 170 units to the right of its score.
    ASSERT_TRUE(RunUntilTurnOf(1));
    auto trio = Trio();
    ASSERT_EQ(trio.size(), 3u);
    level().Match(trio);
    shown = Showing(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->transform().position(), Score(1)->transform().position() + Engine::Vector3(170, 0, 0));
    EXPECT_TRUE(Showing(0).empty());
}

TEST_F(ScoreboardTest, NineTriosInOnePopUpLifeShowEightAndTheEndShowsTheTrueScores) {
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(RunUntilTurnOf(0));
    for (int i = 0; i < 9; ++i) {
        auto trio = Trio();
        ASSERT_EQ(trio.size(), 3u);
        level().Match(trio);
    }
    EXPECT_EQ(Showing(0).size(), 8u);
    EXPECT_TRUE(RunUntil([&] { return Showing(0).empty(); }, 2.0));
    EXPECT_EQ(Score(0)->text(), Corvane::Hud::N0(level().player(0)->score));

    // A trio while the pool is busy: its points reach the text at the match's completion at the latest.
    for (int i = 0; i < 9; ++i) level().Match(Trio());
    level().player(1)->score = 4321;
    level().CheatWin();
    ASSERT_TRUE(RunUntilState(State::LEVEL_OUTRO, 1));
    EXPECT_EQ(Score(0)->text(), Corvane::Hud::N0(level().player(0)->score));
    EXPECT_EQ(Score(1)->text(), "4,321");
}

TEST_F(ScoreboardTest, PipsShowTheMatchsRoundsAndLightDuringTheirSeatsTurn) {
    Corvane::Config::instance().SetValue<int>("game.level.rounds", 2);
    ASSERT_TRUE(StartMatch());
    ASSERT_EQ(level().totalRounds, 2);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(m_scoreboard->turnCounter()->element(seat, 0)->node().activeSelf());
        EXPECT_TRUE(m_scoreboard->turnCounter()->element(seat, 1)->node().activeSelf());
        EXPECT_FALSE(m_scoreboard->turnCounter()->element(seat, 2)->node().activeSelf());
    }
    Step();
    EXPECT_EQ(PipLight(0, 1), 0.0f);  // no turn played yet: empty
    EXPECT_EQ(PipLight(1, 1), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return level().round == 1 && level().state() == State::TURN; }, 120));
    const int seat = level().currentPlayerIndex;
    Step();
    EXPECT_EQ(PipState(seat, 1), "Activating");
    EXPECT_EQ(PipState(1 - seat, 1), "Empty");
    EXPECT_EQ(PipState(seat, 0), "Played");
    EXPECT_EQ(PipLight(seat, 0), 0.5f);  // spent: half lit
    EXPECT_EQ(PipLight(1 - seat, 1), 0.0f);
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 30));
    Step();
    EXPECT_EQ(PipState(seat, 1), "Deactivating");
    EXPECT_EQ(PipState(1 - seat, 1), "Empty");
    Step(static_cast<int>(0.5 / runtime().options().frameTime));
    EXPECT_EQ(PipLight(seat, 1), 0.5f);
}

}  // namespace
