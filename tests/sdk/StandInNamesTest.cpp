// The game talks to the SDK interfaces only: outside sdk/, app/ and tests/ no source names a local
// stand-in, so installing a host's SDK changes every caller at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(StandInNames, NoGameCodeNamesALocalStandIn) {
    const std::filesystem::path root = std::filesystem::path(TESSAVALE_TEST_RESOURCES).parent_path().parent_path();
    ASSERT_TRUE(std::filesystem::exists(root / "sdk")) << root;
    const std::regex standIn(R"((Sdk::Local[A-Z]\w*)|("sdk/\w+/Local\w*\.h"))");
    const std::vector<std::string> allowed = {"sdk", "app", "tests", ".git"};
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const auto& top : std::filesystem::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with("build") || name.starts_with(".") ||
            std::find(allowed.begin(), allowed.end(), name) != allowed.end())
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top.path())) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++scanned;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string source = text.str();
            std::smatch match;
            if (std::regex_search(source, match, standIn))
                offenders.push_back(std::filesystem::relative(entry.path(), root).string() + ": " + match.str());
        }
    }
    EXPECT_GT(scanned, 100);  // the game's folders were there to be read
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}

}  // namespace
