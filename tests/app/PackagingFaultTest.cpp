// A build with a configuration file missing or broken still boots to its first screen on the code's own
// defaults, with one error line that names the file, in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/ResourceFiles.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/navigation/ScreenManager.h"

namespace {

struct PackagingFault {
    const char* name;
    const char* file;  // under JSON/Config
    const char* text;  // null: the file is missing
};

TEST(PackagingFaults, AMissingOrBrokenConfigurationFileBootsToTheFirstScreenWithOneError) {
    const PackagingFault faults[] = {
        {"no base configuration", "BaseConfig.json", nullptr},
        {"an empty base configuration", "BaseConfig.json", ""},
        {"a malformed base configuration", "BaseConfig.json", "{\"game\": {\"level\": "},
        {"no platform configuration", "AndroidConfig.json", nullptr},
        {"a malformed platform configuration", "AndroidConfig.json", "[1, 2"},
    };
    const std::string shipped = Engine::ResourceFiles::folder();
    for (const PackagingFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TestSupport::TempFolder resources;
        std::filesystem::copy(shipped, resources.path(), std::filesystem::copy_options::recursive);
        const std::string path = resources.Path(std::string("JSON/Config/") + fault.file);
        if (fault.text)
            std::ofstream(path, std::ios::trunc) << fault.text;
        else
            std::filesystem::remove(path);

        Engine::RuntimeOptions options = TestSupport::GameOptions();
        options.resourcesFolder = resources.path();
        TestSupport::Game game(options);
        {
            TestSupport::LogCapture log;
            ASSERT_TRUE(game.BootTo());
            EXPECT_EQ(game.CurrentScreen(), "splash");
            EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1);
            EXPECT_TRUE(log.Contains(fault.file, Engine::LogLevel::ERROR));
        }
        game.End();
    }
}

}  // namespace
