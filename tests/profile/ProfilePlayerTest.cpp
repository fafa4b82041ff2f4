// The player section: clamped balances, defaults from the configuration, the reading of stored members and
// of the match statistics.
#include <string>

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace ProfileTests {
namespace {

using Corvane::Config;
using Corvane::Json;
using Corvane::LevelResult;
using Corvane::ProfilePlayer;

// Start belongs in SetUp because the starting values of a player come from the configuration,
// which is loaded there.
class ProfilePlayerSection : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
    }
};

TEST_F(ProfilePlayerSection, BalancesAndLevelStoreZeroForZeroOrLess) {
    struct Case {
        int set;
        int stored;
    };
    // The last case is the lowest int, written as a subtraction because 2147483648 does not fit an
    // int literal.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{7, 7}, Case{-2147483647 - 1, 0}}) {
        SCOPED_TRACE(c.set);
        ProfilePlayer player;
        player.SetCoins(c.set);
        player.SetTrophies(c.set);
        player.SetLevel(c.set);
        EXPECT_EQ(player.coins(), c.stored);
        EXPECT_EQ(player.trophies(), c.stored);
        EXPECT_EQ(player.level(), c.stored);
    }
}

TEST_F(ProfilePlayerSection, ResetTakesTheConfiguredStartingValues) {
    Config::instance().SetValue<int>("profile.initialCoins", 400);
    Config::instance().SetValue<std::string>("profile.initialStage", "stage002");
    Config::instance().SetValue<int>("game.ai.defaultDifficulty", 5);
    Config::instance().SetValue<std::string>("profile.initialAvatar", "avatar003");
    ProfilePlayer player;
    // These members are moved off their starting values first; on an untouched player the checks
    // after Reset would pass even if it cleared nothing.
    player.SetNickname("Old");
    player.SetAdsRemoved(true);
    player.stats().levelsPlayed = 9;
    player.Reset();
    EXPECT_EQ(player.coins(), 400);
    EXPECT_EQ(player.trophies(), 0);
    EXPECT_EQ(player.level(), 0);
    EXPECT_EQ(player.stage(), "stage002");
    EXPECT_EQ(player.difficulty(), 5);
    EXPECT_EQ(player.avatar(), "avatar003");
    EXPECT_EQ(player.nickname(), "");
    EXPECT_FALSE(player.adsRemoved());
    EXPECT_FALSE(player.termsAccepted());
    EXPECT_EQ(player.stats().levelsPlayed, 0);

    // The same clamp as in SetCoins has to hold for a configured value, so -10 gives 0 here.
    Config::instance().SetValue<int>("profile.initialCoins", -10);
    player.Reset();
    EXPECT_EQ(player.coins(), 0) << "a negative starting balance is stored as 0";
}

// Load does not fall back on what Reset would set. A member that is absent from a present object
// becomes "" or 0, so a stored profile that lacks its stage does not quietly take the configured
// one.
TEST_F(ProfilePlayerSection, AbsentMembersReadAsEmptyNotAsTheConfiguredDefaults) {
    ProfilePlayer player;
    player.Load(Json::parse(R"({"coins": -3, "trophies": "12", "level": 4})"), 1);
    EXPECT_EQ(player.coins(), 0) << "a stored negative balance loads as 0";
    EXPECT_EQ(player.trophies(), 12) << "a number in text form is read";
    EXPECT_EQ(player.level(), 4);
    EXPECT_EQ(player.stage(), "");
    EXPECT_EQ(player.avatar(), "");
    EXPECT_EQ(player.difficulty(), 0);
    // The map has an entry for each of the eight results even when no statistics are stored, which
    // is what lets the tests call at() without a check.
    EXPECT_EQ(player.stats().levelResults.size(), 8u);
    for (const auto& [result, count] : player.stats().levelResults) EXPECT_EQ(count, 0);
}

TEST_F(ProfilePlayerSection, AMissingObjectChangesNothing) {
    ProfilePlayer player;
    player.SetCoins(31);
    // Both forms of a missing section are tried, an empty view and a JSON null. Unlike an object
    // without "coins", which would read as 0, they leave the 31 coins in place.
    player.Load(Corvane::JsonView(), 1);
    player.Load(Json(nullptr), 1);
    EXPECT_EQ(player.coins(), 31);
}

TEST_F(ProfilePlayerSection, StatisticsReadWhatIsStoredAndStartFromZeroForTheRest) {
    ProfilePlayer::Stats stats;
    // A value other than 0 is set beforehand, so the 900 expected below must come from the stored
    // text replacing it.
    stats.highScore = 50;
    stats.Load(Json::parse(R"({"levelResults": {"playerWon": 4, "none": 2}, "starsAwarded": [1, 2],
                               "highScore": 900, "consecutiveOpponentStarted": 3})"));
    EXPECT_EQ(stats.levelResults.at(LevelResult::PLAYER_WON), 4);
    EXPECT_EQ(stats.levelResults.at(LevelResult::NONE), 2);
    EXPECT_EQ(stats.levelResults.at(LevelResult::TIE), 0);
    EXPECT_EQ(stats.levelResults.size(), 8u);
    // A short list fills the slots from the front and leaves the rest at zero: [1, 2] gives 1, 2,
    // 0, 0.
    EXPECT_EQ(stats.starsAwarded, (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(stats.highScore, 900);
    EXPECT_EQ(stats.consecutiveOpponentStarted, 3);
    EXPECT_EQ(stats.levelsPlayed, 0);

    const Json saved = stats.Save();
    EXPECT_EQ(saved["starsAwarded"], Json::parse("[1, 2, 0, 0]"));
    EXPECT_EQ(saved["levelResults"].size(), 8u);
    // The order of the keys is checked too, with "none" written first.
    EXPECT_EQ(saved["levelResults"].begin().key(), "none");
}

TEST_F(ProfilePlayerSection, AnUnknownResultOrAFifthStarsCountIsSkippedNotTheWholeSection) {
    // The capture has to be in place before Load, since the warnings looked for below are raised
    // during it.
    TestSupport::LogCapture log;
    ProfilePlayer player;
    player.Load(Json::parse(R"({"coins": 800, "stats": {"levelResults": {"playerWon": 2, "PLAYER_WON": 9,
                                   "playerTeleported": 5}, "starsAwarded": [1, 2, 3, 4, 5], "levelsPlayed": 6}})"),
                1);
    EXPECT_EQ(player.coins(), 800);
    // The input holds 2 under "playerWon" and 9 under "PLAYER_WON". A comparison that ignored case
    // would let the 9 in, as a replacement or as a sum of 11.
    EXPECT_EQ(player.stats().levelResults.at(LevelResult::PLAYER_WON), 2)
        << "a key in capitals is not the lower-camel key";
    // This member comes after both bad entries in the stored text, so the 6 shows that reading
    // went on past them.
    EXPECT_EQ(player.stats().levelsPlayed, 6);
    EXPECT_EQ(player.stats().starsAwarded, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(log.Contains("\"playerTeleported\"", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("\"PLAYER_WON\"", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("star counts past the fourth", Engine::LogLevel::WARNING));
}

}  // namespace
}  // namespace ProfileTests
