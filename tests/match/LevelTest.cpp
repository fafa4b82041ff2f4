#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/Collector.h"
#include "match/Level.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::Item;
using Corvane::Level;
using Corvane::Player;
using State = Corvane::Level::State;

// Every match event of the level and the two player events, in order; a trio as "<score> <bonus>".
class MatchEventLog {
public:
    MatchEventLog() {
        auto seat = [](Level& level) { return std::to_string(level.currentPlayerIndex); };
        m_recorder.Record("OnStarted", Level::OnStarted, seat)
            .Record("OnRoundStarted", Level::OnRoundStarted, [](Level& l) { return std::to_string(l.round); })
            .Record("OnSwitchedPlayer", Level::OnSwitchedPlayer,
                    [](Level&, Player& p) { return std::to_string(p.index()); })
            .Record("OnTurnStarted", Level::OnTurnStarted, seat)
            .Record("OnMatch", Level::OnMatch,
                    [](Level&, const std::vector<Item*>&, int score, bool bonus) {
                        return std::to_string(score) + (bonus ? " bonus" : "");
                    })
            .Record("OnCleared", Level::OnCleared, seat)
            .Record("OnRegenerate", Level::OnRegenerate, seat)
            .Record("OnPenalty", Level::OnPenalty, seat)
            .Record("OnExtraTimeAwarded", Level::OnExtraTimeAwarded, seat)
            .Record("OnTurnEnded", Level::OnTurnEnded, seat)
            .Record("OnRoundEnded", Level::OnRoundEnded, [](Level& l) { return std::to_string(l.round); })
            .Record("OnVictory", Level::OnVictory, seat)
            .Record("OnCompleted", Level::OnCompleted, seat)
            .Record("OnEnded", Level::OnEnded, seat)
            .Record("Player.OnTurnStarted", Player::OnTurnStarted, [](Player& p) { return std::to_string(p.index()); })
            .Record("Player.OnTurnEnded", Player::OnTurnEnded, [](Player& p) { return std::to_string(p.index()); });
    }
    std::vector<std::string> Take() { return m_recorder.Take(); }

private:
    TestSupport::EventRecorder m_recorder;
};

class LevelFlowTest : public TestSupport::MatchFixture {};

// Plays a seeded match on the first stage at player level 2 (3 rounds): the human picks two trios a
// turn, the stand-in opponent a random item a second (which fills its bar twice a turn without a trio).
TEST_F(LevelFlowTest, WholeSeededMatchRaisesTheMatchEventsInOrderAndWritesTheProfile) {
    MatchEventLog events;
    ASSERT_TRUE(Load("studio", 2));
    ASSERT_EQ(level().state(), State::INITIAL);
    EXPECT_EQ(level().totalRounds, 3);
    EXPECT_FLOAT_EQ(level().turnDuration, 20.0f);
    level().Play();
    std::map<State, int> frames;
    int taps = 0;
    Engine::Subscription newTurn = Level::OnTurnStarted.Subscribe(nullptr, [&](Level&) { taps = 0; });
    for (int guard = 0; level().state() != State::DONE && guard < 60 * 300; ++guard) {
        if (level().state() == State::TURN && level().currentPlayerIndex == 0 && level().player(0)->inputEnabled() &&
            guard % 20 == 0 && taps < 6) {
            frames[level().state()] += 1;
            if (TapSomething()) ++taps;
        } else {
            frames[level().state()] += 1;
            Step();
        }
    }
    ASSERT_EQ(level().state(), State::DONE);
    const std::vector<std::string> expected = {
        "OnStarted(-1)", "OnRoundStarted(0)",
        // The human's first turn at player level 2 starts at the configured x2.
        "OnSwitchedPlayer(0)", "Player.OnTurnStarted(0)", "OnTurnStarted(0)", "OnExtraTimeAwarded(0)", "OnMatch(20)",
        "OnExtraTimeAwarded(0)", "OnMatch(20)", "Player.OnTurnEnded(0)", "OnTurnEnded(0)", "OnSwitchedPlayer(1)",
        "Player.OnTurnStarted(1)", "OnTurnStarted(1)", "OnPenalty(1)", "OnPenalty(1)", "Player.OnTurnEnded(1)",
        "OnTurnEnded(1)", "OnRoundEnded(0)", "OnRoundStarted(1)", "OnSwitchedPlayer(0)", "Player.OnTurnStarted(0)",
        "OnTurnStarted(0)", "OnExtraTimeAwarded(0)", "OnMatch(10)", "OnExtraTimeAwarded(0)", "OnMatch(10)",
        "Player.OnTurnEnded(0)", "OnTurnEnded(0)", "OnSwitchedPlayer(1)", "Player.OnTurnStarted(1)", "OnTurnStarted(1)",
        "OnPenalty(1)", "OnPenalty(1)", "Player.OnTurnEnded(1)", "OnTurnEnded(1)", "OnRoundEnded(1)",
        "OnRoundStarted(2)", "OnSwitchedPlayer(0)", "Player.OnTurnStarted(0)", "OnTurnStarted(0)",
        "OnExtraTimeAwarded(0)", "OnMatch(10)", "OnExtraTimeAwarded(0)", "OnMatch(10)", "Player.OnTurnEnded(0)",
        "OnTurnEnded(0)", "OnSwitchedPlayer(1)", "Player.OnTurnStarted(1)", "OnTurnStarted(1)", "OnPenalty(1)",
        "OnPenalty(1)", "Player.OnTurnEnded(1)", "OnTurnEnded(1)", "OnRoundEnded(2)",
        // The outro ends both seats' turns, then the victory and the end.
        "Player.OnTurnEnded(0)", "Player.OnTurnEnded(1)", "OnVictory(1)", "OnCompleted(1)", "OnEnded(1)"};
    EXPECT_EQ(events.Take(), expected);

    // State lengths in 1/60 s frames. A new player has the round and turn banners closed, so those intros
    // last one frame; the float state timer reaches 0.75 s, 1.5 s and 2.5 s one frame after the exact
    // multiple (45, 90, 150 frames), 0.25 s on the 15th.
    EXPECT_EQ(frames[State::LEVEL_INTRO], 46);
    EXPECT_EQ(frames[State::ROUND_INTRO], 3);
    EXPECT_EQ(frames[State::TURN_INTRO], 6);
    EXPECT_EQ(frames[State::TURN_OUTRO], 6 * 91);
    EXPECT_EQ(frames[State::ROUND_OUTRO], 3 * 15);
    EXPECT_EQ(frames[State::LEVEL_OUTRO], 151);

    const Corvane::LevelStats& stats = level().stats();
    EXPECT_EQ(stats.result, Corvane::LevelResult::PLAYER_WON);
    EXPECT_EQ(stats.players[0].score, 80);
    EXPECT_EQ(stats.players[1].score, 0);
    EXPECT_EQ(stats.players[0].turnScores, (std::vector<int>{40, 20, 20}));
    EXPECT_EQ(stats.players[1].turnScores, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(stats.players[0].itemsCollected, 18);
    EXPECT_EQ(stats.players[1].collectorFull, 6);
    EXPECT_EQ(stats.starsAwarded, 3);  // against a score of 0
    EXPECT_EQ(stats.trophiesDelta, 25);
    EXPECT_EQ(stats.players[0].winStreakEnd, 1);
    EXPECT_EQ(stats.players[1].winStreakEnd, 0);

    const auto& player = profile().player();
    EXPECT_EQ(player.level(), 3);
    EXPECT_EQ(player.trophies(), 25);
    EXPECT_EQ(player.stats().currentWinStreak, 1);
    EXPECT_EQ(player.stats().longestWinStreak, 1);
    EXPECT_EQ(player.stats().levelsPlayed, 1);
    EXPECT_EQ(player.stats().totalScore, 80);
    EXPECT_EQ(player.stats().highScore, 80);
    EXPECT_EQ(player.stats().itemsCollected, 18);
    EXPECT_EQ(player.stats().starsAwarded, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(player.stats().levelResults.at(Corvane::LevelResult::PLAYER_WON), 1);

    // The second save (DONE) holds the raised level.
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved.has_value());
    const auto& savedPlayer = (*saved)["player"];
    EXPECT_EQ(savedPlayer["level"], 3);
    EXPECT_EQ(savedPlayer["trophies"], 25);
    EXPECT_EQ(savedPlayer["stats"]["currentWinStreak"], 1);
    EXPECT_EQ(savedPlayer["stats"]["levelResults"]["playerWon"], 1);
    EXPECT_EQ(savedPlayer["stats"]["totalScore"], 80);
}

}  // namespace
