/*
 * Drives a real level through whole matches and checks its rules: scoring, the turn clock,
 * clearing the pile, how a match ends, focus and connection loss, seating and touch picking. Most
 * tests load a match through the fixture, step it to the first local turn, call the level directly
 * and then read its state, statistics, profile or recorded events. Event recorders are attached
 * after that turn is reached, so their logs hold only what the test itself causes. The two plain
 * tests at the turn-length and star tables call static functions and need no match.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "match/Collector.h"
#include "match/Combo.h"
#include "match/Level.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::Item;
using Corvane::Level;
using Corvane::LevelResult;
using State = Corvane::Level::State;

// A local player whose booster would multiply the score.
class BoostedHuman final : public Corvane::Player {
public:
    explicit BoostedHuman(int factor) : m_factor(factor) {}
    // Reports HUMAN although it derives from Player directly, so the cast to HumanPlayer that the
    // touch tests make would be invalid on this class.
    Type type() const override { return Type::HUMAN; }
    std::string nickname() const override { return "you"; }
    std::string avatar() const override { return ""; }
    int trophies() const override { return 0; }
    int winStreak() const override { return 0; }
    bool connected() const override { return true; }
    // The one answer that varies between cases; the rest are constants that satisfy the interface.
    int scoreMultiplier() const override { return m_factor; }

private:
    int m_factor;
};

// Starts each test from a known turn and finds matchable items in whatever pile was loaded, so
// that no test depends on a particular kind being present.
class LevelRulesTest : public TestSupport::MatchFixture {
protected:
    // A loaded match at the player level, played to the first turn of the local player.
    void StartTurn(int playerLevel = 2) {
        // The ASSERT macros return without a value, so a helper that uses them has to be void. Ten
        // seconds is only a limit for reaching the turn; the run stops as soon as the state is
        // met.
        ASSERT_TRUE(Load("studio", playerLevel));
        level().Play();
        ASSERT_TRUE(RunUntilState(State::TURN, 10));
        ASSERT_EQ(level().currentPlayerIndex, 0);
    }
    // Three items of one kind lying on the pile.
    std::vector<Item*> Trio() {
        // Takes each item in pile order as the candidate kind and gathers items with the same id,
        // itself included, until there are three. Empty entries are skipped on both sides. The
        // result is empty if no kind has three items, so a caller must not index it on a pile that
        // may lack a trio.
        for (const auto& a : level().board()->items()) {
            std::vector<Item*> found;
            for (const auto& b : level().board()->items()) {
                if (b && a && b->id() == a->id()) found.push_back(b.get());
                if (found.size() == 3) return found;
            }
        }
        return {};
    }
};

TEST_F(LevelRulesTest, ATrioScoresPointsTimesTheMultiplierBeforeItTimesTheBoosterFactor) {
    struct Case {
        int multiplier;
        int factor;
        int expected;
    };
    // Each expected value is 10 points x multiplier x factor for an ordinary kind: x3 with booster
    // x2 gives 10 x 3 x 2 = 60.
    for (const Case& c : {Case{3, 2, 60}, Case{1, 1, 10}, Case{2, 1, 20}, Case{1, 3, 30}}) {
        SCOPED_TRACE(testing::Message() << "x" << c.multiplier << " booster x" << c.factor);
        Corvane::Config::instance().SetValue<bool>("game.level.reloadBonusItemsOnNewTurn", false);
        ASSERT_TRUE(Load("studio", 2));
        // The seat is replaced after Load, because Load puts the default local player back.
        level().SetPlayer(0, std::make_unique<BoostedHuman>(c.factor));
        level().Play();
        ASSERT_TRUE(RunUntilState(State::TURN, 10));
        level().combo()->SetActive(true);
        level().combo()->SetMultiplier(c.multiplier);
        // No trio scores -1, so the checks below also fail if the event is never raised.
        int scored = -1;
        Engine::Subscription s = Level::OnMatch.Subscribe(
            nullptr, [&](Level&, const std::vector<Item*>&, int score, bool) { scored = score; });
        auto trio = Trio();
        ASSERT_EQ(trio.size(), 3u);
        // Which kind the pile offers first is not fixed, so the expectation adapts: a bonus trio
        // is worth three times as much, 180 instead of 60 in the first case. The question is asked
        // before the match so that scoring cannot influence the answer.
        const bool bonus = level().bonusItems()->Contains(trio[0]->id(), false);
        level().Match(trio);
        EXPECT_EQ(scored, bonus ? c.expected * 3 : c.expected);
        EXPECT_EQ(level().player(0)->score, scored);
        level().Unload();
    }
}

// The four-item call repeats the first item, which gives a list of the wrong length without
// needing a fourth item of the kind. Both calls must leave the score alone and raise nothing.
TEST_F(LevelRulesTest, TwoItemsOrFourAreNoTrio) {
    StartTurn();
    TestSupport::EventRecorder events;
    events.Record("OnMatch", Level::OnMatch,
                  [](Level&, const std::vector<Item*>&, int s, bool) { return std::to_string(s); });
    auto trio = Trio();
    level().Match({trio[0], trio[1]});
    level().Match({trio[0], trio[1], trio[2], trio[0]});
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(level().player(0)->score, 0);
}

TEST_F(LevelRulesTest, ExtraTimeIsCappedAtTheTurnLengthAndStillAnnounced) {
    StartTurn();
    TestSupport::EventRecorder events;
    events.Record("OnExtraTimeAwarded", Level::OnExtraTimeAwarded,
                  [](Level& l) { return std::to_string(l.timeRemaining); });
    // With the clock already full, any award would overshoot, so a reading of exactly 20 shows the
    // cap. The event must come even though no time was gained.
    level().timeRemaining = level().turnDuration;
    level().Match(Trio());
    EXPECT_FLOAT_EQ(level().timeRemaining, 20.0f);
    EXPECT_FALSE(events.Take().empty());
}

TEST_F(LevelRulesTest, TheFullBarPenaltyFloorsTheClockAtZero) {
    StartTurn();
    TestSupport::EventRecorder events;
    events.Record("OnPenalty", Level::OnPenalty, [](Level& l) { return std::to_string(l.timeRemaining); });
    // 2 - 5 would be -3; the clock must stop at 0 instead. The recorded text holds the clock as
    // the listener saw it, so it also shows that the event is raised after the deduction.
    level().timeRemaining = 2.0f;  // the penalty is 5 s
    level().OnCollectorFull();
    EXPECT_EQ(level().timeRemaining, 0.0f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnPenalty(0.000000)"}));
    EXPECT_EQ(level().stats().players[0].collectorFull, 1);
}

TEST_F(LevelRulesTest, TheClockAtZeroEndsTheTurnOnceTheBarIsIdleAndALateTrioRestartsIt) {
    StartTurn();
    level().timeRemaining = 0.0f;
    // A late trio while the clock stands at 0 still scores and its quarter second restarts the clock.
    level().Match(Trio());
    EXPECT_FLOAT_EQ(level().timeRemaining, 0.25f);
    // One frame uses up only part of the quarter second, so the turn must still be running here.
    Step();
    EXPECT_EQ(level().state(), State::TURN);
    EXPECT_TRUE(RunUntilState(State::TURN_OUTRO, 1.2));
    EXPECT_EQ(level().timeRemaining, 0.0f);
}

TEST_F(LevelRulesTest, AnEmptiedPileIsRegeneratedAtHalfASecondAndAnnouncedAtTwo) {
    StartTurn();
    auto trio = Trio();
    std::vector<Item*> rest;
    // The pointers are copied first because removal changes the list being walked. The trio is
    // matched after its removal, so the test relies on removed items staying alive.
    for (const auto& item : level().board()->items()) rest.push_back(item.get());
    for (Item* item : rest) level().board()->RemoveItem(item);
    TestSupport::EventRecorder events;
    events.Record("OnCleared", Level::OnCleared)
        .Record("OnMatch", Level::OnMatch,
                [](Level&, const std::vector<Item*>&, int s, bool) { return std::to_string(s); })
        .Record("OnRegenerate", Level::OnRegenerate);
    level().Match(trio);
    EXPECT_EQ(level().state(), State::BOARD_CLEARED);
    EXPECT_EQ(level().stats().players[0].boardsCleared, 1);
    ASSERT_TRUE(RunUntil([&] { return level().board()->count() > 0; }, 1.0));
    // State time counts from the moment the board was cleared. The tolerance of 0.02 s leaves room
    // for the frame on which the half second is passed.
    EXPECT_NEAR(level().stateTime(), 0.5f, 0.02f);
    ASSERT_TRUE(RunUntilState(State::TURN, 2.0));
    EXPECT_NEAR(level().stateTime(), 0.0f, 0.001f);
    const auto log = events.Take();
    // The entries are cleared, trio, regenerated. The middle one carries a score that depends on
    // the kind found, so only its presence is checked, through the count.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "OnCleared(Level)");
    EXPECT_EQ(log[2], "OnRegenerate(Level)");
}

TEST(LevelTurnLength, IsRoundedToAMultipleOfFiveWithTiesToEven) {
    struct Case {
        float configured;
        float expected;
    };
    // 62.5 / 5 = 12.5 ties down to the even 12, giving 60, while 67.5 / 5 = 13.5 ties up to 14,
    // giving 70. Away from a tie the nearest wins: 22.4 gives 20 and 22.6 gives 25.
    for (const Case& c : {Case{62.5f, 60.0f}, Case{67.5f, 70.0f}, Case{20.0f, 20.0f}, Case{22.4f, 20.0f},
                          Case{22.6f, 25.0f}, Case{0.0f, 0.0f}}) {
        EXPECT_EQ(Level::RoundTurnDuration(c.configured), c.expected) << c.configured;
    }
}

TEST(LevelStars, FollowTheResultAndTheSinglePrecisionRatio) {
    struct Case {
        LevelResult result;
        int local;
        int opponent;
        int stars;
    };
    // A win by 13:10 earns three stars and one by 12:10 two, so the limit lies above a ratio of
    // 1.2 and no higher than 1.3. An opponent score of 0 must not upset the division: 5:0 earns
    // three. When either side leaves, the score no longer counts: 0:40 still earns two, 90:0 earns
    // none.
    for (const Case& c : {Case{LevelResult::PLAYER_WON, 13, 10, 3}, Case{LevelResult::PLAYER_WON, 12, 10, 2},
                          Case{LevelResult::PLAYER_WON, 5, 0, 3}, Case{LevelResult::TIE, 10, 10, 2},
                          Case{LevelResult::OPPONENT_QUIT, 0, 40, 2}, Case{LevelResult::OPPONENT_DISCONNECTED, 0, 0, 2},
                          Case{LevelResult::OPPONENT_WON, 10, 20, 1}, Case{LevelResult::PLAYER_QUIT, 90, 0, 0},
                          Case{LevelResult::PLAYER_DISCONNECTED, 90, 0, 0}}) {
        EXPECT_EQ(Level::StarsFor(c.result, c.local, c.opponent), c.stars)
            << static_cast<int>(c.result) << " " << c.local << ":" << c.opponent;
    }
}

TEST_F(LevelRulesTest, TheFirstMatchEndsAtTheFirstTrioThatPutsThePlayerAhead) {
    StartTurn(0);
    int reported = 0;
    Engine::Subscription onMatch = Level::OnMatch.Subscribe(
        nullptr, [&](Level&, const std::vector<Corvane::Item*>&, int, bool) { reported += 1; });
    level().Match(Trio());
    EXPECT_EQ(level().state(), State::LEVEL_OUTRO);
    EXPECT_EQ(reported, 1);  // the winning trio is reported like any other
    EXPECT_EQ(level().stats().result, LevelResult::PLAYER_WON);
    // The ended match scores nothing more.
    const int score = level().player(0)->score;
    // A further trio after the end must be ignored, hence the score is compared with the one read
    // just before.
    level().Match(Trio());
    EXPECT_EQ(level().player(0)->score, score);
    ASSERT_TRUE(RunUntilState(State::DONE, 3.0));
    EXPECT_EQ(profile().player().level(), 1);
    EXPECT_EQ(profile().player().stats().currentWinStreak, 0);  // no streaks in the very first match
}

TEST_F(LevelRulesTest, AbortInATurnEndsTheMatchOnceWithoutEndingTheCutTurn) {
    StartTurn();
    TestSupport::EventRecorder events;
    events.Record("OnTurnEnded", Level::OnTurnEnded)
        .Record("OnCompleted", Level::OnCompleted)
        .Record("OnEnded", Level::OnEnded);
    level().Abort();
    // Only the first call may decide the result; the second abort and the cheat arrive in the
    // outro and must change nothing.
    level().Abort();
    level().CheatWin();
    EXPECT_EQ(level().state(), State::LEVEL_OUTRO);
    EXPECT_EQ(level().stats().result, LevelResult::PLAYER_QUIT);
    EXPECT_EQ(level().stats().starsAwarded, 0);
    EXPECT_EQ(level().stats().trophiesDelta, 0);
    EXPECT_FALSE(level().player(0)->playing);
    ASSERT_TRUE(RunUntilState(State::DONE, 3.0));
    // The exact list proves two things: completion is announced once despite the repeated calls,
    // and no turn end is reported although that event was being recorded.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnCompleted(Level)", "OnEnded(Level)"}));
    EXPECT_EQ(profile().player().level(), 2);
    EXPECT_EQ(profile().player().stats().levelResults.at(LevelResult::PLAYER_QUIT), 1);
}

TEST_F(LevelRulesTest, FiveSecondsOfflineEndTheMatchAsTheLocalPlayersDisconnection) {
    auto* connectivity = Engine::Node::Create("Connectivity")->AddComponent<Corvane::ConnectivityManager>();
    StartTurn();
    connectivity->SetCheatForceOffline(true);
    ASSERT_TRUE(RunUntilState(State::LEVEL_OUTRO, 6.0));
    EXPECT_EQ(level().stats().result, LevelResult::PLAYER_DISCONNECTED);
    EXPECT_TRUE(level().stats().players[0].disconnected);
    EXPECT_GE(level().stats().players[0].disconnectionTime, 5.0f);
}

// The threshold is 8 s in the shipped configuration; away times are measured on the monotonic clock.
TEST_F(LevelRulesTest, ALongFocusLossEndsTheMatchAndAShortOneDoesNot) {
    StartTurn();
    runtime().SetFocused(false);
    Step(60);
    runtime().SetFocused(true);
    Step();
    EXPECT_EQ(level().state(), State::TURN);
    runtime().SetFocused(false);
    // Nine seconds away is past the threshold, where the single second above was not. The frame
    // after focus returns lets the level act on the absence.
    Step(9 * 60);
    runtime().SetFocused(true);
    Step();
    EXPECT_EQ(level().state(), State::LEVEL_OUTRO);
    EXPECT_EQ(level().stats().result, LevelResult::PLAYER_DISCONNECTED);
}

TEST_F(LevelRulesTest, APauseFreezesTheTurn) {
    StartTurn();
    Step(30);
    const float before = level().timeRemaining;
    level().SetPaused(true);
    Step(120);
    // Compared exactly, since a paused clock must not move at all over the 120 frames.
    EXPECT_EQ(level().timeRemaining, before);
    EXPECT_EQ(level().state(), State::TURN);
    level().SetPaused(false);
    Step(30);
    EXPECT_LT(level().timeRemaining, before);
}

TEST_F(LevelRulesTest, LoadRestoresTheLocalPlayerAndTheOpponentInTheirSeats) {
    ASSERT_TRUE(Load("studio", 2));
    // Puts an AI in the local seat so that the second Load has something to undo; without it the
    // HUMAN check would pass even if Load kept the old players.
    level().SetPlayer(0, Corvane::AIPlayer::Create(0, level()));
    ASSERT_TRUE(Load("studio", 2));
    EXPECT_EQ(level().player(0)->type(), Corvane::Player::Type::HUMAN);
    EXPECT_EQ(level().player(1)->type(), Corvane::Player::Type::AI);
}

TEST_F(LevelRulesTest, AMissingTemplateLeavesTheLevelUnloaded) {
    TestSupport::LogCapture log;
    level().Load(GAME_AREA, nullptr);
    EXPECT_TRUE(log.Contains("no board template", Engine::LogLevel::WARNING));
    EXPECT_FALSE(level().loaded());
    // Play on an unloaded level must be harmless: after 60 frames the intro has still not begun.
    level().Play();
    Step(60);
    EXPECT_NE(level().state(), State::LEVEL_INTRO);
}

TEST_F(LevelRulesTest, ATouchPicksTheItemUnderTheFingerOnlyWhenItBegins) {
    StartTurn();
    auto& human = static_cast<Corvane::HumanPlayer&>(*level().player(0));
    Item* target = nullptr;
    for (const auto& item : level().board()->items()) {
        // An item can be covered by others at its own screen point, so the target must be idle and
        // also be the one the selection returns there.
        if (item->idle() && human.selection().GetItemAt(ScreenPoint(*item)) == item.get()) {
            target = item.get();
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    // A finger already down when it moves onto the item picks nothing.
    Engine::Input::TouchBegin(0, {5, 5});
    // A frame runs after every touch change so that the player handles begin, move and end
    // separately.
    Step();
    EXPECT_FALSE(level().collector()->count() > 0);
    Engine::Input::TouchMove(0, ScreenPoint(*target));
    Step();
    Engine::Input::TouchEnd(0, ScreenPoint(*target));
    Step();
    EXPECT_EQ(target->state(), Item::State::IDLE);
    // A touch beginning on it picks it.
    ASSERT_TRUE(Tap(*target));
    EXPECT_NE(target->state(), Item::State::IDLE);
}

TEST_F(LevelRulesTest, ATouchOutsideThePileOrOnAWallPicksNothing) {
    StartTurn();
    auto& human = static_cast<Corvane::HumanPlayer&>(*level().player(0));
    EXPECT_EQ(human.selection().GetItemAt({2, 2}), nullptr);
    // Projects a world point offset from the walls' node to the screen, so the touch position
    // follows the camera instead of being a fixed pixel.
    const Engine::Vector3 wall = Engine::Camera::main()->WorldToScreenPoint(
        level().board()->walls()->node().transform().position() + Engine::Vector3(0, 9, -5));
    EXPECT_EQ(human.selection().GetItemAt({wall.x, wall.y}), nullptr);
}

}  // namespace
