// The reward record: type words, the reward multiplier and its rounding, the JSON form.
#include <string>

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "profile/Reward.h"
#include "tests/profile/ProfileFixture.h"

namespace ProfileTests {
namespace {

using Corvane::Config;
using Corvane::Json;
using Corvane::Reward;
using Type = Corvane::Reward::Type;

// Rewards read from JSON take their multiplier from the configuration, so each test needs a
// started runtime even though none touches the stored profile.
class RewardRecord : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
    }
};

// Capitals, spaces, underscores, hyphens and apostrophes make no difference, so "Free Booster Box"
// and "free_booster-box" are one word. Plurals are not derived by rule: "avatars" is known but
// "stages" reads as NONE, as does any unknown word in the table.
TEST_F(RewardRecord, TypeWordsAreComparedInTheirNormalisedForm) {
    struct Case {
        const char* word;
        Type type;
    };
    const Case cases[] = {
        {"none", Type::NONE},
        {"nothing", Type::NONE},
        {"", Type::NONE},
        {"gold", Type::NONE},
        {"coin", Type::COIN},
        {"Coins", Type::COIN},
        {"booster", Type::BOOSTER},
        {"boosters", Type::BOOSTER},
        {"boost", Type::BOOSTER},
        {"BOOSTS", Type::BOOSTER},
        {"stage", Type::STAGE},
        {"stages", Type::NONE},
        {"avatar", Type::AVATAR},
        {"avatars", Type::AVATAR},
        {"freeBoosterBox", Type::FREE_BOOSTER_BOX},
        {"Free Booster Box", Type::FREE_BOOSTER_BOX},
        {"free_booster-box", Type::FREE_BOOSTER_BOX},
        {"emote", Type::EMOTE},
        {"emotes", Type::EMOTE},
        {"bonusFtue", Type::BONUS_FTUE},
        {"boosterRarity", Type::BOOSTER_RARITY},
        {"boosters' rarity", Type::BOOSTER_RARITY},
        {"  coin  ", Type::COIN},
    };
    for (const Case& c : cases) EXPECT_EQ(Reward::ParseType(c.word), c.type) << '"' << c.word << '"';
}

TEST_F(RewardRecord, EveryWrittenTypeReadsBackAsItself) {
    // The loop casts the plain values 0 to 8, so a type with a higher value is covered only once
    // this bound is raised.
    for (int value = 0; value <= 8; ++value) {
        const Reward written(static_cast<Type>(value), "", 1);
        EXPECT_EQ(Reward::ParseType(written.Serialize()["type"].get<std::string>()), written.type()) << value;
    }
    EXPECT_EQ(Reward(Type::FREE_BOOSTER_BOX, "", 1).Serialize()["type"], "freeBoosterBox");
    EXPECT_EQ(Reward(Type::BOOSTER_RARITY, "", 1).Serialize()["type"], "boosterRarity");
}

// The amount is multiplied, divided by the step (5 for coins, 1 for the other types here), rounded
// with halves going to the even number, and kept to at least one step. A multiplier of 0 therefore
// still gives 5 coins. The upper limit comes last: 500 times 1e30 ends at 2147483647, which is no
// multiple of 5.
TEST_F(RewardRecord, AmountsReadFromJsonCarryTheMultiplierAndTheRoundingStep) {
    struct Case {
        float multiplier;
        const char* json;
        int amount;
    };
    const Case cases[] = {
        {1.0f, R"({"type": "coins", "amount": 100})", 100},
        {1.0f, R"({"type": "coin", "amount": 12})", 10},  // 2.4 steps of 5 round to 2
        {1.0f, R"({"type": "coin", "amount": 13})", 15},  // 2.6 steps round to 3
        {1.0f, R"({"type": "coin", "amount": 0})", 5},    // 0 coins read as one step: 5
        {1.0f, R"({"type": "coin", "amount": -20})", 5},  // so does any amount below 0
        {1.0f, R"({"type": "coin"})", 5},                 // and an absent one
        {0.5f, R"({"type": "coin", "amount": 25})", 10},  // 12.5 = 2.5 steps, to the even 2
        {0.5f, R"({"type": "coin", "amount": 35})", 20},  // 17.5 = 3.5 steps, to the even 4
        {2.0f, R"({"type": "coin", "amount": 50})", 100},
        {1.5f, R"({"type": "booster", "amount": 3})", 4},  // 4.5 to the even 4
        {1.5f, R"({"type": "booster", "amount": 5})", 8},  // 7.5 to the even 8
        {1.0f, R"({"type": "stage", "id": "stage002"})", 1},
        {1.0f, R"({"id": "x"})", 1},  // no type: NONE, one step of 1
        {0.0f, R"({"type": "coin", "amount": 500})", 5},
        {1e30f, R"({"type": "coin", "amount": 500})", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " x" + std::to_string(c.multiplier));
        // The multiplier has to be set before the reward is built, because reading the JSON fixes
        // the amount.
        Config::instance().SetValue<float>("game.rewardMultiplier", c.multiplier);
        EXPECT_EQ(Reward(Json::parse(c.json)).amount(), c.amount);
    }
}

TEST_F(RewardRecord, TheMultiplierIsReadAtEveryCall) {
    EXPECT_EQ(Reward::ApplyFactor(10, 1), 10);
    // The same arguments give 10 before this line and 30 after it, so a multiplier kept from the
    // first call would be caught.
    Config::instance().SetValue<float>("game.rewardMultiplier", 3.0f);
    EXPECT_EQ(Reward::ApplyFactor(10, 1), 30);
}

// The expected rewards are built from values, which applies no multiplier or rounding, so the
// right-hand sides are exact. An absent id reads as "", an absent weight as 0, and an empty object
// has the amount 1.
TEST_F(RewardRecord, ReadingTakesEachMemberWithItsAbsentValue) {
    const Reward coins(Json::parse(R"({"type": "coins", "amount": 100})"));
    EXPECT_EQ(coins, Reward(Type::COIN, "", 100, 0.0f));
    const Reward booster(Json::parse(R"({"type": "boost", "id": "magicWand", "amount": 2, "weight": 0.25})"));
    EXPECT_EQ(booster, Reward(Type::BOOSTER, "magicWand", 2, 0.25f));
    const Reward none(Json::parse("{}"));
    EXPECT_EQ(none, Reward(Type::NONE, "", 1, 0.0f));
}

TEST_F(RewardRecord, AStoredRewardReadsBackAsWrittenWithoutTheMultiplierAgain) {
    Config::instance().SetValue<float>("game.rewardMultiplier", 2.0f);
    // 12 times 2 is 24, which is 4.8 steps of 5 and rounds to 5 steps, or 25.
    const Reward drawn(Json::parse(R"({"type": "coin", "amount": 12, "weight": 3})"));
    EXPECT_EQ(drawn.amount(), 25) << "24 rounds to 25 once, when the reward is drawn";
    // Reading the stored form with the ordinary constructor would multiply again and give 50.
    // FromStored takes the amount as it stands, so a stored 0 also stays 0 instead of becoming one
    // step of 5.
    EXPECT_EQ(Reward::FromStored(drawn.Serialize()), drawn);
    EXPECT_EQ(Reward::FromStored(Json::parse(R"({"type": "coin", "amount": 0})")).amount(), 0);
}

TEST_F(RewardRecord, ARewardBuiltFromValuesKeepsItsAmountAndWritesFourMembersInOrder) {
    const Reward reward(Type::COIN, "", 100, 0.0f);
    // Comparing the dumped text fixes the order of the members and the form of the numbers as well
    // as the values.
    EXPECT_EQ(reward.Serialize().dump(), R"({"type":"coin","id":"","amount":100,"weight":0.0})");
    EXPECT_EQ(Reward(Type::COIN, "", 0).amount(), 0);
    EXPECT_EQ(Reward(Type::COIN, "", 7).amount(), 7);
    // 0.1f has no exact binary form, and widened to a double it would print with a long tail of
    // digits, such as 0.10000000149011612. The written weight has to be the short 0.1.
    EXPECT_EQ(Reward(Type::BOOSTER, "fan", 1, 0.1f).Serialize()["weight"].dump(), "0.1");
}

}  // namespace
}  // namespace ProfileTests
