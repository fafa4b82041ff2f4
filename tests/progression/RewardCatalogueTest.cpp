// The reward catalogue: weighted draws, rarity picks against the unlocked boosters, remote replacement,
// and the single grant with its analytics and its one save.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/types/ProgressGate.h"
#include "profile/ProgressGateManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::BoosterType;
using Corvane::Json;
using Corvane::Profile;
using Corvane::Reward;
using Corvane::RewardError;
using Type = Corvane::Reward::Type;

// Loads small catalogues as JSON text, draws from them and claims rewards, then compares the
// profile, the analytics reports, the warnings and the number of saves. GetRewards only draws,
// while Claim also changes the profile, reports and saves, so chance and grants are tested apart.
// Rarity picks depend on the boosters unlocked in the shared profile, so such tests lock
// everything before unlocking their own set. The clock is never started here, which is why rewards
// are reported as not connected.
class RewardCatalogueTest : public ProgressionTesting::ProgressionTest {
protected:
    void Catalogue(const char* text) { rewards->Load(Json::parse(text)); }
    static void Unlock(const std::vector<BoosterType>& types) {
        // Adding an amount of 0 unlocks the type without giving any stock.
        for (BoosterType type : types) Profile::instance().boosters().Add(type, 0);
    }
    static void LockAll() { Profile::instance().boosters().SetBoosters({}); }
};

TEST_F(RewardCatalogueTest, TheShippedCatalogueHoldsEveryIdTheGameAsks) {
    ASSERT_TRUE(rewards->initialized());
    for (const std::string id : {"dailyTasksTier1", "dailyTasksTier2", "dailyTasksTier3", "bonusFtue1", "bonusFtue7"})
        EXPECT_TRUE(rewards->Contains(id)) << id;
}

TEST_F(RewardCatalogueTest, DrawsPickByWeightAndDropNothingPicks) {
    // Each id holds a list of slots, and each slot is a list of alternatives from which one is
    // picked. Without weights the first alternative wins, so "zeros" gives 10 each time. In
    // "chance" nothing is picked with weight 3 of 4, and such a pick is left out of the result.
    Catalogue(R"({"zeros": [[{"type": "coin", "amount": 10}, {"type": "coin", "amount": 20}]],
                  "chance": [[{"type": "coin", "amount": 50, "weight": 1}, {"type": "none", "weight": 3}]]})");
    for (int i = 0; i < 50; ++i) {
        const auto drawn = rewards->GetRewards("zeros");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].amount(), 10);
    }
    // The seed makes the sample repeatable, so the test cannot fail by chance on some runs.
    Engine::Random::InitState(1234);
    int empty = 0;
    for (int i = 0; i < 4000; ++i) empty += rewards->GetRewards("chance").empty() ? 1 : 0;
    // An empty result is expected in 3 / (1 + 3) = 0.75 of the draws. Over 4000 draws the standard
    // deviation is about 0.007, so 0.03 is a wide margin that still exposes wrong weights.
    EXPECT_NEAR(empty / 4000.0, 0.75, 0.03);
}

TEST_F(RewardCatalogueTest, RarityPicksTakeAnUnlockedBoosterOfThatRarityOrBelow) {
    // The odd capitals show that the rarity is read without regard to case.
    Catalogue(R"({"gold": [[{"type": "boosterRarity", "id": "GoLd", "amount": 2}]]})");
    struct Case {
        std::vector<BoosterType> unlocked;
        std::set<std::string> expected;
    };
    // A gold pick takes the best rarity that has an unlocked booster and does not mix it with
    // lower ones. With Laser Beams unlocked it never gives Lightning Storm, and with Fan unlocked
    // it never gives Magic Time. With nothing unlocked the result is still a booster reward, with
    // the id "none".
    const std::vector<Case> cases = {
        {{BoosterType::LIGHTNING_STORM, BoosterType::MAGIC_WAND}, {"lightningStorm", "magicWand"}},
        {{BoosterType::LIGHTNING_STORM, BoosterType::LASER_BEAMS}, {"laserBeams"}},
        {{BoosterType::FAN, BoosterType::MAGIC_TIME}, {"fan"}},
        {{}, {"none"}},
    };
    for (const Case& c : cases) {
        // Unlock only adds to the table, so the boosters of the previous case have to go first.
        LockAll();
        Unlock(c.unlocked);
        for (int i = 0; i < 20; ++i) {
            const auto drawn = rewards->GetRewards("gold");
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].type(), Type::BOOSTER);
            EXPECT_EQ(drawn[0].amount(), 2);
            EXPECT_TRUE(c.expected.count(drawn[0].id())) << drawn[0].id();
        }
    }
    // The "none" pick is skipped by the grant: nothing reported, nothing saved, no booster entry.
    TestSupport::LogCapture log;
    // Relies on the last case above having left nothing unlocked, so the draw holds just the
    // "none" booster.
    Corvane::RewardManager::Claim(rewards->GetRewards("gold"), "freeBoosterBox");
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Profile::instance().boosters().boosters().empty());
    EXPECT_TRUE(log.Contains("no such booster", Engine::LogLevel::WARNING));
}

TEST_F(RewardCatalogueTest, ABadIdOrRarityFailsBeforeAnythingIsGranted) {
    // The first slot is a good coin reward and the second names an unknown rarity. All slots must
    // be drawn before the first grant, or the 100 coins would be paid before the error.
    Catalogue(R"({"bad": [[{"type": "coin", "amount": 100}], [{"type": "boosterRarity", "id": "platinum"}]]})");
    const int coins = Profile::instance().player().coins();
    EXPECT_THROW(rewards->Claim("missing", "trophyProgress"), RewardError);
    EXPECT_THROW(rewards->Claim("bad", "trophyProgress"), RewardError);
    EXPECT_EQ(Profile::instance().player().coins(), coins);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Received().empty());
}

TEST_F(RewardCatalogueTest, ARemoteValueReplacesOnlyItsEntriesAndBadTextChangesNothing) {
    rewards->LoadRemote(R"({"dailyTasksTier1": [[{"type": "coin", "amount": 999}]]})");
    const auto tier1 = rewards->GetRewards("dailyTasksTier1");
    ASSERT_EQ(tier1.size(), 1u);
    EXPECT_EQ(tier1[0], Reward(Type::COIN, "", 1000, 0.0f));  // rounded to a multiple of 5
    // An id missing from the remote value keeps its shipped rewards.
    EXPECT_EQ(rewards->GetRewards("bonusFtue1"), std::vector<Reward>{Reward(Type::COIN, "", 100, 0.0f)});
    rewards->LoadRemote("{not json");
    // This is valid JSON but not an object, so it is refused like the broken text before it, and
    // the earlier remote value stays.
    rewards->LoadRemote(R"(["an", "array"])");
    EXPECT_EQ(rewards->GetRewards("dailyTasksTier1")[0].amount(), 1000);
}

TEST_F(RewardCatalogueTest, RemoteValuesWaitForTheLocalLoad) {
    // A second manager that has not been started, since the fixture's own has already loaded its
    // catalogue.
    auto* fresh = Engine::Node::Create("Other")->AddComponent<Corvane::RewardManager>();
    int loaded = 0;
    auto listen = Corvane::RewardManager::OnLoaded.Subscribe(nullptr, [&] { ++loaded; });
    fresh->LoadRemote(R"({"x": [[{"type": "coin"}]]})");  // before a load, remote values are ignored
    EXPECT_FALSE(fresh->Contains("x"));
    EXPECT_FALSE(fresh->initialized());
    EXPECT_EQ(loaded, 0);
    fresh->Init();
    EXPECT_TRUE(fresh->initialized());
    // Only the load from the local file raised the event; the ignored remote value did not.
    EXPECT_EQ(loaded, 1);
}

TEST_F(RewardCatalogueTest, AClaimReportsEachRewardUnderOneEventIdAndSavesOnce) {
    Profile& profile = Profile::instance();
    LockAll();
    // Another booster is selected while Magic Wand is locked, so the change of selection below can
    // only come from the grant.
    profile.boosters().SetSelected(BoosterType::LIGHTNING_STORM);
    // The emote is owned already. Granting it again must still produce its report.
    ASSERT_TRUE(profile.emotes().Owns("wow"));
    const int coins = profile.player().coins();
    // One extra parameter is new and the other shares its name with a standard one. The new one
    // goes to the end of the keys, and "override" replaces the source passed to Claim without
    // moving its key.
    const Corvane::AnalyticsParams extra{{"rewardTier", 3}, {"rewardSource", std::string("override")}};
    Corvane::RewardManager::Claim(
        {Reward(Type::COIN, "", 100), Reward(Type::BOOSTER, "magicWand", 2), Reward(Type::EMOTE, "wow", 1)},
        "bonusFtue", &extra);
    // Three rewards share one save, made for the whole claim and not for each reward.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(profile.player().coins(), coins + 100);
    EXPECT_EQ(profile.boosters().Count(BoosterType::MAGIC_WAND), 2);
    // A booster unlocked for the first time by a reward becomes the selected one.
    EXPECT_EQ(profile.boosters().selected(), BoosterType::MAGIC_WAND);

    const auto received = Received();
    ASSERT_EQ(received.size(), 3u);
    const std::string* id = received[0]->parameters->Get<std::string>("rewardEventID");
    // The pointer is read below, so the test has to stop here if the parameter is missing.
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    const std::vector<std::string> keys = {"rewardEventID", "rewardSource", "rewardType", "rewardName",
                                           "rewardAmount",  "isConnected",  "rewardTier"};
    const std::vector<std::vector<std::string>> expected = {
        {"currency", "coins"}, {"booster", "magicWand"}, {"emote", "wow"}};
    const std::vector<int> amounts = {100, 2, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const Corvane::AnalyticsParams& p = *received[i]->parameters;
        EXPECT_EQ(p.Keys(), keys);
        // The same id in all three reports lets them be recognised as one claim.
        EXPECT_EQ(*p.Get<std::string>("rewardEventID"), *id);
        EXPECT_EQ(*p.Get<std::string>("rewardSource"), "override");
        EXPECT_EQ(*p.Get<std::string>("rewardType"), expected[i][0]);
        EXPECT_EQ(*p.Get<std::string>("rewardName"), expected[i][1]);
        EXPECT_EQ(*p.Get<int>("rewardAmount"), amounts[i]);
        EXPECT_EQ(*p.Get<bool>("isConnected"), false);
    }

    // A second wand, now unlocked, leaves another selection alone.
    profile.boosters().SetSelected(BoosterType::FAN);
    Corvane::RewardManager::Claim({Reward(Type::BOOSTER, "magicWand", 1)}, "trophyProgress");
    EXPECT_EQ(profile.boosters().selected(), BoosterType::FAN);
    // The two wands from the first claim and this one make three.
    EXPECT_EQ(profile.boosters().Count(BoosterType::MAGIC_WAND), 3);
}

TEST_F(RewardCatalogueTest, NegativeCoinsStopAtZeroAndABadBoosterIsSkipped) {
    Profile& profile = Profile::instance();
    profile.player().SetCoins(250);
    Corvane::RewardManager::Claim({Reward(Type::COIN, "", -1000)}, "trophyProgress");
    // 250 - 1000 would be -750, and the balance is held at 0.
    EXPECT_EQ(profile.player().coins(), 0);

    // The emote is taken away first, so that owning and equipping it below must both come from the
    // grant.
    profile.emotes().SetOwned({});
    profile.emotes().SetEquipped({});
    saves = 0;
    // The coin claim above may have been reported already, so only the difference is compared.
    const auto before = Received().size();
    TestSupport::LogCapture log;
    // The unknown booster stands between two good rewards to show that the grant carries on after
    // it: two reports, one warning and one save.
    Corvane::RewardManager::Claim(
        {Reward(Type::COIN, "", 50), Reward(Type::BOOSTER, "notABooster", 1), Reward(Type::EMOTE, "wow", 1)},
        "dailyTask1");
    EXPECT_EQ(profile.player().coins(), 50);
    EXPECT_TRUE(profile.emotes().Owns("wow"));
    EXPECT_TRUE(profile.emotes().IsEquipped("wow"));
    EXPECT_EQ(Received().size() - before, 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(RewardCatalogueTest, FeatureRewardsOpenTheirGates) {
    // The gate has to start closed, or finding it open after the claim would prove nothing.
    ASSERT_FALSE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::FREE_BOOSTER_BOX));
    Corvane::RewardManager::Claim(
        {Reward(Type::FREE_BOOSTER_BOX, "", 1), Reward(Type::BONUS_FTUE, "", 1), Reward(Type::AVATAR, "avatar002", 1)},
        "trophyProgress");
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::FREE_BOOSTER_BOX));
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::BONUS_FTUE));
    EXPECT_TRUE(Profile::instance().avatars().Owns("avatar002"));
    const auto received = Received();
    ASSERT_EQ(received.size(), 3u);
    // These two rewards are given without a name of their own, so the report takes one from the
    // reward type.
    EXPECT_EQ(*received[0]->parameters->Get<std::string>("rewardName"), "freeBoosterBox");
    EXPECT_EQ(*received[1]->parameters->Get<std::string>("rewardName"), "bonusFtue");
    EXPECT_EQ(*received[2]->parameters->Get<std::string>("rewardType"), "avatar");
}

TEST_F(RewardCatalogueTest, WithoutTheLocalCatalogueTheManagerStaysUnloaded) {
    TestSupport::TempFolder resources;
    // Points resource loading at a new folder without a catalogue file, so the local load must
    // fail.
    Engine::ResourceFiles::SetFolder(resources.path());
    int loaded = 0;
    auto listen = Corvane::RewardManager::OnLoaded.Subscribe(nullptr, [&] { ++loaded; });
    TestSupport::LogCapture log;
    auto* manager = Engine::Node::Create("Missing")->AddComponent<Corvane::RewardManager>();
    manager->Init();
    // The folder setting is shared by the whole process, so it is restored as soon as Init has run
    // and before the temporary folder goes away.
    Engine::ResourceFiles::Reset();
    EXPECT_FALSE(manager->initialized());
    EXPECT_EQ(loaded, 0);
    // The failure is told by a single warning, with no loaded event and no exception leaving Init.
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 1);
}

}  // namespace
