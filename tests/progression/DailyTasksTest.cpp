// The daily win tasks on a trusted clock synchronised through the loopback time service, in a device zone
// of +02:00: the seeded draw of the day, claimable tiers and their grants, pending victories, the day
// change at local midnight, what counts as a victory, the offline answers and a catalogue that cannot draw.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/BuildSettings.h"
#include "engine/time/TimeSpan.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/types/ProgressGate.h"
#include "match/Level.h"
#include "match/content/StageManager.h"
#include "profile/ProgressGateManager.h"
#include "progression/DailyTasksManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Corvane::DailyTasksManager;
using Corvane::Json;
using Corvane::OnlineTimeManager;
using Corvane::Profile;
using Corvane::Reward;
using Engine::DateTime;
using Engine::TimeSpan;
using Type = Corvane::Reward::Type;

// Runs DailyTasksManager in a headless runtime and reads the results from the shared profile, the
// analytics reports and the save counter. Set-up leaves the manager created but not started, so a
// test first chooses the gate, the clock and the catalogue and then calls Init. StartDay does this
// in the usual order, while the tests of midnight, offline play, unlocking and a broken catalogue
// make their own. Progress is often written straight into the profile to skip playing levels.
class DailyTasksTest : public ProgressionTesting::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        runtime().deviceClock().SetTimeZoneOffset(TimeSpan(2, 0, 0));
        Engine::Node* stagesNode = Engine::Node::Create("StageManager");
        stages = stagesNode->AddComponent<Corvane::StageManager>();
        stages->Init();
        // The clock exists but is not yet synchronised, which is the state the offline test
        // depends on.
        StartClock();
        tasks = Engine::Node::Create("DailyTasks")->AddComponent<DailyTasksManager>();
    }
    // Unlocked, synchronised at 12:00 local on 2026-01-01, started.
    void StartDay() {
        // The gate opens and the clock synchronises before Init, so that Init already finds
        // everything it needs to draw the day.
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::DAILY_TASKS, true);
        Synchronise("2026-01-01 10:00:00.000000");
        tasks->Init();
        // Saves made while the day was being set up are dropped, so tests count from zero.
        saves = 0;
    }
    static Corvane::ProfileDailyTasks& Day() { return Profile::instance().dailyTasks(); }

    Corvane::StageManager* stages = nullptr;
    DailyTasksManager* tasks = nullptr;
};

TEST_F(DailyTasksTest, TheSeedBindsTheDateAndThePlayerId) {
    // The result is pinned to a number: changing how the date and the id are combined would change
    // every player's draw for a day.
    EXPECT_EQ(DailyTasksManager::Seed(DateTime(2026, 1, 1), "0000-0000-0000"), 0xE6B49AA4u);
}

TEST_F(DailyTasksTest, TheDayIsDrawnOnceFromItsSeedAndLeavesTheGeneratorAlone) {
    StartDay();
    EXPECT_EQ(Day().activeDate(), DateTime(2026, 1, 1));
    ASSERT_EQ(Day().rewards().size(), 3u);
    const auto first = Day().rewards();
    // A state unrelated to the day's seed. The second draw must give the same rewards in spite of
    // it and put it back afterwards.
    Engine::Random::InitState(99);
    const auto state = Engine::Random::state();
    ASSERT_TRUE(tasks->GenerateNewRewards());
    EXPECT_EQ(Day().rewards(), first);
    EXPECT_EQ(Engine::Random::state(), state);
    for (const auto& tier : first) {
        ASSERT_FALSE(tier.empty());
        // A rarity pick gives a booster with id "none" when no booster is unlocked, so a day must
        // not start a tier with one.
        EXPECT_FALSE(tier.front().type() == Type::BOOSTER && tier.front().id() == "none");
    }
}

TEST_F(DailyTasksTest, ReachedTiersAreClaimedInOrderOnce) {
    StartDay();
    Day().SetProgress(5);
    // Five victories reach tier 1 but not yet tier 2.
    EXPECT_EQ(tasks->GetTiersToClaim(), std::vector<int>{1});
    EXPECT_TRUE(tasks->rewardsPending());
    // Known coin amounts replace the drawn ones. With tier 1 marked as claimed, nine victories
    // leave tiers 2 and 3, which add 75 + 100 = 175 coins.
    Day().SetRewards({{Reward(Type::COIN, "", 50)}, {Reward(Type::COIN, "", 75)}, {Reward(Type::COIN, "", 100)}});
    Day().SetProgress(9);
    Day().SetLastClaimedReward(1);
    EXPECT_EQ(tasks->GetTiersToClaim(), (std::vector<int>{2, 3}));
    const int coins = Profile::instance().player().coins();
    tasks->Claim();
    EXPECT_EQ(Profile::instance().player().coins(), coins + 175);
    const auto received = Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(*received[0]->parameters->Get<std::string>("rewardSource"), "dailyTask2");
    EXPECT_EQ(*received[1]->parameters->Get<std::string>("rewardSource"), "dailyTask3");
    EXPECT_EQ(*received[0]->parameters->Get<bool>("isConnected"), true);
    EXPECT_TRUE(tasks->IsCompleted());
    EXPECT_FALSE(tasks->rewardsPending());
    saves = 0;
    // A claim with nothing left still saves once, but it grants and reports nothing, so the two
    // reports from before remain the only ones.
    tasks->Claim();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Received().size(), 2u);
}

TEST_F(DailyTasksTest, VictoriesQueueUntilApplied) {
    StartDay();
    auto* level = Engine::Node::Create("Level")->AddComponent<Corvane::Level>();
    Corvane::Level::OnVictory.Raise(*level);
    Corvane::Level::OnVictory.Raise(*level);
    EXPECT_EQ(Day().pending(), 2);
    EXPECT_EQ(Day().progress(), 0);
    // Each victory is saved as it is queued, so a pending count is already in the profile before
    // it is applied.
    EXPECT_EQ(saves, 2);
    tasks->ApplyPending();
    EXPECT_EQ(Day().progress(), 2);
    EXPECT_EQ(Day().pending(), 0);
    tasks->ApplyPending();
    // The first ApplyPending made the third save. The second found nothing pending and did not
    // save.
    EXPECT_EQ(saves, 3);
    // After tier 3 is claimed nothing more counts.
    Day().SetLastClaimedReward(3);
    tasks->HandleVictory();
    EXPECT_EQ(Day().pending(), 0);
}

TEST_F(DailyTasksTest, TheVictoryThatUnlocksTheTasksIsNotCounted) {
    // The tasks are enabled through the configuration here and the gate is left alone, so that the
    // unlock can follow from the player's stage.
    ASSERT_TRUE(Corvane::Config::instance().SetValue<bool>("dailyTasks.enabled", true));
    Synchronise("2026-01-01 10:00:00.000000");
    tasks->Init();
    EXPECT_FALSE(tasks->isUnlocked());  // still on the first stage
    Profile::instance().player().SetStage(stages->properties().at(1).id);
    // This victory comes with the stage change that unlocks the tasks, so pending stays 0. The
    // next call, with the tasks already unlocked, queues 1.
    tasks->HandleVictory();
    EXPECT_TRUE(tasks->isUnlocked());
    EXPECT_EQ(Day().pending(), 0);
    tasks->HandleVictory();
    EXPECT_EQ(Day().pending(), 1);
}

TEST_F(DailyTasksTest, LocalMidnightStartsTheNewDayOnceAndKeepsPending) {
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::DAILY_TASKS, true);
    Synchronise("2026-01-01 21:59:30.000000");  // 23:59:30 at +02:00
    tasks->Init();
    Day().SetProgress(4);
    Day().SetPending(2);
    int resets = 0;
    auto listen = DailyTasksManager::OnReset.Subscribe(nullptr, [&] { ++resets; });
    // 31 seconds after 23:59:30 it is 00:00:01 on 2 January, so about 23:59:59 of the new day
    // remains. Progress falls to 0, but victories not yet applied carry over.
    RunFor(31.0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Day().activeDate(), DateTime(2026, 1, 2));
    EXPECT_EQ(Day().progress(), 0);
    EXPECT_EQ(Day().pending(), 2);
    EXPECT_LT(tasks->timeRemaining(), TimeSpan(24, 0, 0));
    EXPECT_GT(tasks->timeRemaining(), TimeSpan(23, 59, 0));
}

TEST_F(DailyTasksTest, OfflineNothingChanges) {
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::DAILY_TASKS, true);
    tasks->Init();
    EXPECT_FALSE(tasks->isOnline());
    EXPECT_EQ(Day().activeDate(), DateTime::MinValue);
    EXPECT_EQ(tasks->timeRemaining(), TimeSpan::MaxValue);
    Day().SetProgress(6);
    // Progress 6 is past tier 1, yet nothing can be claimed without a trusted clock.
    EXPECT_FALSE(tasks->rewardsPending());
    auto* level = Engine::Node::Create("Level")->AddComponent<Corvane::Level>();
    saves = 0;
    Corvane::Level::OnVictory.Raise(*level);
    EXPECT_EQ(Day().pending(), 0);
    EXPECT_EQ(Day().progress(), 6);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(tasks->timeRemaining(), TimeSpan::MaxValue);
}

TEST_F(DailyTasksTest, ACatalogueThatCannotDrawLeavesTheDayAsItWas) {
    rewards->Init();
    // Only tier 1 is present. It could be drawn alone, but the day needs all three tiers, so no
    // part of it may be stored.
    Json catalogue = Json::parse(R"({"dailyTasksTier1": [[{"type": "coin", "amount": 10}]]})");
    auto* broken = Engine::Node::Create("Broken")->AddComponent<Corvane::RewardManager>();
    broken->Load(catalogue);
    // The catalogue is found through this static pointer, which is shared with other code and so
    // is put back at the end.
    Corvane::RewardManager::instance = broken;
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::DAILY_TASKS, true);
    Synchronise("2026-01-01 10:00:00.000000");
    Engine::Random::InitState(7);
    const auto state = Engine::Random::state();
    saves = 0;
    TestSupport::LogCapture log;
    tasks->Init();
    // Further frames must neither fill the day nor repeat the warning, which is why exactly one is
    // expected below.
    RunFor(1.0);
    EXPECT_EQ(Day().activeDate(), DateTime::MinValue);
    EXPECT_TRUE(Day().rewards().empty());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Engine::Random::state(), state);
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 1);
    Corvane::RewardManager::instance = rewards;
}

}  // namespace
