// Resources by path without extension, and paths from data kept inside the resources folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/ResourceFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Engine::ResourceFiles;

namespace {

// Each test gets a temporary folder with a small `resources` tree and one file next to it, and
// ResourceFiles is pointed at the tree through a static setting that TearDown resets. The tests
// then ask LoadText and Exists about the same paths and expect them to agree. The file outside is
// real, so a path that climbed out of the tree would find content and fail the test.
class ResourceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put("outside.json", "secret outside the resources");
        Put("resources/JSON/Config/BaseConfig.json", "{\"base\": true}");
        Put("resources/JSON/Texts/readme.txt", "plain text");
        Put("resources/JSON/Both.json", "json wins");
        Put("resources/JSON/Both.txt", "txt loses");
        Put("resources/Data/raw.bytes", "exact name");
        Put("resources/Textures/Items/Apple.png", "picture bytes");
        Put("resources/Notes/a..b.txt", "dots inside a name are fine");
        ResourceFiles::SetFolder(folder.Path("resources"));
    }
    void TearDown() override { ResourceFiles::Reset(); }

    // Creates the folders up to the last slash, then the file. An ASSERT in a helper returns only
    // from the helper, so SetUp goes on after a failure here.
    void Put(const std::string& name, const std::string& text) {
        std::string path = folder.Path(name);
        ASSERT_TRUE(Engine::FileSystem::CreateDirectories(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, text));
    }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(ResourceFilesTest, LoadsByPathWithoutExtension) {
    // A full name is found as it stands, and without an extension .json is taken before .txt. The
    // two dots in "a..b" are part of a name and not a step to the parent.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"JSON/Config/BaseConfig", "{\"base\": true}"},
        {"JSON/Texts/readme", "plain text"},
        {"JSON/Both", "json wins"},
        {"Data/raw.bytes", "exact name"},
        {"JSON/Config/BaseConfig.json", "{\"base\": true}"},
        {"Notes/a..b", "dots inside a name are fine"},
        {"Textures/Items/Apple", "picture bytes"},  // pictures are named without their extension too
    };
    for (auto& [path, text] : table) {
        auto loaded = ResourceFiles::LoadText(path);
        ASSERT_TRUE(loaded.has_value()) << path;
        EXPECT_EQ(*loaded, text) << path;
        EXPECT_TRUE(ResourceFiles::Exists(path)) << path;
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(ResourceFiles::LoadText("JSON/Missing").has_value());
    EXPECT_FALSE(ResourceFiles::LoadText("JSON").has_value());  // a folder is not a resource
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);         // missing is normal, not unsafe
}

TEST_F(ResourceFilesTest, RefusesPathsThatCouldLeaveTheFolder) {
    // Parent steps are refused, not resolved: "JSON/.." would stay inside the folder and is still
    // turned down. The last entry needs its length of 27 (22 characters, a zero byte, 4 more),
    // since a plain literal would end at the zero byte and name an existing resource.
    const std::vector<std::string> refused = {
        "",
        "../outside",
        "..",
        "JSON/../../outside",
        "JSON/..",
        "/etc/passwd",
        folder.Path("outside"),  // absolute, even though it exists
        "JSON\\Config\\BaseConfig",
        "..\\outside",
        std::string("JSON/Config/BaseConfig\0.png", 27),
    };
    for (const std::string& path : refused) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(ResourceFiles::LoadText(path).has_value()) << path;
        EXPECT_FALSE(ResourceFiles::Exists(path)) << path;
        // The warning separates a refused path from a missing one, which stays silent.
        EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::WARNING)) << path;
    }
}
