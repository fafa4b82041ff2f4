// The local mobile analytics: the dependency check answers as scripted on the frame loop, or is held and
// completed by the test from a worker thread, as the real SDK may complete it.
#include "sdk/mobileanalytics/LocalMobileAnalytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Sdk::DependencyStatus;
using Sdk::LocalAnswer;

TEST(LocalMobileAnalytics, TheDependencyCheckAnswersOnTheFrameLoopAsScripted) {
    struct Case {
        const char* name;
        bool scripted;
        LocalAnswer answer;
        DependencyStatus failure;
        std::optional<DependencyStatus> expected;
        int frames;  // until it answered
    };
    const std::vector<Case> cases = {
        {"unscripted", false, {}, {}, DependencyStatus::UNAVAILABLE_MISSING, 1},
        {"available", true, LocalAnswer::Succeed(), {}, DependencyStatus::AVAILABLE, 1},
        {"updating", true, LocalAnswer::Fail(), DependencyStatus::UNAVAILABLE_UPDATING,
         DependencyStatus::UNAVAILABLE_UPDATING, 1},
        {"after 2 s", true, LocalAnswer::Succeed(2.0), {}, DependencyStatus::AVAILABLE, 16},
        {"never", true, LocalAnswer::Never(), {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestRuntime runtime(SdkTest::Frames());
        Sdk::LocalMobileAnalytics& analytics = Sdk::LocalMobileAnalytics::Shared();
        if (c.scripted) analytics.ScriptDependencyCheck(c.answer, c.failure);
        std::optional<DependencyStatus> status;
        int frames = 0;
        Sdk::MobileAnalytics::Current().CheckDependenciesAsync([&](DependencyStatus s) { status = s; });
        EXPECT_FALSE(status);
        while (!status && frames < 40) {
            runtime.Step();
            ++frames;
        }
        EXPECT_EQ(status, c.expected);
        if (c.expected) {
            EXPECT_EQ(frames, c.frames);
        }
        EXPECT_EQ(analytics.pendingChecks(), c.expected ? 0u : 1u);
    }
}

TEST(LocalMobileAnalytics, AHeldCheckCompletedOnAWorkerThreadMaySetTheUserIdThere) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalMobileAnalytics& analytics = Sdk::LocalMobileAnalytics::Shared();
    analytics.ScriptDependencyCheck(LocalAnswer::Never());
    std::atomic<bool> active = false;
    std::thread::id answeredOn;
    analytics.CheckDependenciesAsync([&](DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        if (status != DependencyStatus::AVAILABLE) return;
        Sdk::MobileAnalytics::Current().SetUserId("ab12-cd34-ef56");
        active = true;
    });
    runtime.Step(10);
    EXPECT_FALSE(active);

    std::thread worker([&] { analytics.CompleteDependencyChecks(DependencyStatus::AVAILABLE); });
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_TRUE(active);
    EXPECT_EQ(answeredOn, workerId);
    EXPECT_EQ(analytics.userId(), "ab12-cd34-ef56");

    analytics.LogEvent("custom_ad_impression", {{"ad_platform", std::string("net")}, {"value", 0.25}});
    analytics.LogEvent("matchStarted", {{"level", std::int64_t{3}}});
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "custom_ad_impression");
    EXPECT_EQ(events[0].parameters[1], (Sdk::AnalyticsParameter{"value", 0.25}));
    EXPECT_EQ(events[1].parameters[0], (Sdk::AnalyticsParameter{"level", std::int64_t{3}}));
}

}  // namespace
