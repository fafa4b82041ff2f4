// The combo meter with the collector and a stand-in of the level's scoring: trios fill it, a full meter
// steps the multiplier up (once), the drain empties it over "game.combo.emptyDuration" seconds of ticking
// turn time and steps it down, a full bar and the resets empty it, and the multiplier stays within 1 and the
// maximum.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/Combo.h"
#include "profile/ProgressGateManager.h"
#include "tests/match/LevelDouble.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Corvane::Collector;
using Corvane::Combo;
using Corvane::Config;
using Corvane::Item;

class ComboTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        collector = Engine::Resources::Instantiate("Prefabs/Game/Collector")->GetComponent<Collector>();
        collector->Init(nullptr, &bonus);
        combo = Engine::Node::Create("Combo")->AddComponent<Combo>();
        level = Engine::Node::Create("Level")->AddComponent<MatchTesting::LevelDouble>();
        level->Init(collector, combo, &bonus);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::COMBO, true);
        Set("game.combo.enabled", true);
        Set("game.combo.fillPerMatch", 0.34f);
        Set("game.combo.emptyDuration", 0.0f);
        Set("game.combo.maximumMultiplier", 5);
        Set("game.combo.resetMultiplierOnEmpty", false);
        Set("game.combo.resetMultiplierOnCollectorFull", false);
        Set("game.level.pointsPerNormalMatch", 10);
        for (int i = 0; i < 3; ++i) trio.push_back(Make("apple", {static_cast<float>(i), 1, 0}));
        events.Record("OnMultiplierChanged", Combo::OnMultiplierChanged);
        combo->Load();
        combo->Reset(1);
        Step();
    }
    void TearDown() override {
        events.Stop();
        MatchTest::TearDown();
    }
    template <class T>
    static void Set(const char* key, T value) {
        ASSERT_TRUE(Config::instance().SetValue(key, value)) << key;
    }
    // One scored trio, then a few frames for the meter to follow.
    void Score(int frames = 10) {
        level->Match(trio);
        Step(frames);
    }

    Corvane::BonusItems bonus;
    Collector* collector = nullptr;
    Combo* combo = nullptr;
    MatchTesting::LevelDouble* level = nullptr;
    std::vector<Item*> trio;
    TestSupport::EventRecorder events;
};

TEST_F(ComboTest, TheThirdTrioFillsTheMeterAtX1AndTheFourthScoresX2) {
    EXPECT_TRUE(combo->active());
    Score();
    EXPECT_NEAR(combo->progress(), 0.34f, 0.001f);
    Score();
    EXPECT_NEAR(combo->progress(), 0.68f, 0.001f);
    level->Match(trio);  // 1.02, held at full
    EXPECT_EQ(combo->multiplier(), 1);
    Step(3);
    EXPECT_EQ(combo->multiplier(), 2);
    EXPECT_NEAR(combo->progress(), 0.0f, 1e-6f);  // starts again from empty
    Score();
    EXPECT_EQ(level->multipliers, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(level->scores, (std::vector<int>{10, 10, 10, 20}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnMultiplierChanged(Combo, 1, 2)"}));
}

TEST_F(ComboTest, AtTheMaximumTheMeterStaysFullAndRaisesNoFurtherChanges) {
    Set("game.combo.fillPerMatch", 1.0f);
    Set("game.combo.maximumMultiplier", 3);
    Score();
    Score();
    EXPECT_EQ(combo->multiplier(), 3);
    EXPECT_NEAR(combo->progress(), 1.0f, 0.001f);
    Score(60);
    RunFor(1.0);
    EXPECT_EQ(combo->multiplier(), 3);
    EXPECT_NEAR(combo->progress(), 1.0f, 0.001f);
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnMultiplierChanged(Combo, 1, 2)", "OnMultiplierChanged(Combo, 2, 3)"}));
    EXPECT_EQ(level->multipliers, (std::vector<int>{1, 2, 3}));
}

// The drain: a meter filled to x2 shows full and empties over emptyDuration seconds of ticking turn time,
// drops to x1 showing full again, empties once more and then stays empty.
TEST_F(ComboTest, TheDrainEmptiesTheMeterOverTheEmptyDurationAndStepsTheMultiplierDown) {
    Set("game.combo.fillPerMatch", 1.0f);
    Set("game.combo.emptyDuration", 2.0f);
    level->Match(trio);
    Step(3);
    EXPECT_EQ(combo->multiplier(), 2);
    EXPECT_GT(combo->progressTarget(), 0.95f);  // full, and the shown fill is on its way there
    RunFor(1.0);
    EXPECT_NEAR(combo->progress(), 0.5f, 0.05f);
    EXPECT_NEAR(combo->progressTarget(), 0.5f, 0.05f);  // the earned fill drains too
    RunFor(1.05);
    EXPECT_EQ(combo->multiplier(), 1);
    EXPECT_GT(combo->progress(), 0.95f);  // full again at the lower multiplier
    RunFor(2.1);
    EXPECT_EQ(combo->multiplier(), 1);
    EXPECT_EQ(combo->progress(), 0.0f);
    RunFor(1.0);
    EXPECT_EQ(combo->progress(), 0.0f);
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnMultiplierChanged(Combo, 1, 2)", "OnMultiplierChanged(Combo, 2, 1)"}));

    // A trio while it drains fills it again on top of what is left.
    Set("game.combo.fillPerMatch", 0.5f);
    level->Match(trio);
    RunFor(0.5);
    EXPECT_NEAR(combo->progress(), 0.25f, 0.02f);  // half a meter, a quarter drained in half a second
    EXPECT_EQ(combo->multiplier(), 1);
}

TEST_F(ComboTest, TheDrainFollowsTheTimerFactorAndTheEmptyRule) {
    Set("game.combo.fillPerMatch", 1.0f);
    Set("game.combo.emptyDuration", 1.0f);
    struct Case {
        float timerFactor;
        bool resetOnEmpty;
        float seconds;
        int multiplier;  // from x3 with a full meter
        float progress;
    };
    const std::vector<Case> table = {
        {0.0f, false, 3.0f, 3, 1.0f},   // the clock stands: nothing drains, and the full meter does not step up
        {1.0f, false, 1.1f, 2, 0.9f},   // one step down, full again and draining
        {0.5f, false, 1.1f, 3, 0.45f},  // half speed: half drained
        {1.0f, true, 1.1f, 1, 0.0f},    // straight to x1, empty
    };
    for (const Case& row : table) {
        SCOPED_TRACE(std::to_string(row.timerFactor) + (row.resetOnEmpty ? " reset" : ""));
        Set("game.combo.resetMultiplierOnEmpty", row.resetOnEmpty);
        combo->Reset(2);
        combo->SetTimerFactor(0.0f);
        level->Match(trio);
        Step(3);
        ASSERT_EQ(combo->multiplier(), 3);
        events.Clear();
        combo->SetTimerFactor(row.timerFactor);
        RunFor(row.seconds);
        EXPECT_EQ(combo->multiplier(), row.multiplier);
        EXPECT_NEAR(combo->progress(), row.progress, 0.06f);
        EXPECT_EQ(events.entries().size(), row.multiplier == 3 ? 0u : 1u);
    }
}

TEST_F(ComboTest, AFullBarEmptiesTheMeterWhenConfigured) {
    combo->Reset(4);
    Collector::OnFull.Raise(*collector);
    EXPECT_EQ(combo->multiplier(), 4);  // the key is off

    Set("game.combo.resetMultiplierOnCollectorFull", true);
    Score();
    Collector::OnFull.Raise(*collector);
    EXPECT_EQ(combo->multiplier(), 1);
    EXPECT_EQ(combo->progress(), 0.0f);
    EXPECT_EQ(combo->progressTarget(), 0.0f);
    Collector::OnFull.Raise(*collector);  // already x1: no change to report
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnMultiplierChanged(Combo, 4, 1)"}));
}

TEST_F(ComboTest, SetMultiplierKeepsWithinOneAndTheMaximumAndShowsTheMeterFullForAMoment) {
    Score();  // earned 0.34
    combo->SetMultiplier(9);
    EXPECT_EQ(combo->multiplier(), 5);
    EXPECT_EQ(combo->progress(), 1.0f);
    Step(20);
    EXPECT_NEAR(combo->progress(), 0.34f, 0.001f);
    EXPECT_EQ(combo->multiplier(), 5);
    combo->SetMultiplier(-2);
    EXPECT_EQ(combo->multiplier(), 1);
    combo->SetMultiplier(1);
    Step(20);
    EXPECT_EQ(combo->multiplier(), 1);  // showing full for a moment is not a fill
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnMultiplierChanged(Combo, 1, 5)", "OnMultiplierChanged(Combo, 5, 1)"}));
}

TEST_F(ComboTest, WithoutAMaximumOrAStartingValueATrioStillScoresAtX1) {
    Set("game.combo.maximumMultiplier", 0);  // as a missing key reads
    combo->Reset(0);
    EXPECT_EQ(combo->multiplier(), 1);
    Set("game.combo.fillPerMatch", 1.0f);
    for (int i = 0; i < 3; ++i) Score();
    EXPECT_EQ(level->scores, (std::vector<int>{10, 10, 10}));
    EXPECT_TRUE(events.entries().empty());
}

TEST_F(ComboTest, AnInactiveOrNonTrackingMeterIgnoresTrios) {
    combo->SetTrackMatches(false);
    Score();
    EXPECT_EQ(combo->progressTarget(), 0.0f);

    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::COMBO, false);
    combo->Load();
    EXPECT_FALSE(combo->active());
    combo->Reset(3);
    for (int i = 0; i < 4; ++i) Score();
    EXPECT_EQ(combo->multiplier(), 3);
    EXPECT_EQ(combo->progress(), 0.0f);
}

TEST_F(ComboTest, ThePauseStopsTheDrainButNotTheSmoothing) {
    Set("game.combo.emptyDuration", 4.0f);
    level->Match(trio);
    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_NEAR(combo->progress(), 0.34f, 0.001f);
    Engine::Time::SetTimeScale(1.0f);
    RunFor(1.0);
    EXPECT_NEAR(combo->progress(), 0.34f - 0.25f, 0.01f);
}

TEST_F(ComboTest, TheSaveFormKeepsActiveMultiplierAndFill) {
    combo->Reset(3);
    Score();
    const Corvane::Json form = combo->Serialize();
    EXPECT_EQ(form["active"], true);
    EXPECT_EQ(form["multiplier"], 3);
    combo->Reset(1);
    combo->Deserialize(form);
    EXPECT_EQ(combo->multiplier(), 3);
    EXPECT_NEAR(combo->progress(), 0.34f, 0.001f);
    combo->Deserialize(Corvane::JsonView());
    EXPECT_EQ(combo->multiplier(), 1);
    EXPECT_EQ(combo->progress(), 0.0f);
}

}  // namespace
