// The profile, statistics and inventory pages on the booted game: typed values and step buttons against
// the profile, the rules that tie rows together, and the one profile reset with its failure and cloud
// paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugAvatarsPopup.h"
#include "debug/DebugEmotesPopup.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugPlayerStatsPopup.h"
#include "debug/DebugProfilePopup.h"
#include "debug/DebugProfileReset.h"
#include "debug/DebugPurchasesPopup.h"
#include "debug/DebugStagesPopup.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "foundation/Config.h"
#include "foundation/Decimal.h"
#include "foundation/Utils.h"
#include "match/content/EmoteManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "tests/debug/DebugPagesFixture.h"
#include "tests/support/TempFolder.h"

namespace DebugTest {
namespace {

using Corvane::Profile;
using TestSupport::UiDriver;

// Asks for the instance at each call, so the checks that follow a Restart read the profile of the
// new game rather than a reference kept from the old one.
Profile& profile() {
    return Profile::instance();
}

class DebugProfilePageTest : public DebugPagesFixture {};

TEST_F(DebugProfilePageTest, ValuesAreClampedToTheirRowsAndStoredInTheProfile) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugProfilePopup>();
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Current Level", "Trophies", "Coins", "Reset Profile"}));
    // The typed 1500000 lies above the top of the row, so the profile gets 999999 and the field is
    // rewritten to match what was stored.
    ASSERT_TRUE(Enter("Coins", "1500000"));
    EXPECT_EQ(profile().player().coins(), 999999);
    EXPECT_EQ(UiDriver::TextOf("Coins/InputField"), "999999");
    // Starting from 5 makes the step of ten cross zero: 5 - 10 would be -5, and the row stops at
    // 0.
    ASSERT_TRUE(Enter("Trophies", "5"));
    ASSERT_TRUE(Tap("Trophies/MinusTenButton"));
    EXPECT_EQ(profile().player().trophies(), 0);
}

TEST_F(DebugProfilePageTest, TypingALevelRunsTheUnlockPassButTheResetButtonDoesNot) {
    ASSERT_TRUE(BootUnlocked());
    // The daily tasks unlock for a player past the first stage: with their gate closed there, only an
    // unlock pass opens it.
    using Corvane::ProgressGate;
    using Corvane::ProgressGateManager;
    const auto& stages = Corvane::StageManager::instance->properties();
    ASSERT_GE(stages.size(), 2u);
    // The stage condition of the gate is met from here on, so the gate that is closed by hand
    // below stays closed for one reason only: no unlock pass has run since.
    profile().player().SetStage(stages[1].id);
    profile().player().SetLevel(5);
    ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, false);
    OpenPage<Corvane::DebugProfilePopup>();

    // The level drops from 5 to 0 while the gate stays closed, which shows that the button stores
    // the number and does nothing more.
    ASSERT_TRUE(Tap("Current Level/ResetButton"));
    EXPECT_EQ(profile().player().level(), 0);
    EXPECT_FALSE(ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS));

    // The level is already 0, so typing 0 changes no number. That the gate opens all the same
    // shows that the pass hangs on the typed entry, not on a change of level.
    ASSERT_TRUE(Enter("Current Level", "0"));
    EXPECT_EQ(profile().player().level(), 0);
    EXPECT_TRUE(ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS));
}

class DebugPlayerStatsPageTest : public DebugPagesFixture {};

// The row that was typed into wins and the other one gives way, so that the current streak is at
// most the longest one. The steps build on each other and cannot be reordered: each expects the
// two values left by the step before it.
TEST_F(DebugPlayerStatsPageTest, TheLongestStreakNeverReadsBelowTheCurrentOne) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugPlayerStatsPopup>();
    auto& stats = profile().player().stats();
    struct Step {
        const char* row;
        const char* typed;
        int current;
        int longest;
    };
    // Starting at 8 lets the first step overtake it: a current streak of 12 lifts the longest to
    // 12. Then a longest of 3 pulls the current down from 12 to 3, a longest of 9 leaves that 3
    // alone, and a current of 4 stays below 9 and moves nothing else.
    stats.longestWinStreak = 8;
    const std::vector<Step> steps = {
        {"Current Win Streak", "12", 12, 12},
        {"Longest Win Streak", "3", 3, 3},
        {"Longest Win Streak", "9", 3, 9},
        {"Current Win Streak", "4", 4, 9},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Enter(step.row, step.typed)) << step.row;
        EXPECT_EQ(stats.currentWinStreak, step.current) << step.row << " " << step.typed;
        EXPECT_EQ(stats.longestWinStreak, step.longest) << step.row << " " << step.typed;
        // Both rows show what the profile holds after the refresh.
        EXPECT_EQ(UiDriver::TextOf("Current Win Streak/InputField"), std::to_string(step.current));
        EXPECT_EQ(UiDriver::TextOf("Longest Win Streak/InputField"), std::to_string(step.longest));
    }
    const std::vector<std::string> titles = RowTitles();
    // The positions count rows only, since RowTitles leaves out headers and spacers; the slice
    // takes the seven titles at indices 3 to 9.
    EXPECT_EQ(
        std::vector<std::string>(titles.begin() + 3, titles.begin() + 10),
        (std::vector<std::string>{"Player Won Count", "Opponent Won Count", "Tie Count", "Player Quit Count",
                                  "Opponent Quit Count", "Player Disconnected Count", "Opponent Disconnected Count"}));
    EXPECT_EQ(titles.back(), "3 Stars Awarded Count");
}

class DebugEmotesPageTest : public DebugPagesFixture {};

TEST_F(DebugEmotesPageTest, EquippingNineOwnedEmotesEquipsTheSixTheBarHolds) {
    ASSERT_TRUE(BootUnlocked());
    const auto& catalogue = Corvane::EmoteManager::instance->properties();
    ASSERT_GE(catalogue.size(), 9u);
    std::vector<std::string> nine;
    for (std::size_t i = 0; i < 9; ++i) nine.push_back(catalogue[i].id);
    // Ownership follows the catalogue order here, which makes the expected bar simply the first
    // six ids of the list.
    profile().emotes().SetOwned(nine);
    OpenPage<Corvane::DebugEmotesPopup>();

    ASSERT_TRUE(Tap("Equip Owned Emotes"));
    EXPECT_EQ(profile().emotes().equipped(), std::vector<std::string>(nine.begin(), nine.begin() + 6));

    // Switching an equipped emote off drops it from both lists (and saves).
    const std::string second = Corvane::Utils::ToTitleCase(nine[1]);
    // The row is found by the title made from the id, and its toggle stands for owning the emote,
    // so switching it off has to take the emote from the bar as well.
    ASSERT_TRUE(Tap(second + "/Toggle"));
    // Gives the save time to reach the file before it is read back.
    RunFor(1.0);
    EXPECT_FALSE(profile().emotes().Owns(nine[1]));
    EXPECT_FALSE(profile().emotes().IsEquipped(nine[1]));
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    const Corvane::Json& owned = (*saved)["emotes"]["owned"];
    EXPECT_EQ(std::find(owned.begin(), owned.end(), nine[1]), owned.end());
}

class DebugStagesPageTest : public DebugPagesFixture {};

TEST_F(DebugStagesPageTest, AnotherStageZeroesItsCountTheCurrentOneKeepsIt) {
    ASSERT_TRUE(BootUnlocked());
    const auto& stages = Corvane::StageManager::instance->properties();
    ASSERT_GE(stages.size(), 2u);
    profile().player().SetStage(stages[0].id);
    // Set after the stage, so that the count is 7 when the page opens whatever a change of stage
    // does to it.
    profile().player().stats().stageLevelsPlayed = 7;
    OpenPage<Corvane::DebugStagesPopup>();
    const std::string current = Corvane::Utils::ToTitleCase(stages[0].id);
    const std::string other = Corvane::Utils::ToTitleCase(stages[1].id);
    // The current stage is tapped first on purpose: after the other one the count would be 0
    // already, and keeping it could no longer be told from zeroing it.
    ASSERT_TRUE(Tap(current));
    EXPECT_EQ(profile().player().stats().stageLevelsPlayed, 7);
    ASSERT_TRUE(Tap(other));
    EXPECT_EQ(profile().player().stage(), stages[1].id);
    EXPECT_EQ(profile().player().stats().stageLevelsPlayed, 0);
    // The count row on the same page has to follow the change as well, without the page being
    // opened again.
    EXPECT_EQ(UiDriver::TextOf("Stage Levels Played/InputField"), "0");
}

class DebugPurchasesPageTest : public DebugPagesFixture {};

TEST_F(DebugPurchasesPageTest, TheHistoryShowsItsCountDatesAndPrices) {
    ASSERT_TRUE(BootUnlocked());
    using Corvane::Decimal;
    // This entry has a real date and an id with underscores. The next one has an id in camel case
    // and DateTime::MinValue, which the page shows as "-" in place of a date.
    profile().purchases().Add("coin_pack_small", Engine::DateTime(2026, 5, 1, 9, 30, 0, Engine::DateTimeKind::UTC),
                              *Decimal::Parse("4.99"), *Decimal::Parse("4.99"), "USD");
    profile().purchases().Add("removeAds", Engine::DateTime::MinValue, *Decimal::Parse("2.5"), *Decimal::Parse("2.5"),
                              "USD");
    OpenPage<Corvane::DebugPurchasesPopup>();
    // Each purchase takes two rows, its name and then its date, and the date row carries the
    // price. The date text is therefore also the name by which the price is looked up below.
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Reset", "2 Items Purchased", "Coin Pack Small",
                                                     "2026-05-01, 09:30", "Remove Ads", "-"}));
    EXPECT_EQ(UiDriver::TextOf("2026-05-01, 09:30/Value"), "$4.99");
    // The stored 2.5 is padded to two decimals.
    EXPECT_EQ(UiDriver::TextOf("-/Value"), "$2.50");
    EXPECT_EQ(Corvane::DebugPurchasesPopup::CountCaption(1), "1 Item Purchased");
}

// ---- the profile reset --------------------------------------------------------------------------------

class DebugProfileResetTest : public DebugPagesFixture {
protected:
    // A player well past the start, saved.
    bool BootAnExperiencedPlayer() {
        // Saving at the end puts level 12 and 3456 coins into the file, so that the tests can tell
        // the old profile from a reset one on disk as well as in memory. A failed boot or save
        // returns false and stops the caller at its ASSERT.
        if (!BootUnlocked()) return false;
        profile().player().SetLevel(12);
        profile().player().SetCoins(3456);
        return profile().Save();
    }
};

TEST_F(DebugProfileResetTest, WithTheCloudOffTheGameQuitsAtOnceAndStartsAsANewPlayer) {
    ASSERT_TRUE(BootAnExperiencedPlayer());
    OpenPage<Corvane::DebugProfilePopup>();
    ASSERT_TRUE(Tap("Reset Profile"));
    // The quit is only a request at this point: the game object is still there, so the toast and
    // the file can be checked before the restart.
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Toast(), "Player's profile was reset");
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    // Compared with the old amount only, so the test does not depend on how many coins a new
    // player starts with.
    EXPECT_NE((*saved)["player"]["coins"], 3456);
    EXPECT_EQ((*saved)["player"]["level"], 0);

    // The returned game has to be held until the end of the test, since a dropped pointer would
    // destroy it before the checks below.
    const auto next = Restart();
    EXPECT_EQ(profile().player().level(), 0);
    EXPECT_NE(profile().player().coins(), 3456);
    EXPECT_FALSE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::MAIN_SCREEN));
}

TEST_F(DebugProfileResetTest, ASaveFailingAtTheRenameKeepsTheOldProfileAndTheGameRuns) {
    ASSERT_TRUE(BootAnExperiencedPlayer());
    std::string before;
    // Read after the save in the boot helper and before the tap, so this is the exact text that
    // the failed reset must leave behind.
    ASSERT_TRUE(Engine::FileSystem::ReadText(Profile::FilePath(true), before));
    OpenPage<Corvane::DebugProfilePopup>();
    {
        // Fails only the rename that carries the path of the profile; other file operations go
        // through. The fault ends with this block, so the save on closing the page can succeed.
        const Engine::FileSystem::ScopedFault fault([](Engine::FileSystem::Op op, const std::string& path) {
            return op == Engine::FileSystem::Op::RENAME && path == Profile::FilePath(true);
        });
        ASSERT_TRUE(Tap("Reset Profile"));
    }
    std::string now;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Profile::FilePath(true), now));
    EXPECT_EQ(now, before);  // the old file is whole
    EXPECT_FALSE(Engine::Application::quitRequested());
    EXPECT_EQ(Toast(), Corvane::DebugProfileReset::SAVE_FAILED_MESSAGE);
    EXPECT_EQ(profile().player().coins(), 3456);  // the kept copy is back in memory
    // Leaving the page saves: the old profile, never the reset one.
    ASSERT_TRUE(UiDriver::Tap("CloseButton"));
    RunFor(1.0);
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    // This second save meets no fault, so it would have replaced the old file with the reset
    // profile if the old values had not been put back in memory first.
    EXPECT_EQ((*saved)["player"]["coins"], 3456);
    EXPECT_EQ((*saved)["player"]["level"], 12);
}

// The name becomes the suffix of the test's name, so it has to be unique in the list and made of
// letters, digits or underscores.
struct CloudAnswer {
    const char* name;
    Sdk::LocalAnswer answer;
    bool refused;  // the backup refuses the save at once (below its level)
};

class DebugProfileCloudResetTest : public DebugProfileResetTest, public ::testing::WithParamInterface<CloudAnswer> {};

TEST_P(DebugProfileCloudResetTest, WithTheCloudOnTheGameQuitsOnTheBackupsAnswer) {
    TestSupport::TempFolder cloud;
    // Set before the boot, so the game finds this empty folder from its start and the level on the
    // cloud reads 0 further down.
    Sdk::LocalCloudKeyValueStore::Shared().SetCloudFolder(cloud.path());
    ASSERT_TRUE(BootAnExperiencedPlayer());
    Corvane::Config& config = Corvane::Config::instance();
    config.SetValue<bool>("cloudSave.enabled", true);
    Corvane::CloudSaveManager& backup = *Corvane::CloudSaveManager::instance;
    backup.SignIn();
    RunFor(1.0);
    ASSERT_TRUE(backup.isAuthenticated());
    ASSERT_EQ(backup.levelOnCloud(), 0);  // an empty cloud
    // A new player (level 0) is above the backup's minimum level only when that is below 0.
    config.SetValue<int>("cloudSave.minLevelToSave", GetParam().refused ? 1 : -1);
    // Scripted once the sign-in has finished and just before the tap, so that the answer is there
    // for the save that the reset sends. With a minimum of -1 a level of 0 passes and the save is
    // sent; with 1 it is turned down beforehand.
    Sdk::LocalCloudKeyValueStore::Shared().ScriptSynchronize(GetParam().answer);
    OpenPage<Corvane::DebugProfilePopup>();
    ASSERT_TRUE(Tap("Reset Profile"));
    // An accepted save is answered after 0.5 seconds, so running for 2 leaves ample room. In the
    // refused case no time passes at all: the quit must already be requested when the tap returns.
    if (!GetParam().refused) {
        EXPECT_FALSE(Engine::Application::quitRequested());  // waits for the answer
        EXPECT_TRUE(Corvane::DebugProfileReset::waitingForCloud());
        RunFor(2.0);
    }
    // Holds for the failed answer too: a backup that cannot be written does not keep the game from
    // quitting.
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_FALSE(Corvane::DebugProfileReset::waitingForCloud());
}

// The refused case is scripted to succeed, so its quit can only come from the refusal and not from
// a failing cloud.
INSTANTIATE_TEST_SUITE_P(Answers, DebugProfileCloudResetTest,
                         ::testing::Values(CloudAnswer{"Saved", Sdk::LocalAnswer::Succeed(0.5), false},
                                           CloudAnswer{"Failed", Sdk::LocalAnswer::Fail("offline", 0.5), false},
                                           CloudAnswer{"Refused", Sdk::LocalAnswer::Succeed(0.5), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace DebugTest
