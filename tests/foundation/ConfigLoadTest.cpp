// Loading the configuration resources: flattening, comments, the platform file over the base one, and
// what a failed or repeated load leaves.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/ResourceFiles.h"
#include "foundation/Config.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Config;
using Corvane::Json;

// Points the resource loader at a temporary folder, so each test writes the very files that Load
// reads, and counts both Config events to show which calls raise them.
class ConfigLoadTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::ResourceFiles::SetFolder(resources.path());
        loadedSubscription = Config::OnLoaded.Subscribe(nullptr, [this] { ++loadedRaised; });
        changedSubscription = Config::OnEntryChanged.Subscribe(nullptr, [this](const std::string&) { ++changes; });
    }
    void TearDown() override {
        // The events are static members of Config and outlive the fixture, while the callbacks
        // capture this; both subscriptions must end before the fixture is destroyed.
        loadedSubscription.Reset();
        changedSubscription.Reset();
        RuntimeTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path full = resources.Path(path);
        std::filesystem::create_directories(full.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // following Load. An existing file is replaced.
        std::ofstream(full) << text;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        // The expected lists in the tests are sorted, so they rely on rawEntries iterating in key
        // order.
        for (const auto& [key, value] : Config::instance().rawEntries()) keys.push_back(key);
        return keys;
    }
    Config& config() { return Config::instance(); }

    TestSupport::TempFolder resources;
    int loadedRaised = 0;
    int changes = 0;
    Engine::Subscription loadedSubscription;
    Engine::Subscription changedSubscription;
};

TEST_F(ConfigLoadTest, FlattensNestedObjectsSkipsCommentsAndLetsThePlatformFileOverride) {
    // Comment keys, the empty key, nulls and empty objects leave no entry at any depth; what
    // remains is joined with dots, so "e" inside "deep" inside "a" becomes a.deep.e. "x.y" and
    // "p.q" are each written in both forms, in opposite orders, to show that position decides and
    // not the form.
    Write("JSON/Config/BaseConfig.json", R"({
        "#": "comment", "//note": "comment", "": 1, "gone": null, "empty": {},
        "a": {"b": 1, "#c": 2, "//d": 3, "deep": {"e": "x", "nothing": null}},
        "list": [{"#": "kept"}, null],
        "x.y": 1, "x": {"y": 2},
        "p": {"q": 1}, "p.q": 2,
        "shared": "base", "baseOnly": true
    })");
    // Overriding works per flattened key: a.deep.e is replaced while its neighbour a.b stays,
    // although both files hold an object "a".
    Write("JSON/Config/AndroidConfig.json", R"({"shared": "android", "a": {"deep": {"e": "y"}}, "platformOnly": 5})");

    EXPECT_TRUE(config().Load());
    EXPECT_TRUE(config().loaded());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a.b", "a.deep.e", "baseOnly", "list", "p.q", "platformOnly", "shared",
                                                "x.y"}));
    EXPECT_EQ(config().rawEntries().at("x.y"), Json(2));  // the later one in document order wins
    EXPECT_EQ(config().rawEntries().at("p.q"), Json(2));
    EXPECT_EQ(config().rawEntries().at("list"), Json::parse(R"([{"#": "kept"}, null])"));  // arrays stay whole
    EXPECT_EQ(config().GetValue<std::string>("shared"), "android");
    EXPECT_EQ(config().GetValue<std::string>("a.deep.e"), "y");
    EXPECT_EQ(loadedRaised, 1);
    EXPECT_EQ(changes, 0);  // loading raises no entry changes
}

TEST_F(ConfigLoadTest, AMissingOrBrokenFileIsOneErrorNamingItAndTheStoreStillCountsAsLoaded) {
    const struct {
        const char* what;
        const char* base;      // null: no file
        const char* platform;  // null: no file
        std::vector<std::string> keys;
        const char* named;
    } cases[] = {
        {"no base file: the platform file is not read", nullptr, R"({"p": 1})", {}, "BaseConfig.json"},
        {"an empty base file", "", R"({"p": 1})", {}, "BaseConfig.json"},
        {"a base file that is not JSON", "{oops", R"({"p": 1})", {}, "BaseConfig.json"},
        {"no platform file: the base entries stay", R"({"b": 1})", nullptr, {"b"}, "AndroidConfig.json"},
        {"a platform file that is not JSON", R"({"b": 1})", "[1,", {"b"}, "AndroidConfig.json"},
    };
    for (const auto& c : cases) {
        // Removes the files of the previous case; otherwise a case with a null file would still
        // find the old one.
        std::filesystem::remove_all(resources.Path("JSON"));
        if (c.base) Write("JSON/Config/BaseConfig.json", c.base);
        if (c.platform) Write("JSON/Config/AndroidConfig.json", c.platform);
        // Created anew for each case, so the count below covers one Load only.
        TestSupport::LogCapture log;
        // Not appending matters here: entries of an earlier case would otherwise stay and spoil
        // the key comparison.
        EXPECT_FALSE(config().Load(false)) << c.what;
        EXPECT_TRUE(config().loaded()) << c.what;  // the profile may be made: every read has a default
        EXPECT_EQ(Keys(), c.keys) << c.what;
        // Exactly one error also shows that a failed base file ends the load, since the platform
        // file is not reported as well.
        EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1) << c.what;
        EXPECT_TRUE(log.Contains(c.named, Engine::LogLevel::ERROR)) << c.what;
        EXPECT_EQ(config().GetValue<std::int32_t>("b", 7), c.keys.empty() ? 7 : 1) << c.what;
    }
    // OnLoaded is raised only by a load that returns true, although loaded() was true after each
    // failure. Code waiting for the event hears nothing in that case.
    EXPECT_EQ(loadedRaised, 0);
}

// Unlike a parse error, a valid root of the wrong kind does not stop the load: the platform file
// is still read and Load returns true.
TEST_F(ConfigLoadTest, ARootThatIsNoObjectAddsNothingAndCountsAsReadWithAnError) {
    Write("JSON/Config/BaseConfig.json", "[1, 2]");
    Write("JSON/Config/AndroidConfig.json", R"({"p": 1})");
    TestSupport::LogCapture log;
    EXPECT_TRUE(config().Load());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"p"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains("BaseConfig.json", Engine::LogLevel::ERROR));
}

TEST_F(ConfigLoadTest, ASecondLoadRestoresTheFilesKeepsAddedEntriesAndDropsOverrides) {
    Write("JSON/Config/BaseConfig.json", R"({"turn": 20, "rounds": 3})");
    // An empty object is enough, but the file must exist, or Load would return false.
    Write("JSON/Config/AndroidConfig.json", "{}");
    ASSERT_TRUE(config().Load());
    config().SetRawEntry("turn", Json(99));
    config().SetRawEntry("debug.extra", Json("kept"));
    // Comes after the SetRawEntry calls because those drop typed overrides of all keys; set
    // earlier, this 7 would be gone before Load could be shown to drop it.
    config().SetValue<std::int32_t>("rounds", 7);
    ASSERT_TRUE(config().Set("turn", std::int64_t{50}));

    EXPECT_TRUE(config().Load());
    EXPECT_EQ(loadedRaised, 2);
    // "turn" went from 20 to 99 to 50, and the reload writes the file's 20 over the raw entry;
    // "debug.extra" is in no file, so nothing replaces it.
    EXPECT_EQ(config().GetValue<std::int32_t>("turn"), 20);
    EXPECT_EQ(config().GetValue<std::int32_t>("rounds"), 3);
    EXPECT_EQ(config().GetValue<std::string>("debug.extra"), "kept");

    EXPECT_TRUE(config().Load(false));  // not appending: only the files' entries
    EXPECT_FALSE(config().ContainsKey("debug.extra"));
}

}  // namespace
