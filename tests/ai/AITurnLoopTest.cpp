// The AI's turn machine on a real match: delays, the speed factor, taps one fetch apart, a destroyed head
// dropped from the queue, and whole seeded matches that repeat pick for pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/TunedAIPlayer.h"
#include "foundation/Config.h"
#include "match/SimulationSetup.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::Level;
using Corvane::TunedAIPlayer;
using State = TunedAIPlayer::State;

class AITurnLoopTest : public AiTesting::AIMatchTest {
protected:
    // An AI-against-AI match on the studio's first board; seat 1 starts unless told otherwise.
    bool LoadSimulated(int seed, int rounds = 1, int startingPlayer = 1, int difficulty0 = 7, int difficulty1 = 7) {
        Engine::Random::InitState(seed);
        profile().player().SetStage("studio");
        profile().player().SetLevel(5);
        const Corvane::LevelProperties* board = Corvane::StageManager::instance->GetLevelProperties();
        if (!board) return false;
        Corvane::SimulationSetup setup;
        setup.players = {Corvane::PlayerPreset(Corvane::BoosterType::NONE, difficulty0),
                         Corvane::PlayerPreset(Corvane::BoosterType::NONE, difficulty1)};
        setup.rounds = rounds;
        setup.startingPlayer = startingPlayer;
        level().LoadSimualtion(GAME_AREA, board, setup);
        return level().loaded();
    }

    // Frames from the start of seat 1's first turn to each of its taps in that turn.
    std::vector<long long> TapFramesOfFirstTurn(int taps) {
        TapLog log;
        std::optional<long long> turnStart;
        Engine::Subscription started = Level::OnTurnStarted.Subscribe(nullptr, [&](Level&) {
            if (!turnStart) turnStart = Engine::Time::frameCount();
        });
        level().Play();
        RunUntil([&] { return static_cast<int>(log.taps.size()) >= taps; }, 20.0);
        std::vector<long long> frames;
        for (const auto& tap : log.taps) frames.push_back(tap.first - turnStart.value_or(0));
        return frames;
    }
};

TEST_F(AITurnLoopTest, SimulatedMatchPutsATunedPlayerInEachSeat) {
    ASSERT_TRUE(LoadSimulated(3, 2, 0, 1, 15));
    EXPECT_EQ(level().player(0)->type(), Corvane::Player::Type::AI);
    EXPECT_EQ(ai(0).difficulty(), 1);
    EXPECT_EQ(ai(1).difficulty(), 15);
    EXPECT_TRUE(ai(1).connected());
    EXPECT_EQ(level().totalRounds, 2);
    EXPECT_EQ(level().startingPlayerIndex, 0);
    EXPECT_EQ(ai(1).maxDifficulty(), tuning().maxDifficulty());

    // A preset beyond the rows plays the strongest row.
    ASSERT_TRUE(LoadSimulated(3, 1, 0, -2, 400));
    EXPECT_EQ(ai(0).difficulty(), 0);
    EXPECT_EQ(ai(1).difficulty(), tuning().maxDifficulty());
}

TEST_F(AITurnLoopTest, DelaysFollowTheRowAndTheSpeedFactor) {
    struct Case {
        float speedFactor;
        long long firstTap;  // frames of 1/60 s from the turn start: initial delay + searching + one fetch
        long long gap;       // between taps: a selecting delay and one fetch
    };
    // Initial delay 1 s (never sped up), searching 0.5 s, selecting 0.25 s.
    const Case cases[] = {{1.0f, 60 + 30 + 1, 15 + 1},
                          {2.0f, 60 + 15 + 1, 8 + 1},
                          {0.0f, 60 + 30 + 1, 15 + 1},  // a factor of 0 or less counts as 1
                          {-3.0f, 60 + 30 + 1, 15 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed factor " + std::to_string(c.speedFactor));
        ASSERT_TRUE(Corvane::Config::instance().SetValue("game.ai.speedFactor", c.speedFactor));
        ASSERT_TRUE(LoadSimulated(11));
        ai(1).SetParameters(PlainRow());
        LayOut({{"apple", Floor(0.2f, 0.3f)},
                {"banana", Floor(0.5f, 0.5f)},
                {"apple", Floor(0.3f, 0.3f)},
                {"lime", Floor(0.8f, 0.7f)},
                {"apple", Floor(0.25f, 0.45f)}});
        const std::vector<long long> frames = TapFramesOfFirstTurn(3);
        ASSERT_GE(frames.size(), 3u);
        EXPECT_NEAR(frames[0], c.firstTap, 1);
        EXPECT_NEAR(frames[1] - frames[0], c.gap, 1);
        EXPECT_NEAR(frames[2] - frames[1], c.gap, 1);
        level().Unload();
    }
}

TEST_F(AITurnLoopTest, ThreeOfAKindAreTappedInOneQueueThenTheAiSearchesAgain) {
    ASSERT_TRUE(LoadSimulated(5));
    ai(1).SetParameters(PlainRow());
    const auto items = LayOut({{"apple", Floor(0.2f, 0.3f)},
                               {"banana", Floor(0.5f, 0.5f)},
                               {"apple", Floor(0.3f, 0.3f)},
                               {"lime", Floor(0.8f, 0.7f)},
                               {"apple", Floor(0.25f, 0.45f)}});
    TapLog log;
    level().Play();
    ASSERT_TRUE(RunUntil([&] { return ai(1).state() == State::FETCHING; }, 10.0));
    EXPECT_EQ(ai(1).moveCounter(), 0);  // the first decision of the turn
    // The head is fetched; the other two wait.
    const std::vector<Corvane::Item*> queued = ai(1).itemsToSelect();
    ASSERT_EQ(queued.size(), 2u);
    for (const Corvane::Item* item : queued) EXPECT_EQ(item->id(), "apple");
    ASSERT_TRUE(RunUntil([&] { return log.taps.size() == 3; }, 2.0));
    for (const auto& tap : log.taps) EXPECT_EQ(tap.second, "apple");
    EXPECT_EQ(ai(1).state(), State::SELECTING);
    ASSERT_TRUE(RunUntil([&] { return ai(1).state() == State::SEARCHING; }, 1.0));
    EXPECT_TRUE(ai(1).thinking);
    EXPECT_TRUE(ai(1).itemsToSelect().empty());
}

TEST_F(AITurnLoopTest, DestroyedHeadOfTheQueueIsDroppedAndTheRestIsTapped) {
    ASSERT_TRUE(LoadSimulated(5));
    ai(1).SetParameters(PlainRow());
    LayOut({{"apple", Floor(0.2f, 0.3f)},
            {"banana", Floor(0.5f, 0.5f)},
            {"apple", Floor(0.3f, 0.3f)},
            {"apple", Floor(0.25f, 0.45f)}});
    TapLog log;
    level().Play();
    ASSERT_TRUE(RunUntil([&] { return log.taps.size() == 1; }, 10.0));
    std::vector<Corvane::Item*> rest = ai(1).itemsToSelect();
    ASSERT_EQ(rest.size(), 2u);
    Corvane::Item* survivor = rest[1];
    level().board()->RemoveItem(rest[0]);
    rest[0]->Destroy();  // as a booster takes an item off the pile
    Corvane::Item* picked = nullptr;
    Engine::Subscription seen =
        Corvane::Item::OnSelected.Subscribe(nullptr, [&](Corvane::Item& item) { picked = &item; });
    const long long before = Engine::Time::frameCount();
    ASSERT_TRUE(RunUntil([&] { return log.taps.size() == 2; }, 1.0));
    EXPECT_EQ(picked, survivor);
    EXPECT_NEAR(Engine::Time::frameCount() - before, 15 + 1, 1);  // one selecting delay, no stall
}

TEST_F(AITurnLoopTest, SeededMatchRepeatsPickForPick) {
    // Every match in a fresh runtime and physics world, as the simulator plays them.
    bool fresh = true;
    auto play = [&](int seed) {
        if (!fresh) {
            TearDown();
            SetUp();
        }
        fresh = false;
        EXPECT_TRUE(LoadSimulated(seed, 1, 0, 4, 12));
        TapLog log;
        level().Play();
        RunUntil([&] { return level().state() == Level::State::DONE; }, 120.0);
        EXPECT_EQ(level().state(), Level::State::DONE);
        std::vector<std::pair<long long, std::string>> taps = log.taps;
        const long long start = taps.empty() ? 0 : taps.front().first;
        for (auto& tap : taps) tap.first -= start;  // frames since the first pick
        level().Unload();
        return taps;
    };
    const auto first = play(21);
    const auto again = play(21);
    const auto other = play(22);
    ASSERT_GT(first.size(), 10u);  // both seats played whole turns
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

}  // namespace

namespace {

// Items taken off the pile under the AI, as boosters do: every second of the AI's turns the trio of the
// kind at the head of its queue (or of the first kind on the pile) is destroyed, while more than nine items
// lie there. The AI's turn must never stall: between two taps of a turn, and from its last tap to the turn's
// end, there is never more than its longest pause (a decision that found nothing draws a new search, at
// most a few in a row here). TESSAVALE_AI_MATCHES raises the count of matches for a batch run (50); CI
// plays one.
TEST_F(AITurnLoopTest, TurnNeverStallsWhileItemsAreDestroyedUnderIt) {
    const char* count = std::getenv("TESSAVALE_AI_MATCHES");
    const int matches = count ? std::max(1, std::atoi(count)) : 1;
    int turns = 0;
    for (int match = 0; match < matches; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        if (match > 0) {
            TearDown();
            SetUp();
        }
        ASSERT_TRUE(LoadSimulated(100 + match, 1, match % 2, 3 + match % 10, 12 - match % 10));
        level().Play();
        double lastTap = -1;
        double sinceDestroy = 0;
        double worstGap = 0;
        const double longest = [&] {
            double most = 0;
            for (int seat = 0; seat < 2; ++seat) {
                const Corvane::AIParameters& row = ai(seat).parameters();
                most = std::max(
                    most, static_cast<double>(row.initialDelay + 3 * row.maxSearchingTime + row.maxSelectingTime));
            }
            return most;
        }();
        Engine::Subscription taps = Corvane::Item::OnSelected.Subscribe(nullptr, [&](Corvane::Item&) {
            const double now = Engine::Time::timeAsDouble();
            if (lastTap >= 0) worstGap = std::max(worstGap, now - lastTap);
            lastTap = now;
        });
        Engine::Subscription turnStart = Level::OnTurnStarted.Subscribe(nullptr, [&](Level&) {
            lastTap = Engine::Time::timeAsDouble();  // the first tap comes after the initial delay
            ++turns;
        });
        // A turn that stalled taps nothing more: the span up to its end counts too, as long as the pile held
        // items (the bar's items come back onto it only as the turn ends).
        double pileHeldItems = -1;
        Engine::Subscription turnEnd = Level::OnTurnEnded.Subscribe(nullptr, [&](Level&) {
            if (lastTap >= 0 && pileHeldItems > lastTap) worstGap = std::max(worstGap, pileHeldItems - lastTap);
            lastTap = -1;
        });
        const bool ended = RunUntil(
            [&] {
                if (level().state() == Level::State::TURN && level().board()->count() > 0) {
                    pileHeldItems = Engine::Time::timeAsDouble();
                }
                if (level().state() == Level::State::TURN && level().currentPlayer()->playing &&
                    level().board()->count() > 0) {
                    sinceDestroy += Engine::Time::deltaTime();
                    if (sinceDestroy >= 1.0 && level().board()->count() > 9) {
                        sinceDestroy = 0;
                        auto& seat = ai(level().currentPlayerIndex);
                        const std::vector<Corvane::Item*> queue = seat.itemsToSelect();
                        const std::string kind =
                            queue.empty() ? level().board()->items().front()->id() : queue.front()->id();
                        int destroyed = 0;
                        for (const auto& ref : std::vector<Engine::Ref<Corvane::Item>>(level().board()->items())) {
                            Corvane::Item* item = ref.get();
                            if (!item || item->id() != kind || !item->idle() || destroyed == 3) continue;
                            level().board()->RemoveItem(item);
                            item->Destroy();
                            ++destroyed;
                        }
                    }
                } else {
                    lastTap = level().state() == Level::State::TURN ? lastTap : -1;
                }
                return level().state() == Level::State::DONE;
            },
            600.0);
        ASSERT_TRUE(ended);
        EXPECT_LE(worstGap, longest + 0.05);
    }
    EXPECT_GE(turns, 2 * matches);
}

}  // namespace
