// The common player-state parameters: added after the caller's own, in a fixed order and with fixed
// types, never over a key the caller set, and left out where their source cannot say yet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AnalyticsManager.h"
#include "foundation/AnalyticsParamsProvider.h"
#include "foundation/Config.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TestRuntime.h"

using Corvane::AnalyticsManager;
using Corvane::AnalyticsParams;
using Corvane::AnalyticsParamsProvider;
using Corvane::BoosterType;
using Corvane::LevelResult;

namespace {

// Every value set, as a loaded profile with both catalogues would give them; each can be taken away.
struct FakeProvider final : AnalyticsParamsProvider {
    // The fields are open so that a test can change or reset one between calls; the overrides
    // below just return them as they stand at that moment.
    std::optional<int> level = 7, coinCount = 1250, trophyCount = 340, played = 42, streak = 3;
    // No two counts are equal, which helps a result wrongly added to or left out of the wins show
    // up in the sum. The wins take 3 + 1 + 2 + 4 = 10, and the 13, 5, 7 and 11 stay out.
    std::optional<std::map<LevelResult, int>> results =
        std::map<LevelResult, int>{{LevelResult::NONE, 13},
                                   {LevelResult::PLAYER_WON, 3},
                                   {LevelResult::OPPONENT_WON, 5},
                                   {LevelResult::TIE, 1},
                                   {LevelResult::PLAYER_QUIT, 7},
                                   {LevelResult::OPPONENT_QUIT, 2},
                                   {LevelResult::PLAYER_DISCONNECTED, 11},
                                   {LevelResult::OPPONENT_DISCONNECTED, 4}};
    std::optional<std::string> stage = "forest", name = "BrightOtter", avatar = "avatar_fox";
    std::optional<Corvane::SourceSegment> segment = Corvane::SourceSegment::CPI;
    bool hasStageCatalogue = true;
    // Each entry is a type, whether it is unlocked, and how many are held. Two of the four count,
    // so the total is 2 + 3 = 5.
    std::optional<std::vector<BoosterHolding>> holdings = std::vector<BoosterHolding>{
        {BoosterType::LIGHTNING_STORM, true, 2},
        {BoosterType::MAGIC_WAND, false, 5},  // locked: not counted
        {BoosterType::LASER_BEAMS, true, 0},  // none left: not counted
        {BoosterType::FAN, true, 3},
    };

    std::optional<int> playerLevel() const override { return level; }
    std::optional<int> coins() const override { return coinCount; }
    std::optional<int> trophies() const override { return trophyCount; }
    std::optional<int> matchesPlayed() const override { return played; }
    std::optional<std::map<LevelResult, int>> resultCounts() const override { return results; }
    std::optional<std::string> currentStageId() const override { return stage; }
    std::optional<int> currentWinStreak() const override { return streak; }
    std::optional<std::string> nickname() const override { return name; }
    std::optional<std::string> avatarId() const override { return avatar; }
    std::optional<Corvane::SourceSegment> sourceSegment() const override { return segment; }
    // Three different answers: no value while there is no catalogue, -1 for an id the catalogue
    // lacks, and otherwise the zero-based place. The tests depend on the first two being told
    // apart.
    std::optional<int> stageIndex(const std::string& id) const override {
        if (!hasStageCatalogue) return std::nullopt;
        if (id == "meadow") return 0;
        if (id == "forest") return 1;
        return -1;
    }
    std::optional<std::vector<BoosterHolding>> boosterHoldings() const override { return holdings; }
};

class AnalyticsCommonParamsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The manager keeps a pointer to this member and asks it anew on each call, so a change to
        // the provider shows in the next parameters without setting it again.
        AnalyticsParamsProvider::SetCurrent(&provider);
    }
    // Works on its own copy and returns it, so a test can pass a literal and call this repeatedly
    // without earlier additions piling up.
    AnalyticsParams Added(AnalyticsParams parameters = {}) {
        AnalyticsManager::AddCommonParams(&parameters);
        return parameters;
    }

    FakeProvider provider;
};

}  // namespace

TEST_F(AnalyticsCommonParamsTest, AddsEveryParameterInOrderWithItsType) {
    // The types matter as much as the values: the balance data is one JSON string, while the total
    // beside it is an integer. The JSON lists only boosters that count, in the order of the
    // holdings.
    const AnalyticsParams expected{
        {"userLevel", 7},
        {"userCoinBalance", 1250},
        {"userTrophyBalance", 340},
        {"userSegment", "cpi"},
        {"userMatchesPlayed", 42},
        {"userMatchesWon", 10},  // won 3 + tie 1 + opponent quit 2 + opponent disconnected 4
        {"userCurrentShowName", "forest"},
        {"userCurrentShowNumber", 1},
        {"userRisingStarStatus", true},  // no "risingStar.winsRequired": the threshold is 0
        {"userCurrentWinStreak", 3},
        {"userName", "BrightOtter"},
        {"userAvatar", "avatar_fox"},
        {"userBoosterBalanceData", R"({"lightningStorm":2,"fan":3})"},
        {"userTotalBoosterBalance", 5},
    };
    EXPECT_EQ(Added(), expected);
}

TEST_F(AnalyticsCommonParamsTest, KeepsTheCallersKeysFirstAndTheirValues) {
    const AnalyticsParams result = Added(AnalyticsParams{{"stars", 3}, {"userLevel", 99}});
    // The caller's keys come first in their own order, and the common ones follow in theirs.
    // "userLevel" is skipped in the loop because the caller's entry keeps its place and is not
    // added a second time.
    std::vector<std::string> keys{"stars", "userLevel"};
    for (const auto& key : TestSupport::COMMON_PARAM_KEYS) {
        if (key != "userLevel") keys.push_back(key);
    }
    EXPECT_EQ(result.Keys(), keys);
    // Get returns a pointer, so it is checked before the value behind it is read.
    ASSERT_NE(result.Get<std::int32_t>("userLevel"), nullptr);
    EXPECT_EQ(*result.Get<std::int32_t>("userLevel"), 99);
}

TEST_F(AnalyticsCommonParamsTest, WithoutBoostersTheBalanceIsEmpty) {
    // The only booster is locked, so its 4 do not count. Holdings that are known but count for
    // nothing still give "{}" and 0; the two parameters are not left out as they would be without
    // holdings.
    provider.holdings = std::vector<AnalyticsParamsProvider::BoosterHolding>{{BoosterType::FAN, false, 4}};
    const AnalyticsParams result = Added();
    EXPECT_EQ(*result.Get<std::string>("userBoosterBalanceData"), "{}");
    EXPECT_EQ(*result.Get<std::int32_t>("userTotalBoosterBalance"), 0);
}

TEST_F(AnalyticsCommonParamsTest, TheRisingStarThresholdComesFromTheConfiguration) {
    // The provider's streak of 3 is below 4, so the status is false. At exactly 4 it turns true:
    // reaching the threshold is enough.
    Corvane::Config::instance().SetValue<std::int32_t>("risingStar.winsRequired", 4);
    EXPECT_FALSE(*Added().Get<bool>("userRisingStarStatus"));
    provider.streak = 4;
    EXPECT_TRUE(*Added().Get<bool>("userRisingStarStatus"));
}

TEST_F(AnalyticsCommonParamsTest, AStageTheCatalogueDoesNotKnowIsNumberMinusOne) {
    // The catalogue is there but lacks this id, so the number is sent as -1, unlike a missing
    // catalogue, which leaves the parameter out.
    provider.stage = "volcano";
    EXPECT_EQ(*Added().Get<std::int32_t>("userCurrentShowNumber"), -1);
}

TEST_F(AnalyticsCommonParamsTest, ParametersWhoseSourceIsMissingAreLeftOut) {
    // No stage catalogue yet: the stage's name is known, its number is not.
    provider.hasStageCatalogue = false;
    EXPECT_FALSE(Added().Contains("userCurrentShowNumber"));
    EXPECT_TRUE(Added().Contains("userCurrentShowName"));

    // No profile: nothing of the player, and nothing derived from it.
    FakeProvider none;
    // A new provider starts with every value set, so each is taken away by hand; a field added to
    // it later must be reset here as well. The catalogue flag stays true, so the stage number is
    // absent because there is no stage id to look up, and the rising star status is absent because
    // there is no streak, even with a threshold of 0.
    for (std::optional<int>* value : {&none.level, &none.coinCount, &none.trophyCount, &none.played, &none.streak})
        value->reset();
    for (std::optional<std::string>* value : {&none.stage, &none.name, &none.avatar}) value->reset();
    none.results.reset();
    none.segment.reset();
    none.holdings.reset();
    AnalyticsParamsProvider::SetCurrent(&none);
    EXPECT_EQ(Added(AnalyticsParams{{"own", 1}}), (AnalyticsParams{{"own", 1}}));

    // With no provider at all the caller's parameters come back unchanged. This also drops the
    // pointer to the local provider before it goes out of scope.
    AnalyticsParamsProvider::SetCurrent(nullptr);
    EXPECT_EQ(Added(AnalyticsParams{{"own", 1}}), (AnalyticsParams{{"own", 1}}));
    AnalyticsManager::AddCommonParams(nullptr);  // nothing to add to: nothing happens
}

TEST_F(AnalyticsCommonParamsTest, EverySegmentIsItsLowerCaseName) {
    // The CPI segment is the provider's default and is checked in the full list above. UNKNOWN is
    // a value of its own and is sent as text, whereas a segment that is not set leaves the
    // parameter out.
    const std::pair<Corvane::SourceSegment, const char*> cases[] = {{Corvane::SourceSegment::UNKNOWN, "unknown"},
                                                                    {Corvane::SourceSegment::CPE, "cpe"},
                                                                    {Corvane::SourceSegment::ORG, "org"},
                                                                    {Corvane::SourceSegment::PAY, "pay"}};
    for (const auto& [segment, name] : cases) {
        provider.segment = segment;
        EXPECT_EQ(*Added().Get<std::string>("userSegment"), name);
    }
}
