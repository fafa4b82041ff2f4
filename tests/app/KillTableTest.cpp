// The game killed (SIGKILL) at points of the player's road where it writes the profile or pays out:
// every restart loads the profile from before or after the interrupted step, never a default or a damaged
// one, and no coin or booster is paid twice (a purchase the store hands over again is paid once).
//
// Each row runs the real game in a child process (tests/children/RoadChild.cpp) three times over copies of
// one prepared data folder: the step killed at its point and then a restart; the step done and then a
// restart ("after"); and a plain restart alone ("before"). A new player's first won match is then killed
// before each of its saves from the result on: no restart may leave the player past the first lesson's
// level with the main screen shut.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SavedProfile.h"
#include "tests/support/TempFolder.h"

namespace {

using Corvane::Json;
using TestSupport::ChildProcess;
using TestSupport::ReadSavedProfileIn;
using TestSupport::SavedListHas;
using TestSupport::TempFolder;

constexpr int KILLED = 128 + 9;

int Child(const std::string& data, const std::vector<std::string>& args, std::string* err = nullptr,
          std::string* out = nullptr) {
    std::vector<std::string> words{data};
    words.insert(words.end(), args.begin(), args.end());
    std::string ignored;
    return ChildProcess::Run(ROAD_CHILD_EXECUTABLE, words, {}, out ? out : &ignored, err);
}

// What a step may change and a restart must bring back exactly: the player's record, stock, purchases,
// collections and progress; with `sessions`, the session count too (the steps that are starts).
Json Facts(const Json& profile, bool sessions) {
    Json facts = Json::object();
    for (const char* section :
         {"player", "boosters", "purchases", "avatars", "emotes", "trophyProgress", "progressGates", "tutorials"})
        facts[section] = profile.contains(section) ? profile[section] : Json();
    // The computer opponent's tuning, not the player's: each match's load draws who starts it, and the
    // opponent's stored difficulty is set as a match starts and moved 2.5 s after its result, with a save of
    // its own.
    if (facts["player"].contains("stats")) facts["player"]["stats"].erase("consecutiveOpponentStarted");
    facts["player"].erase("difficulty");
    // A purchase is the same purchase whatever transaction the store gave it.
    if (facts["purchases"].contains("history"))
        for (Json& purchase : facts["purchases"]["history"]) purchase.erase("transactionId");
    if (sessions) facts["sessions"] = profile["meta"]["sessions"];
    return facts;
}

bool MovedAside(const std::string& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().starts_with("profile.dat.bad")) return true;
    return false;
}

void Copy(const std::string& from, const std::string& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    std::filesystem::remove(to + "/instance.lock");
}

enum class Outcome { BEFORE, AFTER };

struct Row {
    const char* name;  // the test's name
    const char* point;
    const char* prepare;            // the step that prepares the folder: "settle" (a settled player), "fresh"
                                    // (a new player who accepted consent and terms) or "" (an empty folder)
    std::vector<std::string> step;  // the interrupted step
    std::vector<std::string> kill;  // where it dies
    Outcome outcome;                // the restart's profile
    bool sessions = false;          // the step is a start: its session counts
    bool cloud = false;             // the cloud holds a backup of a level-9 profile with 4321 coins
};

const Row ROWS[] = {
    {"NewPlayersFirstSave",
     "a new player's first save, before its rename",
     "",
     {"boot"},
     {"--kill", "rename:1"},
     Outcome::BEFORE,
     true},
    {"SessionSaveUnsynced",
     "a returning start's session save, written but not synced",
     "settle",
     {"boot"},
     {"--kill", "sync:1"},
     Outcome::BEFORE,
     true},
    {"SessionSaveRenamed",
     "a returning start's session save, renamed before the folder sync",
     "settle",
     {"boot"},
     {"--kill", "folder:1"},
     Outcome::AFTER,
     true},
    {"MidMatch", "twenty seconds into a match", "settle", {"match"}, {"--kill-in-match", "20"}, Outcome::BEFORE},
    {"LostMatchResultWriting",
     "a lost match's result save, as it writes",
     "settle",
     {"match"},
     {"--arm", "results", "--kill", "write:1"},
     Outcome::BEFORE},
    {"LostMatchResultRenamed",
     "a lost match's result save, renamed before the folder sync",
     "settle",
     {"match"},
     {"--arm", "results", "--kill", "folder:1"},
     Outcome::AFTER},
    // The first lesson is kept with the result: the restart finds it complete and the main screen open.
    {"FirstWinClosingSecond",
     "a new player's first won match, a second before its end",
     "fresh",
     {"match", "--win"},
     {"--kill-in-outro", "1"},
     Outcome::AFTER},
    {"WonMatchClosingSecond",
     "a won match's closing second, before its last save",
     "settle",
     {"match", "--win"},
     {"--kill-in-outro", "1"},
     Outcome::AFTER},
    // The store hands an unconfirmed purchase over again at the next start: paid once either way.
    {"PurchasePayoutSave",
     "a purchase's payout save, before its rename",
     "settle",
     {"purchase"},
     {"--kill", "rename:1"},
     Outcome::AFTER},
    {"PurchaseSavedUnconfirmed",
     "a purchase saved but not yet confirmed to the store",
     "settle",
     {"purchase"},
     {"--kill", "folder:1"},
     Outcome::AFTER},
    {"RewardClaimSave",
     "a reward claim's save, before its rename",
     "settle",
     {"claim"},
     {"--kill", "rename:1"},
     Outcome::BEFORE},
    {"RewardClaimRenamed",
     "a reward claim's save, renamed before the folder sync",
     "settle",
     {"claim"},
     {"--kill", "folder:1"},
     Outcome::AFTER},
    // A young profile takes the higher cloud copy again at the restart.
    {"CloudRestoreSave",
     "a cloud-backup restore's save, before its rename",
     "settle",
     {"boot"},
     {"--arm", "login", "--kill", "rename:1"},
     Outcome::AFTER,
     false,
     true},
    {"CloudRestoreWriting",
     "a cloud-backup restore's save, as it writes",
     "settle",
     {"boot"},
     {"--arm", "login", "--kill", "write:1"},
     Outcome::AFTER,
     false,
     true},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.point;
}

class KillTable : public ::testing::TestWithParam<Row> {};

TEST_P(KillTable, TheRestartLoadsTheProfileFromBeforeOrAfterTheKilledStep) {
    const Row& row = GetParam();
    SCOPED_TRACE(row.point);
    TempFolder root;
    std::vector<std::string> step = row.step;
    // A restart repeats the step's services (the cloud folder) but never its action.
    std::vector<std::string> restart{"boot"};
    if (row.cloud) {
        const std::string cloud = root.Path("cloud"), backedUp = root.Path("backedUp");
        std::filesystem::create_directories(backedUp);
        ASSERT_EQ(Child(backedUp, {"settle"}), 0);
        ASSERT_EQ(Child(backedUp, {"backup", "--cloud", cloud}), 0);
        step.insert(step.end(), {"--cloud", cloud});
        restart.insert(restart.end(), {"--cloud", cloud});
    }
    const std::string prepared = root.Path("prepared");
    std::filesystem::create_directories(prepared);
    if (*row.prepare) {
        ASSERT_EQ(Child(prepared, {row.prepare}), 0);
    }

    const std::string before = root.Path("before"), after = root.Path("after"), killed = root.Path("killed");
    Copy(prepared, before);
    Copy(prepared, after);
    Copy(prepared, killed);
    ASSERT_EQ(Child(before, {"boot"}), 0);
    ASSERT_EQ(Child(after, step), 0);
    ASSERT_EQ(Child(after, restart), 0);
    std::vector<std::string> kill = step;
    kill.insert(kill.end(), row.kill.begin(), row.kill.end());
    std::string err;
    ASSERT_EQ(Child(killed, kill, &err), KILLED) << "the step ran past its kill point: " << err;
    ASSERT_EQ(Child(killed, restart), 0);

    const std::optional<Json> restarted = ReadSavedProfileIn(killed), expectedBefore = ReadSavedProfileIn(before),
                              expectedAfter = ReadSavedProfileIn(after);
    ASSERT_TRUE(restarted) << "the restart left no readable profile";
    ASSERT_TRUE(expectedBefore && expectedAfter);
    EXPECT_FALSE(MovedAside(killed)) << "the restart found a damaged profile";
    const Json want = Facts(row.outcome == Outcome::BEFORE ? *expectedBefore : *expectedAfter, row.sessions);
    EXPECT_EQ(Facts(*restarted, row.sessions), want);
    // Not a default profile in disguise: the one the prepared folder made.
    if (const std::optional<Json> made = ReadSavedProfileIn(prepared)) {
        EXPECT_EQ((*restarted)["meta"]["createdTimestamp"], (*made)["meta"]["createdTimestamp"]);
    }
    // The step changed what the row looks at (otherwise before and after could not be told apart).
    EXPECT_NE(Facts(*expectedBefore, row.sessions), Facts(*expectedAfter, row.sessions));
}

INSTANTIATE_TEST_SUITE_P(Points, KillTable, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The first match's result raises a won player's level at once and its end comes 2.5 s later. Killed before
// any save from the result on, the restart leads to the main screen with the lesson complete, or, at level
// 0, into a match that runs the lesson again; never into a match without it, from which a player past the
// lesson's level could never reach the main screen.
TEST(FirstWinKills, EveryRestartReachesTheMainScreenOrTheFirstLessonAgain) {
    TempFolder root;
    const std::string prepared = root.Path("prepared");
    std::filesystem::create_directories(prepared);
    ASSERT_EQ(Child(prepared, {"fresh"}), 0);
    bool before = false, after = false;
    for (int save = 1;; ++save) {
        ASSERT_LE(save, 40) << "the match went on saving";
        SCOPED_TRACE("killed before save " + std::to_string(save) + " from the result on");
        const std::string killed = root.Path("killed" + std::to_string(save));
        Copy(prepared, killed);
        std::string err, next;
        const int code =
            Child(killed, {"match", "--win", "--arm", "win", "--kill", "open:" + std::to_string(save)}, &err);
        if (code == 0) break;  // the match and its end had fewer saves
        ASSERT_EQ(code, KILLED) << err;
        ASSERT_EQ(Child(killed, {"next"}, nullptr, &next), 0);
        next = next.substr(0, next.find('\n'));  // what the restart led to
        const std::optional<Json> restarted = ReadSavedProfileIn(killed);
        ASSERT_TRUE(restarted);
        EXPECT_FALSE(MovedAside(killed));
        const bool complete = SavedListHas(*restarted, "tutorials", "completed", "basicGameplay");
        const bool mainOpen = SavedListHas(*restarted, "progressGates", "open", "mainScreen");
        if (complete) {
            after = true;
            EXPECT_TRUE(mainOpen);
            EXPECT_TRUE(SavedListHas(*restarted, "progressGates", "open", "roundFeedback"));
            EXPECT_TRUE(SavedListHas(*restarted, "progressGates", "open", "turnFeedback"));
            EXPECT_EQ(next, "next: main");
        } else {
            before = true;
            EXPECT_EQ((*restarted)["player"]["level"], 0);
            EXPECT_EQ(next, mainOpen ? "next: main" : "next: lesson");
        }
        std::filesystem::remove_all(killed);
    }
    // The kills spanned the result: from before it to the lesson kept.
    EXPECT_TRUE(before);
    EXPECT_TRUE(after);
}

}  // namespace
