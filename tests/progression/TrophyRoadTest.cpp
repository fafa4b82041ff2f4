// The trophy road: the shipped road, pending trophies from finished matches, the move into the progress
// with its one-tier step and dropped surplus, the last tier repeating, and the start-up repair of rewards
// the profile never received.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/types/BoosterType.h"
#include "match/Level.h"
#include "progression/TrophyProgressManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::BoosterType;
using Corvane::Json;
using Corvane::JsonView;
using Corvane::Profile;
using Corvane::TrophyProgressManager;

class TrophyRoadTest : public ProgressionTesting::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The road is created after the base SetUp has run, so the profile and the rewards are
        // there when Init reads its tiers.
        road = Engine::Node::Create("TrophyProgressManager")->AddComponent<TrophyProgressManager>();
        road->Init();
    }
    static Corvane::ProfileTrophyProgress& Progress() { return Profile::instance().trophyProgress(); }
    // Replaces the tiers of the shipped road. A failed ASSERT here leaves only this helper, not
    // the test that called it.
    void Road(const char* text) {
        const Json document = Json::parse(text);
        ASSERT_TRUE(road->LoadTiers(JsonView(document)));
    }
    // Lists the rewardSource of the received reports in order of arrival, so a test can check both
    // which grants were made and their sequence.
    std::vector<std::string> Sources() const {
        std::vector<std::string> out;
        for (const auto* report : Received()) out.push_back(*report->parameters->Get<std::string>("rewardSource"));
        return out;
    }

    TrophyProgressManager* road = nullptr;
};

TEST_F(TrophyRoadTest, TheShippedRoadIsLongAndEveryTierPaysACatalogueReward) {
    ASSERT_TRUE(road->initialized());
    ASSERT_GE(road->tiers().size(), 30u);
    for (const auto& tier : road->tiers()) {
        EXPECT_GT(tier.trophiesRequired, 0);
        // An empty list is how the catalogue answers a reward name it does not know, so a misspelt
        // tier is caught here by name.
        EXPECT_FALSE(rewards->GetRewards(tier.reward).empty()) << tier.reward;
    }
}

TEST_F(TrophyRoadTest, PendingTrophiesPassOneTierAndTheSurplusIsDropped) {
    Road(R"({"tiers": [{"trophiesRequired": 10, "reward": "a"}, {"trophiesRequired": 20, "reward": "b"}]})");
    // 8 + 7 = 15 passes the first tier's 10. The tier goes up by one, and the 5 left over are not
    // carried into the next tier: progress restarts at 0. The whole move costs a single save.
    Progress().SetProgress(8);
    Progress().SetPending(7);
    road->ApplyPending();
    EXPECT_EQ(Progress().currentTier(), 1);
    EXPECT_EQ(Progress().progress(), 0);
    EXPECT_EQ(Progress().pending(), 0);
    EXPECT_EQ(saves, 1);

    // Nothing to gain means no move and no write: the save count stays at 1 for zero and for a
    // negative amount.
    for (int pending : {0, -3}) {
        Progress().SetPending(pending);
        road->ApplyPending();
    }
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Progress().currentTier(), 1);

    // Past the end the last tier answers, and repeats.
    Progress().SetCurrentTier(7);
    // With two tiers, index 7 is held to the last one and -1 to the first, so neither call comes
    // back empty.
    EXPECT_EQ(road->GetCurrentTier()->reward, "b");
    EXPECT_EQ(road->GetTier(-1)->reward, "a");
    // The repeated tier still asks for its 20, which 25 covers. The stored index goes on counting
    // past the list, from 7 to 8.
    Progress().SetPending(25);
    road->ApplyPending();
    EXPECT_EQ(Progress().currentTier(), 8);
}

TEST_F(TrophyRoadTest, OnlyAGainOfTrophiesQueuesAsPending) {
    Progress().SetPending(5);
    Corvane::Level* level = Engine::Node::Create("Level")->AddComponent<Corvane::Level>();
    // A gain is added to what already waits, 5 + 25 = 30, and does not replace it.
    level->stats().trophiesDelta = 25;
    Corvane::Level::OnCompleted.Raise(*level);
    EXPECT_EQ(Progress().pending(), 30);
    EXPECT_EQ(saves, 1);
    Corvane::Level::OnEnded.Raise(*level);  // the match's end, 2.5 s later, queues nothing more
    EXPECT_EQ(Progress().pending(), 30);
    // A draw or a loss neither lowers the queue nor saves.
    road->HandleLevelEnded(0);
    road->HandleLevelEnded(-12);
    EXPECT_EQ(Progress().pending(), 30);
    EXPECT_EQ(saves, 1);
}

class TrophyRepairTest : public TrophyRoadTest {
protected:
    void SetUp() override {
        TrophyRoadTest::SetUp();
        rewards->Load(Json::parse(R"({"wand": [[{"type": "booster", "id": "magicWand", "amount": 2}]],
            "avatar": [[{"type": "avatar", "id": "avatar004"}]],
            "garden": [[{"type": "stage", "id": "garden"}]],
            "coins": [[{"type": "coin", "amount": 100}]]})"));
        Road(R"({"tiers": [{"trophiesRequired": 10, "reward": "wand"}, {"trophiesRequired": 10, "reward": "avatar"},
                           {"trophiesRequired": 10, "reward": "garden"}, {"trophiesRequired": 10, "reward": "coins"}]})");
        // Tier indexes start at 0, so 3 means wand, avatar and garden are behind the player and
        // coins is the tier now being filled. Boosters are then emptied and only avatar001 is
        // owned, which leaves the rewards already passed missing.
        Progress().SetCurrentTier(3);
        Profile::instance().boosters().SetBoosters({});
        Profile::instance().avatars().SetOwned({"avatar001"});
    }
};

TEST_F(TrophyRepairTest, MissingRewardsAreGrantedAgainAndTheStageLast) {
    Profile::instance().player().SetStage("studio");
    road->HandleMissedRewards();
    EXPECT_TRUE(Profile::instance().boosters().IsUnlocked(BoosterType::MAGIC_WAND));
    EXPECT_TRUE(Profile::instance().avatars().Owns("avatar004"));
    // The number in a source is the tier index plus one for wand and avatar. The last entry
    // belongs to the stage, not to coins: the next test has the same tier but already holds the
    // garden, and there no report arrives.
    EXPECT_EQ(Sources(), (std::vector<std::string>{"trophyMissed1", "trophyMissed2", "trophyMissed4"}));
}

TEST_F(TrophyRepairTest, WhatThePlayerHoldsIsNotGrantedTwice) {
    // The tier pays two wands and the player has one. The count must stay at 1, because the repair
    // looks at whether the reward is held and not at how many are left; spent boosters are not
    // refilled.
    Profile::instance().boosters().Add(BoosterType::MAGIC_WAND, 1);
    Profile::instance().avatars().SetOwned({"avatar001", "avatar004"});
    Profile::instance().player().SetStage("garden");
    road->HandleMissedRewards();
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(Profile::instance().boosters().Count(BoosterType::MAGIC_WAND), 1);
    EXPECT_EQ(Profile::instance().avatars().owned().size(), 2u);
}

TEST_F(TrophyRepairTest, AnUnknownRewardEndsTheRepairAndKeepsEarlierGrants) {
    // The name "gone" is not in the catalogue loaded by SetUp. The repair grants the wand at index
    // 0, stops at index 1 and does not reach the avatar at index 2, while the failure itself ends
    // as a warning in the log.
    Road(R"({"tiers": [{"trophiesRequired": 10, "reward": "wand"}, {"trophiesRequired": 10, "reward": "gone"},
                       {"trophiesRequired": 10, "reward": "avatar"}]})");
    TestSupport::LogCapture log;
    road->HandleMissedRewards();
    EXPECT_TRUE(Profile::instance().boosters().IsUnlocked(BoosterType::MAGIC_WAND));
    EXPECT_FALSE(Profile::instance().avatars().Owns("avatar004"));
    EXPECT_EQ(Sources(), std::vector<std::string>{"trophyMissed1"});
    EXPECT_TRUE(log.Contains("[TrophyProgressManager] failed during HandleMissedReward : ", Engine::LogLevel::WARNING));
}

}  // namespace
