// The free booster box on a trusted clock synchronised through the loopback time service: claimable at
// once, three draws granted as one reward per type, rarity groups by the best unlocked booster, the
// cooldown, the offline answers, and unlocked entries the booster catalogue does not know.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/math/Random.h"
#include "foundation/types/ProgressGate.h"
#include "match/content/BoosterManager.h"
#include "profile/ProgressGateManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

// With the generator seeded so, three draws between two equal weights give the first, the first, the last.
constexpr int SEED_FOR_TWO_AND_NONE = 3;

using Corvane::BoosterType;
using Corvane::FreeBoosterBoxManager;
using Corvane::Profile;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using Engine::TimeSpan;
using Draws = FreeBoosterBoxManager::Draws;
using Table = Corvane::ProfileBoosters::Table;

// Opens the free booster box under weights and cooldowns written straight into the configuration,
// and checks the draws returned by Claim against the stock, the reports and the next claim date in
// the profile. Set-up clears the weights of all three groups and the cooldown, then each test sets
// only what it needs. Most outcomes are made certain by giving weight to a single rarity, so only
// one test depends on a seed. A test must synchronise the clock before a claim can succeed.
class FreeBoosterBoxTest : public ProgressionTesting::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        catalogue = Engine::Node::Create("Boosters")->AddComponent<Corvane::BoosterManager>();
        catalogue->Init();
        ASSERT_EQ(catalogue->properties().size(), 5u);
        box = Engine::Node::Create("FreeBoosterBox")->AddComponent<FreeBoosterBoxManager>();
        box->Init();
        ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
        // With every weight at zero a draw falls back to bronze, so values shipped in the
        // configuration cannot influence a result.
        Weights("bronzeUnlocked", 0, 0, 0);
        Weights("silverUnlocked", 0, 0, 0);
        Weights("goldUnlocked", 0, 0, 0);
        Cooldown(0);
    }
    // Sets the three rarity weights of one group. For example, ("bronzeUnlocked", 1, 0, 1) gives
    // bronze and gold an even chance whenever bronze is the best rarity unlocked.
    static void Weights(const std::string& group, float bronze, float silver, float gold) {
        Corvane::Config& config = Corvane::Config::instance();
        config.SetRawEntry("freeBoosterBox.weights." + group + ".bronze", bronze);
        config.SetRawEntry("freeBoosterBox.weights." + group + ".silver", silver);
        config.SetRawEntry("freeBoosterBox.weights." + group + ".gold", gold);
    }
    static void Cooldown(int minutes) {
        Corvane::Config::instance().SetRawEntry("freeBoosterBox.cooldownMinutes", minutes);
    }
    // The player's booster table: these types unlocked, without stock.
    static void Unlocked(std::initializer_list<BoosterType> types) {
        Table table;
        for (BoosterType type : types) table.emplace_back(type, Corvane::ProfileBoosters::Entry(0, true));
        // The whole table is replaced, so types unlocked by an earlier call do not stay unlocked.
        Profile::instance().boosters().SetBoosters(table);
    }
    static int Stock(BoosterType type) { return Profile::instance().boosters().Count(type); }

    Corvane::BoosterManager* catalogue = nullptr;
    FreeBoosterBoxManager* box = nullptr;
};

}  // namespace

TEST_F(FreeBoosterBoxTest, ABoxNeverOpenedIsClaimableAtOnce) {
    EXPECT_FALSE(box->rewardsPending());  // not synchronised
    Synchronise("2026-05-01 10:00:00.000000");
    EXPECT_TRUE(box->isUnlocked());
    EXPECT_TRUE(box->rewardsPending());
    // A box never opened has DateTime::MinValue as its next claim date, so the time remaining is
    // far below zero and not exactly zero.
    EXPECT_LT(box->timeRemaining(), TimeSpan::Zero);
    ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, false);
    EXPECT_FALSE(box->rewardsPending());
    // A closed gate answers like a missing clock: the longest possible time and nothing to claim.
    EXPECT_EQ(box->timeRemaining(), TimeSpan::MaxValue);
}

// Bronze and gold weigh the same and only Magic Wand is unlocked: a bronze draw gives it, a gold one
// nothing. The seed gives bronze, bronze, gold.
TEST_F(FreeBoosterBoxTest, TwoMagicWandsAndNothingGiveOneRewardOfTwoAndThreeEntries) {
    Synchronise("2026-05-01 10:00:00.000000");
    Unlocked({BoosterType::MAGIC_WAND});
    Weights("bronzeUnlocked", 1, 0, 1);
    // Seeded last, just before the claim, so that nothing in the preparation uses up numbers of
    // the sequence.
    Engine::Random::InitState(SEED_FOR_TWO_AND_NONE);
    saves = 0;
    const std::optional<Draws> draws = box->Claim();
    ASSERT_TRUE(draws);
    // The returned draws keep their order and the empty one, for whoever shows the opening. The
    // grant merges equal types, hence one report with amount 2 and not two reports of 1.
    EXPECT_EQ(*draws, (Draws{BoosterType::MAGIC_WAND, BoosterType::MAGIC_WAND, BoosterType::NONE}));
    EXPECT_EQ(Stock(BoosterType::MAGIC_WAND), 2);
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(*received[0]->parameters->Get<std::string>("rewardSource"), "freeBoosterBox");
    EXPECT_EQ(*received[0]->parameters->Get<std::string>("rewardName"), "magicWand");
    EXPECT_EQ(*received[0]->parameters->Get<std::int32_t>("rewardAmount"), 2);
    EXPECT_GE(saves, 1);
}

TEST_F(FreeBoosterBoxTest, TheWeightGroupFollowsTheBestUnlockedRarityWithoutFallingBack) {
    Synchronise("2026-05-01 10:00:00.000000");
    struct Case {
        const char* name;
        std::initializer_list<BoosterType> unlocked;
        const char* group;
        float bronze, silver, gold;
        BoosterType only;  // what every draw gives
    };
    // The group depends on the best rarity unlocked, then the weights choose a rarity, then a
    // booster is picked from that rarity alone. In the second case the weights force gold while
    // only bronze and silver are unlocked, so the draw is NONE and does not drop to silver. In the
    // last case all weights are zero, which means bronze, so Lightning Storm comes and Magic Time
    // never does.
    const Case cases[] = {
        {"silver weights with bronze and silver unlocked",
         {BoosterType::MAGIC_WAND, BoosterType::LASER_BEAMS},
         "silverUnlocked",
         0,
         1,
         0,
         BoosterType::LASER_BEAMS},
        {"gold weights with no gold unlocked",
         {BoosterType::MAGIC_WAND, BoosterType::LASER_BEAMS},
         "silverUnlocked",
         0,
         0,
         1,
         BoosterType::NONE},
        {"nothing unlocked draws in the bronze group", {}, "bronzeUnlocked", 1, 0, 0, BoosterType::NONE},
        {"no weights at all draw bronze",
         {BoosterType::LIGHTNING_STORM, BoosterType::MAGIC_TIME},
         "silverUnlocked",
         0,
         0,
         0,
         BoosterType::LIGHTNING_STORM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, as the configuration outlives one pass of the loop.
        Weights("bronzeUnlocked", 0, 0, 0);
        Weights("silverUnlocked", 0, 0, 0);
        Weights(c.group, c.bronze, c.silver, c.gold);
        Unlocked(c.unlocked);
        Cooldown(0);
        // Four openings of three draws make twelve draws per case. Each must agree, since the
        // weights leave only one outcome and no seed is set.
        for (int opening = 0; opening < 4; ++opening) {
            const std::optional<Draws> draws = box->Claim();  // a cooldown of 0: again at once
            ASSERT_TRUE(draws);
            EXPECT_EQ(*draws, (Draws{c.only, c.only, c.only}));
        }
    }
}

TEST_F(FreeBoosterBoxTest, AnOpeningThatDrawsNothingGrantsNothingButStartsTheCooldown) {
    Synchronise("2026-05-01 10:00:00.000000");  // 12:00 local
    Unlocked({BoosterType::MAGIC_WAND});
    Weights("bronzeUnlocked", 0, 0, 1);
    Cooldown(240);
    const std::optional<Draws> draws = box->Claim();
    // An opening that finds nothing still returns a value holding three NONE. An empty optional
    // means that the box was not opened at all.
    ASSERT_TRUE(draws);
    EXPECT_EQ(*draws, (Draws{BoosterType::NONE, BoosterType::NONE, BoosterType::NONE}));
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(Stock(BoosterType::MAGIC_WAND), 0);
    // The date is kept in local time: 10:00 UTC is 12:00 at +02:00, and 240 minutes later it is
    // 16:00.
    EXPECT_EQ(Profile::instance().freeBoosterBox().nextClaimDate(), Engine::DateTime(2026, 5, 1, 16, 0, 0));
    EXPECT_EQ(box->timeRemaining(), TimeSpan(4, 0, 0));
    EXPECT_FALSE(box->rewardsPending());
    // During the cooldown a claim is refused, so this is the empty optional and not another set of
    // NONE.
    EXPECT_FALSE(box->Claim());

    RunFor(10.0);
    EXPECT_EQ(box->timeRemaining(), TimeSpan(3, 59, 50));
    // The local time is now about 12:00:10, so a claim date of 11:00 lies a little over an hour in
    // the past.
    Profile::instance().freeBoosterBox().SetNextClaimDate(Engine::DateTime(2026, 5, 1, 11, 0, 0));
    EXPECT_LT(box->timeRemaining(), TimeSpan::Zero);  // not clamped once over
    EXPECT_TRUE(box->rewardsPending());
}

TEST_F(FreeBoosterBoxTest, OfflineTheBoxCannotBeOpenedAndNothingChanges) {
    Synchronise("2026-05-01 10:00:00.000000");
    // The clock has been synchronised before and is then forced offline, so the refusal comes from
    // the present state and not from a clock that never started.
    clock->SetCheatForceOffline(true);
    Unlocked({BoosterType::MAGIC_WAND});
    Weights("bronzeUnlocked", 1, 0, 0);
    saves = 0;
    EXPECT_FALSE(box->Claim());
    EXPECT_EQ(box->timeRemaining(), TimeSpan::MaxValue);
    // The cooldown must not start on a refused claim, or the player would lose an opening by
    // trying while offline.
    EXPECT_EQ(Profile::instance().freeBoosterBox().nextClaimDate(), Engine::DateTime::MinValue);
    EXPECT_EQ(Stock(BoosterType::MAGIC_WAND), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Received().empty());
}

TEST_F(FreeBoosterBoxTest, UnlockedBoostersTheCatalogueDoesNotKnowAreSkipped) {
    // A catalogue without Fan, while the player's table still unlocks it.
    catalogue->LoadCatalogue(Corvane::Json::parse(R"({"boosters": [
        {"type": "lightningStorm", "rarity": "bronze"}, {"type": "magicWand", "rarity": "bronze"}]})"),
                             "a test catalogue");
    ASSERT_EQ(catalogue->GetProperties(BoosterType::FAN), nullptr);
    ASSERT_NE(catalogue->GetProperties(BoosterType::MAGIC_WAND), nullptr);
    Synchronise("2026-05-01 10:00:00.000000");
    Unlocked({BoosterType::FAN, BoosterType::MAGIC_WAND});
    // Fan is unlocked but has no rarity here, so it must not raise the best one above bronze.
    EXPECT_EQ(FreeBoosterBoxManager::BestUnlockedRarity(), Corvane::BoosterRarity::BRONZE);
    Weights("bronzeUnlocked", 1, 0, 0);
    // A trap for the wrong group: if Fan counted as gold, these weights would draw gold and no
    // Magic Wand would come out.
    Weights("goldUnlocked", 0, 0, 1);
    const std::optional<Draws> draws = box->Claim();
    ASSERT_TRUE(draws);
    EXPECT_EQ(*draws, (Draws{BoosterType::MAGIC_WAND, BoosterType::MAGIC_WAND, BoosterType::MAGIC_WAND}));
    EXPECT_EQ(Stock(BoosterType::MAGIC_WAND), 3);
    EXPECT_EQ(Stock(BoosterType::FAN), 0);
}
