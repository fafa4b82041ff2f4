// A new player's road through the real game, from an empty data folder (tests/support/MainRoad.h walks it,
// by taps alone): the saved profile after each step, the screens, the events, the lessons' steps, the
// rewards and a quiet log. Then a second start on the folder the first run left behind: a returning player.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "foundation/Json.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/types/BoosterType.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProfileBoosters.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainRoad.h"
#include "tests/support/SavedProfile.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::Json;
using Corvane::Level;

// The runtime options of one start of the game on a data folder.
Engine::RuntimeOptions On(const std::string& data) {
    Engine::RuntimeOptions options = TestSupport::GameOptions();
    options.dataFolder = data;
    return options;
}

// The profile the folder holds, decrypted; null when there is none.
Json Stored(const std::string& data) {
    return TestSupport::ReadSavedProfileIn(data).value_or(Json());
}
// The members of two documents that differ, as "path: before -> after", walking objects only.
void Diff(const Json& before, const Json& after, const std::string& path, std::map<std::string, std::string>& out) {
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : after.items())
            Diff(before.contains(key) ? before[key] : Json(), value, path + "/" + key, out);
        for (const auto& [key, value] : before.items())
            if (!after.contains(key)) Diff(value, Json(), path + "/" + key, out);
        return;
    }
    if (before != after) out[path] = before.dump() + " -> " + after.dump();
}
std::map<std::string, std::string> Changes(const Json& before, const Json& after) {
    std::map<std::string, std::string> out;
    Diff(before, after, "", out);
    return out;
}

// What a step of the road changed in the stored profile, without the save's own time stamp and the
// figures that depend on how each trio fell (the scores and the items collected), which are checked apart.
const std::vector<std::string> PLAY_FIGURES = {"/player/stats/highScore", "/player/stats/itemsCollected",
                                               "/player/stats/totalScore"};
std::map<std::string, std::string> RoadChanges(const Json& before, const Json& after) {
    std::map<std::string, std::string> changes = Changes(before, after);
    changes.erase("/meta/modifiedTimestamp");
    for (const std::string& figure : PLAY_FIGURES) changes.erase(figure);
    return changes;
}
int At(const Json& profile, const std::string& pointer) {
    const Json::json_pointer at(pointer);
    return profile.contains(at) && profile[at].is_number_integer() ? profile[at].get<int>() : -1;
}
// The event names with each run of "turnEnded" as one (how many turns a match takes is the play's).
std::vector<std::string> Collapsed(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (name != "turnEnded" || out.empty() || out.back() != "turnEnded") out.push_back(name);
    return out;
}

TEST(MainRoad, ANewPlayerPlaysTheFirstMatchesByTapsAndComesBackAsAReturningPlayer) {
    TestSupport::TempFolder data;
    TestSupport::LogCapture log;
    using Changed = std::map<std::string, std::string>;
    using Stop = TestSupport::MainRoad::Stop;
    {
        TestSupport::Game game(On(data.path()));
        TestSupport::MainRoad run([&] { game.Step(); });
        ASSERT_TRUE(run.Boot());
        Json fresh, first, main1, second, main2, third;
        const bool walked = run.Walk([&](Stop stop) {
            switch (stop) {
                case Stop::BOOTED:
                    fresh = Stored(data.path());
                    ASSERT_TRUE(fresh.is_object()) << "a new player's profile is saved at the boot";
                    EXPECT_EQ(At(fresh, "/player/coins"), 250);
                    EXPECT_EQ(At(fresh, "/meta/sessions"), 1);
                    break;
                case Stop::FIRST_MATCH_WON:
                    // The consent given on the splash, the basic lesson's trio won the first match.
                    first = Stored(data.path());
                    EXPECT_EQ(Changes(fresh, first).erase("/meta/modifiedTimestamp"), 1u);
                    EXPECT_EQ(
                        RoadChanges(fresh, first),
                        (Changed{{"/player/difficulty", "3 -> 2"},
                                 {"/player/level", "0 -> 1"},
                                 {"/player/stats/levelResults/playerWon", "0 -> 1"},
                                 {"/player/stats/levelsPlayed", "0 -> 1"},
                                 {"/player/stats/stageLevelsPlayed", "0 -> 1"},
                                 {"/player/stats/starsAwarded", "[0,0,0,0] -> [0,0,0,1]"},
                                 {"/player/termsAccepted", "false -> true"},
                                 {"/player/trophies", "0 -> 25"},
                                 {"/progressGates/open", "[] -> [\"mainScreen\",\"roundFeedback\",\"turnFeedback\"]"},
                                 {"/settings/general/consent", "\"unknown\" -> \"granted\""},
                                 {"/trophyProgress/pending", "0 -> 25"},
                                 {"/tutorials/completed", "[] -> [\"basicGameplay\"]"}}));
                    // One trio of ten points won it.
                    EXPECT_EQ(At(first, "/player/stats/totalScore"), 10);
                    EXPECT_EQ(At(first, "/player/stats/itemsCollected"), 3);
                    break;
                case Stop::SECOND_MATCH_STARTED:
                    // The trophy road paid its first tier (50 coins) on the main screen, the friend's lesson
                    // pointed at Play, and the second match opens the opponent search and the combo meter.
                    main1 = Stored(data.path());
                    EXPECT_EQ(RoadChanges(first, main1),
                              (Changed{{"/player/coins", "250 -> 300"},
                                       {"/player/difficulty", "2 -> 0"},
                                       {"/progressGates/open",
                                        "[\"mainScreen\",\"roundFeedback\",\"turnFeedback\"] -> "
                                        "[\"mainScreen\",\"matchStartUi\",\"roundFeedback\",\"turnFeedback\","
                                        "\"combo\"]"},
                                       {"/trophyProgress/currentTier", "0 -> 1"},
                                       {"/trophyProgress/pending", "25 -> 0"}}));
                    break;
                case Stop::SECOND_MATCH_WON:
                    second = Stored(data.path());
                    EXPECT_EQ(RoadChanges(main1, second),
                              (Changed{{"/player/difficulty", "0 -> 2"},
                                       {"/player/level", "1 -> 2"},
                                       {"/player/stats/currentWinStreak", "0 -> 1"},
                                       {"/player/stats/levelResults/playerWon", "1 -> 2"},
                                       {"/player/stats/levelsPlayed", "1 -> 2"},
                                       {"/player/stats/longestWinStreak", "0 -> 1"},
                                       {"/player/stats/stageLevelsPlayed", "1 -> 2"},
                                       {"/player/stats/starsAwarded", "[0,0,0,1] -> [0,0,0,2]"},
                                       {"/player/trophies", "25 -> 50"},
                                       {"/trophyProgress/pending", "0 -> 25"},
                                       {"/tutorials/completed",
                                        "[\"basicGameplay\"] -> [\"basicGameplay\",\"combo\",\"friendIntro\"]"}}));
                    for (const std::string& figure : PLAY_FIGURES)
                        EXPECT_GT(At(second, figure), At(main1, figure)) << figure;
                    break;
                case Stop::AT_PRE_MATCH:
                    // Level 2: the second tier paid three Lightning Storms, the booster lesson opened the
                    // boosters, the pre-match screen and the bonus goals.
                    main2 = Stored(data.path());
                    EXPECT_EQ(RoadChanges(second, main2),
                              (Changed{{"/boosters/boosters/lightningStorm", "null -> {\"count\":3,\"unlocked\":true}"},
                                       {"/progressGates/open",
                                        "[\"mainScreen\",\"matchStartUi\",\"roundFeedback\",\"turnFeedback\","
                                        "\"combo\"] -> "
                                        "[\"mainScreen\",\"preMatch\",\"matchStartUi\",\"roundFeedback\","
                                        "\"turnFeedback\",\"boosters\",\"bonusItems\",\"combo\"]"},
                                       {"/trophyProgress/currentTier", "1 -> 2"},
                                       {"/trophyProgress/pending", "25 -> 0"}}));
                    break;
                case Stop::THIRD_MATCH_STARTED:
                    // The chosen booster is taken as the match begins.
                    EXPECT_EQ(Corvane::Profile::instance().boosters().Count(Corvane::BoosterType::LIGHTNING_STORM), 2);
                    break;
                case Stop::THIRD_MATCH_WON:
                    // The boosters' lesson has the charged Lightning Storm used and the player wins, so the
                    // booster taken at the match's start is given back.
                    third = Stored(data.path());
                    EXPECT_EQ(RoadChanges(main2, third),
                              (Changed{{"/player/difficulty", "2 -> 3"},
                                       {"/player/level", "2 -> 3"},
                                       {"/player/stats/currentWinStreak", "1 -> 2"},
                                       {"/player/stats/levelResults/playerWon", "2 -> 3"},
                                       {"/player/stats/levelsPlayed", "2 -> 3"},
                                       {"/player/stats/longestWinStreak", "1 -> 2"},
                                       {"/player/stats/stageLevelsPlayed", "2 -> 3"},
                                       {"/player/stats/starsAwarded", "[0,0,0,2] -> [0,0,0,3]"},
                                       {"/player/trophies", "50 -> 75"},
                                       {"/trophyProgress/pending", "0 -> 25"},
                                       {"/tutorials/completed",
                                        "[\"basicGameplay\",\"combo\",\"friendIntro\"] -> "
                                        "[\"basicGameplay\",\"boosterSelection\",\"boosterUnlocked\","
                                        "\"boosters\",\"combo\",\"friendIntro\"]"}}));
                    EXPECT_GT(At(third, "/player/stats/totalScore"), At(main2, "/player/stats/totalScore"));
                    EXPECT_GT(At(third, "/player/stats/itemsCollected"), At(main2, "/player/stats/itemsCollected"));
                    EXPECT_EQ(At(third, "/player/coins"), 300);
                    break;
                case Stop::BACK_ON_MAIN:
                    break;
            }
        });
        ASSERT_TRUE(walked);

        EXPECT_EQ(run.screens, (std::vector<std::string>{"splash", "match", "postMatch", "main", "match", "postMatch",
                                                         "main", "preMatch", "match", "postMatch", "main"}));
        EXPECT_EQ(run.popups, (std::vector<std::string>{"targetedAdsConsent"}));
        EXPECT_EQ(run.results, (std::vector<Level::Result>{Level::Result::PLAYER_WON, Level::Result::PLAYER_WON,
                                                           Level::Result::PLAYER_WON}));
        // From the splash on: the consent and its buttons, the attribution that has no account on this device,
        // the lessons' steps, each match's start, turns and end, Continue and the trophy road's rewards.
        EXPECT_EQ(
            Collapsed(run.Events()),
            (std::vector<std::string>{
                "uiInteraction", "uiInteraction",  "warning",    "uiInteraction", "playerStats",    "matchStarted",
                "ftueStep",      "ftueStep",       "matchEnded", "uiInteraction", "rewardReceived", "ftueStep",
                "ftueStep",      "matchStarted",   "ftueStep",   "ftueStep",      "turnEnded",      "matchEnded",
                "uiInteraction", "rewardReceived", "ftueStep",   "ftueStep",      "matchStarted",   "ftueStep",
                "ftueStep",      "turnEnded",      "matchEnded", "uiInteraction", "rewardReceived"}));
        EXPECT_EQ(run.FtueSteps(),
                  (std::vector<std::string>{"Basic Gameplay: 00 Welcome", "Basic Gameplay: 01 Collect Three Items",
                                            "Friend Intro: 00 Friend Intro", "Friend Intro: 01 Click On Play",
                                            "Combo: 00 Turn Timer", "Combo: 01 Combo",
                                            "Booster Unlocked: 00 Click On Play", "Booster Selection: 00 Click On Play",
                                            "Boosters: 00 Activate Booster", "Boosters: 01 Bonus Items"}));
        // Earned: the trophy road's first three tiers; the Lightning Storm of the won match is kept; no coins spent.
        EXPECT_EQ(run.Rewards(), (std::vector<std::string>{"trophyProgress coins 50", "trophyProgress lightningStorm 3",
                                                           "trophyProgress cool 1"}));
        const Json last = Stored(data.path());
        EXPECT_EQ(At(last, "/player/coins"), 300);
        EXPECT_EQ(At(last, "/boosters/boosters/lightningStorm/count"), 3);
        EXPECT_EQ(At(last, "/trophyProgress/currentTier"), 3);
    }
    for (const TestSupport::LogLine& line : log.lines()) EXPECT_LT(line.level, Engine::LogLevel::WARNING) << line.text;
    log.Clear();

    // The second start on the folder the first left: a returning player, straight to the main screen with
    // no lesson again.
    const Json before = Stored(data.path());
    {
        TestSupport::Game game(On(data.path()));
        TestSupport::MainRoad run([&] { game.Step(); });
        ASSERT_TRUE(run.Boot());
        ASSERT_TRUE(run.RunUntilScreen("main", 10.0));
        ASSERT_TRUE(run.RunUntil([&] { return !run.Busy(); }, 10.0));
        game.RunFor(2.0);
        EXPECT_EQ(run.screens, (std::vector<std::string>{"splash", "main"}));
        EXPECT_EQ(run.popups, (std::vector<std::string>{}));
        EXPECT_EQ(run.FtueSteps(), (std::vector<std::string>{}));
        EXPECT_FALSE(Corvane::TutorialButtonFilter::AnySequenceActive());
        const Json after = Stored(data.path());
        EXPECT_EQ(At(after, "/meta/sessions"), 2);
        EXPECT_EQ(after["tutorials"], before["tutorials"]);
        // Only the session's own record changed.
        std::map<std::string, std::string> changed = RoadChanges(before, after);
        EXPECT_EQ(changed["/meta/sessions"], "1 -> 2");
        changed.erase("/meta/sessions");
        changed.erase("/meta/previousSessionStart");
        changed.erase("/meta/previousSessionEnd");
        EXPECT_EQ(changed, (std::map<std::string, std::string>{}));
        EXPECT_EQ(run.Events(), (std::vector<std::string>{"playerStats"}));
    }
    for (const TestSupport::LogLine& line : log.lines()) EXPECT_LT(line.level, Engine::LogLevel::WARNING) << line.text;
}

}  // namespace
