// The local install attribution: the conversion answer comes on the frame loop after the start, as
// scripted; a link opens the game; the device id is made once per install.
#include "sdk/attribution/LocalInstallAttribution.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::LocalAnswer;
using Strings = std::vector<std::string>;

// Each callback as "name(text)@frames since the listener was made".
class Listener final : public Sdk::AttributionListener {
public:
    // Frames count from here, so a listener made in the same frame as Start() reads as frames
    // since the start.
    Listener() : m_start(Engine::Time::frameCount()) {}
    void OnConversionDataSuccess(const std::string& data) override { Note("conversion(" + data + ")"); }
    void OnConversionDataFail(const std::string& error) override { Note("conversionFailed(" + error + ")"); }
    void OnAppOpenAttribution(const std::string& data) override { Note("appOpen(" + data + ")"); }
    void OnAppOpenAttributionFailure(const std::string& error) override { Note("appOpenFailed(" + error + ")"); }
    Strings entries;

private:
    // The text keeps the callback's kind, its payload and its frame together, so one list
    // comparison covers all three and the order.
    void Note(const std::string& what) {
        entries.push_back(what + "@" + std::to_string(Engine::Time::frameCount() - m_start));
    }
    std::int64_t m_start;
};

TEST(LocalInstallAttribution, TheConversionAnswerComesAfterTheStartAsScripted) {
    struct Case {
        const char* name;
        bool scripted;
        LocalAnswer answer;
        Strings expected;
    };
    // A due time of 2 s is 2 / 0.125 = 16 frames, hence @16; answers without a delay come in the
    // next frame, @1. The unscripted case still answers, with a failure, while the one scripted as
    // never leaves the list empty.
    const std::vector<Case> cases = {
        {"unscripted", false, {}, {"conversionFailed(no attribution account is configured on this device)@1"}},
        {"data", true, LocalAnswer::Succeed(), {"conversion({\"af_status\":\"Organic\"})@1"}},
        {"failure with a reason", true, LocalAnswer::Fail("network error"), {"conversionFailed(network error)@1"}},
        {"after 2 s", true, LocalAnswer::Succeed(2.0), {"conversion({\"af_status\":\"Organic\"})@16"}},
        {"never", true, LocalAnswer::Never(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        Sdk::LocalInstallAttribution& attribution = Sdk::LocalInstallAttribution::Shared();
        // Skipped for the unscripted case, so that case sees the default answer rather than one
        // set here.
        if (c.scripted) attribution.ScriptConversionData(c.answer, R"({"af_status":"Organic"})");
        Listener listener;
        Sdk::InstallAttribution::Current().Init("dev-key", "", &listener);
        Sdk::InstallAttribution::Current().SetCustomerUserId("ab12-cd34-ef56");
        // Five frames would be enough for an undelayed answer, so an empty list shows that Init
        // alone asks for nothing.
        runtime.Step(5);
        EXPECT_TRUE(listener.entries.empty());  // nothing before the start
        // The second Init hands over a new listener, and the answer goes to that one. It is made
        // just before Start(), which keeps the five frames above out of its counts.
        Listener started;
        Sdk::InstallAttribution::Current().Init("dev-key", "", &started);
        Sdk::InstallAttribution::Current().Start();
        Sdk::InstallAttribution::Current().Start();  // once per run
        EXPECT_TRUE(started.entries.empty());
        // 40 frames are 5 s, well past the latest answer at 16, so a second answer caused by the
        // repeated Start() would show up as an extra entry.
        runtime.Step(40);
        EXPECT_EQ(started.entries, c.expected);
        // The user id was set before the second Init, so this also checks that initializing again
        // keeps it.
        EXPECT_EQ(attribution.customerUserId(), "ab12-cd34-ef56");
    }
}

TEST(LocalInstallAttribution, ALinkOpensTheGameOnlyOnceStartedAndEventsAreRecordedInOrder) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalInstallAttribution& attribution = Sdk::LocalInstallAttribution::Shared();
    // The conversion answer is silenced so that the listener's list holds link callbacks only.
    attribution.ScriptConversionData(LocalAnswer::Never());
    Listener listener;
    attribution.Init("dev-key", "", &listener);
    // Opened before the start, this link is dropped rather than held back: it has no entry in the
    // expected list, even after Start().
    attribution.OpenFromLink(R"({"link":"early"})");
    attribution.Start();
    attribution.OpenFromLink(R"({"link":"https://x.test/a"})");
    // Due after 1.0 / 0.125 = 8 frames, so its failure arrives at @8, behind the successful link
    // at @1; the ten steps below cover both.
    attribution.OpenFromLink("", LocalAnswer::Fail("unknown link", 1.0));
    runtime.Step(10);
    EXPECT_EQ(listener.entries,
              (Strings{R"(appOpen({"link":"https://x.test/a"})@1)", "appOpenFailed(unknown link)@8"}));

    // No frame runs between sending and checking: events are recorded inside the call.
    attribution.SendEvent("unity_turn_ended", {{"user_level", "3"}, {"match_turn", "2"}});
    attribution.SendEvent("flagis", {});
    ASSERT_EQ(attribution.events().size(), 2u);
    EXPECT_EQ(attribution.events()[0].name, "unity_turn_ended");
    EXPECT_EQ(attribution.events()[0].values, (Sdk::AttributionEventValues{{"user_level", "3"}, {"match_turn", "2"}}));
    EXPECT_EQ(attribution.events()[1].name, "flagis");
}

TEST(LocalInstallAttribution, TheDeviceIdIsMadeOncePerInstall) {
    // Outlives both runtimes below, so the second one finds what the first left in the folder.
    TestSupport::TempFolder install;
    std::string first;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        first = Sdk::InstallAttribution::Current().GetDeviceId();
        // The id must be 13 digits, a hyphen and 19 digits, with nothing before or after, as
        // regex_match has to match the whole text.
        EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d{13}-\d{19})"))) << first;
        EXPECT_EQ(Sdk::InstallAttribution::Current().GetDeviceId(), first);
    }
    {
        // The first runtime has ended with its scope, so an equal id has to come from the data
        // folder and not from state kept by the run.
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        EXPECT_EQ(Sdk::InstallAttribution::Current().GetDeviceId(), first);  // the same install
    }
    // Without the shared folder there is no stored id to find, so a new one is made.
    TestSupport::TestRuntime other(SdkTest::Frames());
    EXPECT_NE(Sdk::InstallAttribution::Current().GetDeviceId(), first);  // another install
}

}  // namespace
