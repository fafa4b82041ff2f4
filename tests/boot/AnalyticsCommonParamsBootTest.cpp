// The common player parameters on the real boot: the game installs their source itself, and an event
// reported after a change of the profile carries the new values, in their fixed order after the caller's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/AnalyticsManager.h"
#include "profile/Profile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RecordingAnalyticsLogger.h"

namespace {

using Corvane::AnalyticsParams;
using TestSupport::RecordingAnalyticsLogger;

class AnalyticsCommonParamsBootTest : public TestSupport::GameFixture {
protected:
    // A recording back end on the booted analytics manager that appends the common parameters as the real
    // back ends do.
    RecordingAnalyticsLogger& Logger() {
        auto* logger = Corvane::AnalyticsManager::instance->AddLogger<RecordingAnalyticsLogger>();
        logger->SetAddsCommonParams(true);
        return *logger;
    }
    static AnalyticsParams Reported(RecordingAnalyticsLogger& logger) {
        Corvane::AnalyticsManager::instance->ReportEvent("probe", "probeKey", 1);
        EXPECT_FALSE(logger.reports().empty());
        return logger.reports().empty() ? AnalyticsParams() : *logger.reports().back().parameters;
    }
};

TEST_F(AnalyticsCommonParamsBootTest, AnEventCarriesThePlayersStateJustSet) {
    ASSERT_TRUE(BootTo());
    ASSERT_TRUE(Corvane::AnalyticsManager::instance);
    RecordingAnalyticsLogger& logger = Logger();

    Corvane::ProfilePlayer& player = Corvane::Profile::instance().player();
    player.SetCoins(1234);
    player.SetLevel(6);
    player.SetStage("garden");
    player.SetNickname("QuietHeron");
    player.stats().levelsPlayed = 9;
    player.stats().levelResults[Corvane::LevelResult::PLAYER_WON] = 4;
    player.stats().levelResults[Corvane::LevelResult::OPPONENT_QUIT] = 1;
    player.stats().levelResults[Corvane::LevelResult::OPPONENT_WON] = 3;
    player.stats().currentWinStreak = 2;
    Corvane::ProfileBoosters& boosters = Corvane::Profile::instance().boosters();
    boosters.Reset();
    boosters.Add(Corvane::BoosterType::FAN, 3);
    boosters.Add(Corvane::BoosterType::MAGIC_WAND, 0);  // unlocked, none in stock
    boosters.Add(Corvane::BoosterType::LIGHTNING_STORM, 2);

    const AnalyticsParams parameters = Reported(logger);
    std::vector<std::string> keys = {"probeKey"};
    keys.insert(keys.end(), TestSupport::COMMON_PARAM_KEYS.begin(), TestSupport::COMMON_PARAM_KEYS.end());
    EXPECT_EQ(parameters.Keys(), keys);
    EXPECT_EQ(*parameters.Get<std::int32_t>("userLevel"), 6);
    EXPECT_EQ(*parameters.Get<std::int32_t>("userCoinBalance"), 1234);
    EXPECT_EQ(*parameters.Get<std::int32_t>("userTrophyBalance"), 0);
    EXPECT_EQ(*parameters.Get<std::string>("userSegment"), "unknown");
    EXPECT_EQ(*parameters.Get<std::int32_t>("userMatchesPlayed"), 9);
    EXPECT_EQ(*parameters.Get<std::int32_t>("userMatchesWon"), 5);  // won 4 + opponent quit 1
    EXPECT_EQ(*parameters.Get<std::string>("userCurrentShowName"), "garden");
    EXPECT_EQ(*parameters.Get<std::int32_t>("userCurrentShowNumber"), 1);  // the second stage of the catalogue
    EXPECT_EQ(*parameters.Get<std::int32_t>("userCurrentWinStreak"), 2);
    EXPECT_EQ(*parameters.Get<std::string>("userName"), "QuietHeron");
    EXPECT_EQ(*parameters.Get<std::string>("userAvatar"), player.avatar());
    EXPECT_FALSE(*parameters.Get<bool>("userRisingStarStatus"));  // 2 wins of the 3 it takes

    // The stock in the booster catalogue's order, only what the player holds.
    EXPECT_EQ(*parameters.Get<std::string>("userBoosterBalanceData"), R"({"lightningStorm":2,"fan":3})");
    EXPECT_EQ(*parameters.Get<std::int32_t>("userTotalBoosterBalance"), 5);

    // A stage the catalogue does not know has no position.
    player.SetStage("moonbase");
    const AnalyticsParams unknown = Reported(logger);
    EXPECT_EQ(*unknown.Get<std::string>("userCurrentShowName"), "moonbase");
    EXPECT_EQ(*unknown.Get<std::int32_t>("userCurrentShowNumber"), -1);

    // Without any booster the balance is an empty object.
    boosters.Reset();
    const AnalyticsParams none = Reported(logger);
    EXPECT_EQ(*none.Get<std::string>("userBoosterBalanceData"), "{}");
    EXPECT_EQ(*none.Get<std::int32_t>("userTotalBoosterBalance"), 0);
}

}  // namespace
