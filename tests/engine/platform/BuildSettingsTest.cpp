// Build settings: the shipped file, the override order, and secrets kept out of the log.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SecretGuard.h"
#include "tests/support/TempFolder.h"

using Engine::BuildSettings;

namespace {

// Checks how a setting is looked up: a value set by a test wins over the environment, which wins
// over the JSON file. BuildSettings keeps its state in statics, so each fixture test points it at
// a file of its own or keeps the shipped one, and the state is reset afterwards. Several tests
// capture the log before the first Get, because that call reads the file. The last test stands
// apart and checks the SecretGuard helper itself.
class BuildSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { BuildSettings::Reset(); }

    // A failed ASSERT here returns from this helper only; the calling test runs on with whatever
    // file was in use before.
    void UseText(const std::string& text) {
        std::string path = folder.Path("build-settings.json");
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, text));
        BuildSettings::UseFile(path);
    }

    TestSupport::TempFolder folder;
};

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : m_name(std::move(name)) {
        setenv(m_name.c_str(), value.c_str(), 1);
    }
    // Runs at scope end even after a failed assertion, so the value does not reach later tests.
    ~ScopedEnv() { unsetenv(m_name.c_str()); }

private:
    std::string m_name;
};

}  // namespace

TEST_F(BuildSettingsTest, TheShippedFileContactsNoServerAndHasAUsableProfileKey) {
    // Guards the committed file: a real host or a switched-on loopback setting must never ship.
    ASSERT_FALSE(BuildSettings::Names().empty());
    for (const std::string& name : BuildSettings::Names()) {
        // The size test keeps size() - 4 from wrapping on short names. The match is
        // case-sensitive: "timeServiceHost" is checked, "hostName" is not.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, "Host") == 0) {
            EXPECT_EQ(BuildSettings::Get(name), "") << name;
        }
    }
    EXPECT_EQ(BuildSettings::Get("allowLoopbackHttp"), "false");
    EXPECT_EQ(BuildSettings::Get("profileKey").size(), 16u);
    // Get returns "" for a missing name too, so only Has notices an entry dropped from the file.
    EXPECT_TRUE(BuildSettings::Has("debugSalt"));
    EXPECT_TRUE(BuildSettings::Has("timeServiceHost"));
    EXPECT_TRUE(BuildSettings::Has("remoteConfigHost"));
}

TEST_F(BuildSettingsTest, TestOverrideBeatsEnvironmentBeatsFile) {
    UseText(R"({"serviceHost": "file.example", "other": "x"})");
    EXPECT_EQ(BuildSettings::Get("serviceHost"), "file.example");
    {
        ScopedEnv env("TESSAVALE_SERVICEHOST", "env.example");
        // The file was already read by the Get above, so this shows that the environment is
        // consulted after loading as well.
        EXPECT_EQ(BuildSettings::Get("serviceHost"), "env.example");
        BuildSettings::Set("serviceHost", "test.example");
        EXPECT_EQ(BuildSettings::Get("serviceHost"), "test.example");
        // Unset uncovers the next layer, here the environment, and does not blank the setting.
        BuildSettings::Unset("serviceHost");
        EXPECT_EQ(BuildSettings::Get("serviceHost"), "env.example");
    }
    EXPECT_EQ(BuildSettings::Get("serviceHost"), "file.example");
    EXPECT_EQ(BuildSettings::Get("missing"), "");
    EXPECT_FALSE(BuildSettings::Has("missing"));
    ScopedEnv onlyEnv("TESSAVALE_ONLYINENV", "");
    EXPECT_TRUE(BuildSettings::Has("onlyInEnv"));  // set but empty still overrides
}

TEST_F(BuildSettingsTest, EnvironmentNamesAreUpperCaseWithUnderscores) {
    EXPECT_EQ(BuildSettings::EnvironmentName("profileKey"), "TESSAVALE_PROFILEKEY");
    // Dots and dashes become underscores, but a capital inside a name adds none: "profileKey"
    // gives PROFILEKEY.
    EXPECT_EQ(BuildSettings::EnvironmentName("ads.app-key"), "TESSAVALE_ADS_APP_KEY");
}

TEST_F(BuildSettingsTest, GetBoolReadsOnlyTrue) {
    UseText(R"({"a": "true", "b": "TRUE", "c": "1", "d": "yes", "e": "false", "f": " true"})");
    EXPECT_TRUE(BuildSettings::GetBool("a"));
    EXPECT_TRUE(BuildSettings::GetBool("b"));
    // " true" fails because blanks are not trimmed.
    for (const char* name : {"c", "d", "e", "f", "missing"}) EXPECT_FALSE(BuildSettings::GetBool(name)) << name;
}

TEST_F(BuildSettingsTest, SecretsAreRecognisedByTheirNames) {
    for (const char* name :
         {"profileKey", "debugSalt", "countryServiceToken", "adsAppSecret", "zipPassword", "apiKEY"}) {
        EXPECT_TRUE(BuildSettings::IsSecret(name)) << name;
    }
    // The telling word must end the name: "keyboardLayout" and "tokenCount" only start with one.
    for (const char* name : {"timeServiceHost", "allowLoopbackHttp", "keyboardLayout", "tokenCount"}) {
        EXPECT_FALSE(BuildSettings::IsSecret(name)) << name;
    }
}

TEST_F(BuildSettingsTest, BadEntriesAreSkippedAndNamedWithoutTheirValues) {
    UseText(R"({"serviceToken": "tok-1234567890", "badKey": ["tok-abcdefghij"], "host": "h"})");
    TestSupport::SecretGuard guard(false);
    guard.Register("tok-1234567890");
    guard.Register("tok-abcdefghij");
    TestSupport::LogCapture log;  // the file is read on the first Get below
    EXPECT_EQ(BuildSettings::Get("badKey"), "");
    EXPECT_EQ(BuildSettings::Get("host"), "h");
    EXPECT_TRUE(log.Contains("'badKey'", Engine::LogLevel::WARNING));
    // Hiding a secret concerns the log only; the caller still gets the real value.
    EXPECT_EQ(BuildSettings::Get("serviceToken"), "tok-1234567890");
    EXPECT_EQ(guard.leaks(), 0);
}

TEST_F(BuildSettingsTest, AnUnreadableFileLeavesEverySettingEmpty) {
    // One broken text and two valid JSON texts whose top level is not an object. Each pass reuses
    // the same path, so UseFile must drop what was loaded before for the warning to appear again.
    for (const char* text : {"{ not json", "[\"a\"]", "\"text\""}) {
        UseText(text);
        TestSupport::LogCapture log;
        EXPECT_EQ(BuildSettings::Get("profileKey"), "") << text;
        EXPECT_TRUE(log.Contains("BuildSettings", Engine::LogLevel::WARNING)) << text;
    }
    BuildSettings::UseFile(folder.Path("missing.json"));
    TestSupport::LogCapture log;
    EXPECT_EQ(BuildSettings::Get("profileKey"), "");
    EXPECT_TRUE(log.Contains("cannot read", Engine::LogLevel::WARNING));
}

TEST(SecretGuard, FailsATestWhoseLogShowsASecret) {
    testing::TestPartResultArray failures;
    {
        // Declared before the guard and so destroyed after it, which lets it catch a failure
        // raised as late as the guard's destructor.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        TestSupport::SecretGuard guard(false);
        guard.Register("hunter2-secret");
        TestSupport::LogCapture quiet;
        Engine::Log::Warning("login with hunter2-secret failed");
        Engine::Log::Warning("nothing to see");
        EXPECT_EQ(guard.leaks(), 1);
    }
    // A failed EXPECT_EQ in the block above would land in this array as well, so the message is
    // checked along with the count.
    ASSERT_EQ(failures.size(), 1);
    std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("<secret>"), std::string::npos);
    EXPECT_EQ(message.find("hunter2-secret"), std::string::npos);  // the report itself does not leak it
}
