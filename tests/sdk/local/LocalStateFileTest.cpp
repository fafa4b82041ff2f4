// A stand-in's state file: whatever is on disk, reading it gives a state (empty with a warning when the
// file is damaged or too large), and a write that fails leaves the old state readable.
#include "sdk/local/LocalStateFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(LocalStateFile, ADamagedOrOversizedFileGivesAnEmptyStateAndAWarning) {
    struct Case {
        const char* name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"owned\": [tru"},
        {"not an object", "[1, 2, 3]"},
        {"over 1 MiB", "{\"pad\": \"" + std::string(Sdk::LocalStateFile::MAX_BYTES, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        const Sdk::LocalStateFile file("Stand-in.json");
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(file.path(), c.content));
        TestSupport::LogCapture log;
        EXPECT_EQ(file.Read(), Json::object());
        EXPECT_TRUE(log.Contains("Stand-in.json", Engine::LogLevel::WARNING));
    }
}

TEST(LocalStateFile, AWriteThatFailsAtTheRenameLeavesTheOldStateReadable) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    const Sdk::LocalStateFile file("Stand-in.json");
    EXPECT_EQ(file.Read(), Json::object());  // a first start has no file and no warning
    ASSERT_TRUE(file.Write({{"deviceId", "1-2"}}));

    Engine::FileSystem::SetFaultInjector(
        [](Engine::FileSystem::Op op, const std::string&) { return op == Engine::FileSystem::Op::RENAME; });
    TestSupport::LogCapture log;
    EXPECT_FALSE(file.Write({{"deviceId", "3-4"}}));
    Engine::FileSystem::SetFaultInjector({});
    EXPECT_TRUE(log.Contains("could not be written", Engine::LogLevel::WARNING));
    EXPECT_EQ(file.Read(), (Json{{"deviceId", "1-2"}}));
}

}  // namespace
