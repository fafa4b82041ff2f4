/*
 * Drives the two striking boosters through whole turns of a match and checks which trios they
 * take, when, and for how many points. A match test sets the item count in the config before
 * loading, since the count is part of each case, then waits for the turn, lays a pile, starts
 * recording and triggers the booster. The recorder turns each scored trio into a text entry and a
 * clock time, which are compared with the time of the cue. Two plain tests call the static
 * selection functions directly on hand-placed items, without a match.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/boosters/LaserBeams.h"
#include "match/boosters/LightningStorm.h"
#include "tests/match/BoosterFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BoosterTesting;
using Corvane::LaserBeams;
using Corvane::LaserBeamsElement;
using Corvane::LightningStorm;

// Shared setup for the match tests. One charge fills either booster, and the 10 and 30 point
// values are fixed here so that expected scores can be written as plain sums.
class StrikeTest : public BoosterMatch {
protected:
    void SetUp() override {
        BoosterMatch::SetUp();
        config().SetValue<int>("game.boosters.lightningStorm.chargesRequired", 1);
        config().SetValue<int>("game.boosters.laserBeams.chargesRequired", 1);
        config().SetValue<int>("game.level.pointsPerNormalMatch", 10);
        config().SetValue<int>("game.level.pointsPerBonusMatch", 30);
    }
    void TearDown() override {
        // The subscription's callback captures this fixture and writes to its vectors, so it is
        // dropped before the base class takes the match down.
        m_matches = {};
        BoosterMatch::TearDown();
    }
    // Records every scored trio as "seat:kind", and when it scored.
    void RecordMatches() {
        m_scored.clear();
        m_times.clear();
        // Assigning the new subscription replaces the one held before, so a test that loads
        // several matches in a loop can call this again and still record each trio once. The entry
        // takes its kind from the first item alone, and its seat from whoever is the current
        // player at the moment of scoring.
        m_matches = Level::OnMatch.Subscribe(nullptr, [this](Level& l, const std::vector<Item*>& items, int, bool) {
            m_scored.push_back(std::to_string(l.currentPlayerIndex) + ":" + items[0]->id());
            m_times.push_back(runtime().clock().timeAsDouble());
        });
    }
    // Seconds between the scored trios.
    std::vector<double> Intervals() const {
        std::vector<double> gaps;
        // Starts at the second time, so no trio or a single trio gives an empty list and a loop
        // over the gaps checks nothing.
        for (std::size_t i = 1; i < m_times.size(); ++i) gaps.push_back(m_times[i] - m_times[i - 1]);
        return gaps;
    }
    // Uses the current player's booster and runs to its cue.
    void UseAndCue() {
        Booster& booster = *level().currentPlayer()->booster;
        booster.CheatCharge();
        // A pile shuffled between turns offers its items once they have come to rest; the opponent may use
        // its booster by itself meanwhile.
        ASSERT_TRUE(RunUntil(
            [&] {
                // Already in use: the booster was started during the wait, so there is nothing
                // left to wait for and the call below is skipped.
                if (booster.state() != Booster::State::INACTIVE) return true;
                // An item still in motion holds the use back, except one held by a boost. A test
                // may put an item into that state on purpose, and it would stay so for the whole
                // wait.
                for (const auto& item : level().board()->items())
                    if (item && item->animating() && item->state() != Item::State::MANIPULATE_BY_BOOST) return false;
                return level().CanUseBooster();
            },
            3));
        if (booster.state() == Booster::State::INACTIVE) {
            ASSERT_TRUE(level().UseBooster());
        }
        ASSERT_TRUE(RunUntil([&] { return booster.animating(); }, 2));
        // The wait notices the cue only after the frame that raised it has run, so one frame time
        // is taken off to get the moment the cue came.
        m_cueTime = runtime().clock().timeAsDouble() - runtime().options().frameTime;
    }
    std::vector<std::string> m_scored;
    std::vector<double> m_times;
    double m_cueTime = 0;

private:
    Engine::Subscription m_matches;
};

// ---- Lightning Storm

TEST_F(StrikeTest, TheStormStrikesTheOtherKindsFirstAndTheOpenGoalOnlyWhenShort) {
    // The count is turned into whole trios by rounding to the nearest: 4 gives one trio and 5
    // gives two. With six apples on the pile, 6 is met by apples alone, while 9 needs a third trio
    // and falls back on the oranges, the open goal.
    struct Case {
        int toStrike;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{6, {"0:apple", "0:apple"}}, Case{9, {"0:apple", "0:apple", "0:orange"}},
                          Case{4, {"0:apple"}}, Case{5, {"0:apple", "0:apple"}}}) {
        SCOPED_TRACE(c.toStrike);
        config().SetValue<int>("game.boosters.lightningStorm.itemsToDestroy", c.toStrike);
        ASSERT_TRUE(LoadWith(BoosterType::LIGHTNING_STORM, BoosterType::NONE, 1));
        ASSERT_TRUE(RunToTurnOf(0));
        std::vector<std::pair<std::string, Engine::Vector3>> pile;
        for (int i = 0; i < 6; ++i) pile.push_back({"apple", Floor(-3.0f + static_cast<float>(i), -1.0f)});
        for (int i = 0; i < 3; ++i) pile.push_back({"orange", Floor(-1.0f + static_cast<float>(i), 2.0f)});
        SetPile(pile);
        SetGoal("orange");
        Step();
        RecordMatches();
        UseAndCue();
        auto& storm = static_cast<LightningStorm&>(boosterOf(0));
        // The first strike has no wait before it, so only the later ones add 0.1 s: one trio gives
        // 0.25, two give 0.35, three give 0.45.
        EXPECT_FLOAT_EQ(storm.totalTime(), 0.25f + 0.1f * static_cast<float>(c.expected.size() - 1));
        ASSERT_TRUE(RunUntil([&] { return !storm.animating(); }, 3));
        EXPECT_EQ(m_scored, c.expected);
        for (double gap : Intervals()) EXPECT_NEAR(gap, 0.1, 0.02);  // one strike after another
        ASSERT_FALSE(m_times.empty());
        EXPECT_NEAR(m_times[0] - m_cueTime, 0.0, 0.04);
        EXPECT_EQ(level().board()->count(), 9 - 3 * static_cast<int>(c.expected.size()));
        // Only the case of 9 reaches the goal kind, whose trio pays the bonus value: 10 + 10 + 30
        // = 50. The others pay 10 a trio.
        EXPECT_EQ(level().player(0)->score, c.toStrike == 9 ? 10 + 10 + 30 : 10 * static_cast<int>(c.expected.size()));
        level().Unload();
    }
}

TEST_F(StrikeTest, AKindWithFiveCandidatesGivesOneTrioAndBusyItemsAreNeverStruck) {
    // Asks for four trios, more than the pile can give, so the candidates and not the count set
    // the limit.
    config().SetValue<int>("game.boosters.lightningStorm.itemsToDestroy", 12);
    ASSERT_TRUE(LoadWith(BoosterType::LIGHTNING_STORM));
    ASSERT_TRUE(RunToTurnOf(0));
    std::vector<std::pair<std::string, Engine::Vector3>> pile;
    for (int i = 0; i < 5; ++i) pile.push_back({"apple", Floor(-3.0f + static_cast<float>(i), 0.0f)});
    auto items = SetPile(pile);
    items[0]->SetManipulateByBoost(true);  // not idle: not a candidate, but it still counts for its kind
    Step();
    RecordMatches();
    UseAndCue();
    ASSERT_TRUE(RunUntil([&] { return !boosterOf(0).animating(); }, 3));
    EXPECT_EQ(m_scored.size(), 1u);
    // Four of the five apples are idle, which makes one trio. The fourth idle apple and the held
    // one remain.
    EXPECT_EQ(level().board()->count(), 2);
    EXPECT_TRUE(items[0]);  // the selected one is still there
}

TEST_F(StrikeTest, TheStormNeedsThreeCandidatesAndATurnEndFreesThePendingItems) {
    config().SetValue<int>("game.boosters.lightningStorm.itemsToDestroy", 6);
    ASSERT_TRUE(LoadWith(BoosterType::LIGHTNING_STORM));
    ASSERT_TRUE(RunToTurnOf(0));
    // Three items in all, but no kind has three, so a full charge is not enough to make the
    // booster ready.
    SetPile({{"apple", Floor(0, 0)}, {"apple", Floor(1, 0)}, {"orange", Floor(2, 0)}});
    boosterOf(0).CheatCharge();
    EXPECT_FALSE(boosterOf(0).ready());
    EXPECT_FALSE(level().UseBooster());
    // A refused use costs nothing: the charge is still there.
    EXPECT_EQ(boosterOf(0).current, 1);

    std::vector<std::pair<std::string, Engine::Vector3>> pile;
    for (int i = 0; i < 6; ++i) pile.push_back({"apple", Floor(-3.0f + static_cast<float>(i), 0.0f)});
    auto items = SetPile(pile);
    boosterOf(0).SetOverlayView(true);  // no cue comes: the strikes stay pending
    ASSERT_TRUE(level().UseBooster());
    // Using the booster reserves its targets at once, before any strike, so none of the six can be
    // picked in the meantime.
    for (const auto& item : items) EXPECT_FALSE(item->interactable());
    level().CheatTimeUp();
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 2));
    // Ending the turn with the strikes still pending must give every reserved item back, and none
    // may have left the board.
    for (const auto& item : items) EXPECT_TRUE(item->interactable());
    EXPECT_EQ(level().board()->count(), 6);
}

// The highest item picks the kind, but its trio is then filled in candidate order, not by height:
// b at 9, 0 and 4 comes out in just that order. Trios are never cut. A count of 0 still yields the
// first, and a count of 4 is not met by three items, so the second is added whole and six come
// back.
TEST(StormTopItems, EachTargetTakesTheFirstThreeOfItsKindAndTheFirstTargetAlwaysCounts) {
    // Has to exist before the nodes are created, and is declared first so that it outlives the
    // other locals.
    TestSupport::TestRuntime runtime;
    std::vector<Engine::Node*> nodes;
    auto make = [&](const char* id, float y) {
        Engine::Node* node = Engine::Node::Create(id);
        node->transform().SetPosition({0, y, 0});
        Item* item = node->AddComponent<Item>();
        item->SetId(id);
        return item;
    };
    // Sequence: a a a b b b; heights put b highest.
    std::vector<Item*> candidates = {make("a", 1), make("a", 2), make("a", 3),
                                     make("b", 9), make("b", 0), make("b", 4)};
    EXPECT_EQ(LightningStorm::GetTopItems(candidates, 3),
              (std::vector<Item*>{candidates[3], candidates[4], candidates[5]}));
    EXPECT_EQ(LightningStorm::GetTopItems(candidates, 0),
              (std::vector<Item*>{candidates[3], candidates[4], candidates[5]}));
    EXPECT_EQ(LightningStorm::GetTopItems(candidates, 4),
              candidates.size() == 6 ? (std::vector<Item*>{candidates[3], candidates[4], candidates[5], candidates[0],
                                                           candidates[1], candidates[2]})
                                     : std::vector<Item*>{});
}

// ---- Laser Beams

TEST(LaserCrossness, IsTheAngleAtTheMiddleItemFromARightAngle) {
    TestSupport::TestRuntime runtime;
    auto at = [&](float x, float z) {
        Engine::Node* node = Engine::Node::Create("item");
        node->transform().SetPosition({x, 0, z});
        return node->AddComponent<Item>();
    };
    EXPECT_FLOAT_EQ(LaserBeams::Crossness({at(-2, 0), at(0, 0), at(2, 0)}), 90.0f);    // a straight line
    EXPECT_NEAR(LaserBeams::Crossness({at(-2, 0), at(0, 0), at(0, 2)}), 0.0f, 1e-4f);  // an L at the middle
    EXPECT_NEAR(LaserBeams::Crossness({at(-1, 0), at(0, 0), at(1, 1)}), 45.0f, 1e-3f);
    EXPECT_EQ(LaserBeams::Crossness({at(0, 0), at(0, 0), at(1, 1)}), 90.0f);  // no angle: taken as 0
    // Fewer than three items have no middle angle; the largest float ranks them behind any real
    // trio.
    EXPECT_EQ(LaserBeams::Crossness({at(0, 0), at(1, 0)}), std::numeric_limits<float>::max());
}

TEST_F(StrikeTest, TheLaserTakesTheMostCrossedDisjointTriosOneEveryThreeQuartersOfASecond) {
    // Six items make two trios, enough for both L shapes and no more.
    config().SetValue<int>("game.boosters.laserBeams.itemsToDestroy", 6);
    ASSERT_TRUE(LoadWith(BoosterType::LASER_BEAMS));
    ASSERT_TRUE(RunToTurnOf(0));
    // Apples: an L with its corner in the middle of the x order, and a line; pears: an L. Oranges are an
    // open goal and stay, whatever their shape.
    auto items = SetPile({{"apple", Floor(-4, -2)},
                          {"apple", Floor(-2, -2)},
                          {"apple", Floor(-1.9f, 1)},
                          {"pear", Floor(1, -2)},
                          {"pear", Floor(3, -2)},
                          {"pear", Floor(3.1f, 1)},
                          {"apple", Floor(-4, 3)},
                          {"orange", Floor(1, 3)},
                          {"orange", Floor(3, 3)},
                          {"orange", Floor(3.1f, 5)}});
    SetGoal("orange");
    Step(30);
    RecordMatches();
    UseAndCue();
    auto& laser = static_cast<LaserBeams&>(boosterOf(0));
    EXPECT_FLOAT_EQ(laser.totalTime(), 1.75f);
    // The first trio fires at once: its beams meet the far walls and both items leave the board.
    Step();
    const LaserBeamsElement& first = laser.elements()[0];
    ASSERT_EQ(first.state(), LaserBeamsElement::State::ITEM_DISAPPEAR_DELAY);
    EXPECT_TRUE(first.beamShown(0));
    EXPECT_TRUE(first.beamShown(1));
    EXPECT_GT(first.beamHit(1).z, level().board()->bounds().center.z);  // the far wall
    ASSERT_TRUE(RunUntil([&] { return !laser.animating(); }, 3));
    EXPECT_EQ(m_scored, (std::vector<std::string>{"0:apple", "0:pear"}));
    ASSERT_EQ(m_times.size(), 2u);
    // The beams show on the first frame, but the trio scores only after the disappear delay, about
    // a quarter of a second after the cue.
    EXPECT_NEAR(m_times[0] - m_cueTime, 0.25, 0.04);
    EXPECT_NEAR(m_times[1] - m_times[0], 0.75, 0.02);
    // Both Ls went; the stray apple and the oranges stay.
    EXPECT_EQ(level().board()->count(), 4);
    EXPECT_TRUE(items[6]);
    for (int i : {7, 8, 9}) EXPECT_TRUE(items[static_cast<std::size_t>(i)]);
    // The entries turn false once their items are destroyed, so this tells exactly which items
    // went and not only how many.
    for (int i : {0, 1, 2, 3, 4, 5}) EXPECT_FALSE(items[static_cast<std::size_t>(i)]) << i;
}

TEST_F(StrikeTest, ALaserWithNothingToDestroyIsRefusedAndKeepsItsCharge) {
    // Both counts round to zero trios. The charged booster still reports ready, so the refusal has
    // to come from the use itself, and it must leave the charge and the state untouched.
    for (int toDestroy : {0, 1}) {
        SCOPED_TRACE(toDestroy);
        config().SetValue<int>("game.boosters.laserBeams.itemsToDestroy", toDestroy);
        ASSERT_TRUE(LoadWith(BoosterType::LASER_BEAMS));
        ASSERT_TRUE(RunToTurnOf(0));
        boosterOf(0).CheatCharge();
        ASSERT_TRUE(boosterOf(0).ready());
        EXPECT_FALSE(level().UseBooster());
        EXPECT_EQ(boosterOf(0).current, 1);
        EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);
        level().Unload();
    }
    // Open goals and items that may not be picked are no candidates.
    config().SetValue<int>("game.boosters.laserBeams.itemsToDestroy", 3);
    ASSERT_TRUE(LoadWith(BoosterType::LASER_BEAMS));
    ASSERT_TRUE(RunToTurnOf(0));
    auto items = SetPile({{"apple", Floor(0, 0)},
                          {"apple", Floor(1, 0)},
                          {"apple", Floor(2, 0)},
                          {"orange", Floor(0, 2)},
                          {"orange", Floor(1, 2)},
                          {"orange", Floor(2, 2)}});
    SetGoal("orange");
    // Leaves two apples that may be picked, and the oranges are ruled out as the goal, so no trio
    // remains and even ready is false.
    items[0]->SetInteractable(false);
    boosterOf(0).CheatCharge();
    EXPECT_FALSE(boosterOf(0).ready());
}

// ---- both seats on the real pile

TEST_F(StrikeTest, EachStrikingBoosterWorksForBothSeatsOnTheGeneratedPile) {
    config().SetValue<int>("game.boosters.lightningStorm.itemsToDestroy", 9);
    config().SetValue<int>("game.boosters.laserBeams.itemsToDestroy", 6);
    for (BoosterType type : {BoosterType::LIGHTNING_STORM, BoosterType::LASER_BEAMS}) {
        for (int seat : {0, 1}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " seat " << seat);
            TestSupport::LogCapture log;
            ASSERT_TRUE(LoadWith(type, type));
            ASSERT_TRUE(RunToTurnOf(seat));
            // Taken once the seat's turn has begun, so that the differences below come from this
            // booster use alone.
            const int before = level().board()->count();
            const int score = level().player(seat)->score;
            RecordMatches();
            UseAndCue();
            // Waits for the booster to return to its resting state, not just for the end of its
            // animation as the tests above do.
            ASSERT_TRUE(RunUntil([&] { return boosterOf(seat).state() == Booster::State::INACTIVE; }, 5));
            // The configured 9 and 6 items, divided by three.
            const int trios = type == BoosterType::LIGHTNING_STORM ? 3 : 2;
            EXPECT_EQ(static_cast<int>(m_scored.size()), trios);
            for (const auto& entry : m_scored) EXPECT_EQ(entry[0], static_cast<char>('0' + seat));
            EXPECT_EQ(level().board()->count(), before - 3 * trios);
            // The kinds on a generated pile are not fixed here, and a goal kind pays more, so only
            // a gain is checked and no exact sum.
            EXPECT_GT(level().player(seat)->score, score);
            EXPECT_EQ(level().player(1 - seat)->score, 0);
            EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
            level().Unload();
        }
    }
}

}  // namespace
