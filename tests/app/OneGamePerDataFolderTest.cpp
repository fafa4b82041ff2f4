// One game per data folder, across processes: a second tessavale on a folder in use is refused in one line
// and touches nothing, and several started together never lose or replace the profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "profile/Profile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SavedProfile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Profile;

// Every entry of the folder with its content ("" for a folder), to show that nothing changed.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string text;
        if (entry.is_regular_file()) Engine::FileSystem::ReadText(entry.path().string(), text);
        entries[entry.path().filename().string()] = text;
    }
    return entries;
}

int Sessions(const std::string& folder) {
    const std::optional<Corvane::Json> document = TestSupport::ReadSavedProfileIn(folder);
    return document ? Corvane::JsonView(*document)["meta"]["sessions"].AsInt() : -1;
}

std::map<std::string, std::string> In(const std::string& folder) {
    return {{"TESSAVALE_DATA", folder}};
}

const std::string REFUSED = "is in use by another process";

TEST(OneGamePerDataFolder, ASecondGameOnAFolderInUseIsRefusedAndTouchesNothing) {
    TestSupport::TempFolder data;
    ASSERT_EQ(TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, {}, In(data.path()), nullptr, nullptr), 0);
    ASSERT_EQ(Sessions(data.path()), 1);

    {
        // This process is the first game: its runtime holds the folder, and its profile is loaded.
        Engine::RuntimeOptions options;
        options.dataFolder = data.path();
        TestSupport::TestRuntime first(options);
        ASSERT_TRUE(Corvane::Config::instance().Load());
        ASSERT_TRUE(Profile::instance().Load());
        Profile::instance().player().SetCoins(4321);
        ASSERT_TRUE(Profile::instance().Save());
        const auto before = Snapshot(data.path());

        std::string out, err;
        EXPECT_EQ(TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, {}, In(data.path()), &out, &err), 1);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "tessavale: the data folder " + data.path() + " " + REFUSED +
                           "; only one game runs on a data folder at a time\n");
        EXPECT_EQ(Snapshot(data.path()), before) << "the second game read and wrote nothing";
        first.End();
    }
    // The first game's profile is whole, and once it has ended the next game takes the folder.
    const std::optional<Corvane::Json> stored = TestSupport::ReadSavedProfileIn(data.path());
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["player"]["coins"], 4321);
    EXPECT_EQ(TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, {}, In(data.path()), nullptr, nullptr), 0);
    EXPECT_EQ(Sessions(data.path()), 2);
}

// Three games started at once, round after round (TESSAVALE_STRESS_ROUNDS, default 10): each one either
// plays its session or is refused; the profile is never lost, replaced or moved aside, and its session
// count grows by exactly the games that played.
TEST(OneGamePerDataFolder, GamesStartedTogetherNeverLoseTheProfile) {
    int rounds = 10;
    if (const char* env = std::getenv("TESSAVALE_STRESS_ROUNDS")) rounds = std::max(1, std::atoi(env));
    TestSupport::TempFolder data;
    ASSERT_EQ(TestSupport::ChildProcess::Run(TESSAVALE_EXECUTABLE, {}, In(data.path()), nullptr, nullptr), 0);
    const std::optional<Corvane::Json> first = TestSupport::ReadSavedProfileIn(data.path());
    ASSERT_TRUE(first);
    const std::string created = (*first)["meta"]["createdTimestamp"].get<std::string>();

    int expected = 1, played = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<TestSupport::ChildProcess>> games;
        for (int i = 0; i < 3; ++i)
            games.push_back(std::make_unique<TestSupport::ChildProcess>(TESSAVALE_EXECUTABLE,
                                                                        std::vector<std::string>{}, In(data.path())));
        for (auto& game : games) {
            const int code = game->Wait();
            if (code == 0) {
                ++expected;
                ++played;
            } else {
                ++refused;
                ASSERT_EQ(code, 1) << "round " << round << ": " << game->err();
                ASSERT_NE(game->err().find(REFUSED), std::string::npos) << "round " << round << ": " << game->err();
            }
        }
        const std::optional<Corvane::Json> stored = TestSupport::ReadSavedProfileIn(data.path());
        ASSERT_TRUE(stored) << "round " << round;
        ASSERT_EQ((*stored)["meta"]["sessions"], expected) << "round " << round;
        ASSERT_EQ((*stored)["meta"]["createdTimestamp"], created) << "round " << round << ": the profile was replaced";
        for (const auto& [name, content] : Snapshot(data.path()))
            // LocalNotifications.json: the desktop stand-in of the system's notification store.
            ASSERT_TRUE(name == "profile.dat" || name == "device-id" || name == "instance.lock" ||
                        name == "preferences.json" || name == "LocalNotifications.json")
                << "round " << round << " left " << name;
    }
    std::printf("%d rounds of three: %d sessions played, %d refused, profile intact\n", rounds, played, refused);
}

}  // namespace
