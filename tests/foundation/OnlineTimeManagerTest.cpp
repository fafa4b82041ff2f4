// The trusted clock against a scripted time service on the loopback: a good answer makes it ready and
// tell server time on the monotonic clock; every kind of failure (bad text, error status, no answer,
// wrong encoding) fails once and retries 10 s later; a resume starts over; an unconfigured service is
// never contacted; the debug offset works only behind the debug lock and is kept as soon as it is set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/OnlineTimeManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TimeServiceReply.h"

using Corvane::OnlineTimeManager;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Reply = TestSupport::LoopbackServer::Reply;
using State = OnlineTimeManager::State;

namespace {

using TestSupport::GzippedBase64;
using TestSupport::TimeServiceJson;

// 2024-03-05 17:04:09.25 UTC, as the service's sample reply has it.
const DateTime SERVER_TIME = DateTime(2024, 3, 5, 17, 4, 9, 250, DateTimeKind::UTC);
const char* SERVER_TEXT = "2024-03-05 17:04:09.250000";

class FakeDebugLock final : public Corvane::DebugLockProvider {
public:
    bool debugLockOpen() const override { return open; }
    void Set(bool value) {
        open = value;
        OnLockChanged.Raise(value);
    }
    bool open = false;
};

class OnlineTimeTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options;
        options.dataFolder = folder.path();  // outlives the runtime, so a second start can read it
        return options;
    }

    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::BuildSettings::Set(OnlineTimeManager::HOST_SETTING, server.Url(""));
        MakeClock();
    }

    void TearDown() override {
        synced.Reset();
        failed.Reset();
        RuntimeTest::TearDown();
        Engine::BuildSettings::Unset(OnlineTimeManager::HOST_SETTING);
    }

    void MakeClock() {
        clock = Engine::Node::Create("OnlineTime")->AddComponent<OnlineTimeManager>();
        synchronizations = failures = 0;
        synced = OnlineTimeManager::OnSynchronized.Subscribe(nullptr, [this] { ++synchronizations; });
        failed = OnlineTimeManager::OnSynchronizationFailed.Subscribe(nullptr, [this] { ++failures; });
    }

    // Frames until the clock has left GETTING_ONLINE_TIME (a bounded number; the reply is due at once).
    void StepUntilAnswered(int maxFrames = 10) {
        for (int i = 0; i < maxFrames && clock->state() == State::GETTING_ONLINE_TIME; ++i) Step();
    }

    // Frames until `done` holds or `maxSeconds` have passed; the seconds of frames it took.
    double StepUntil(const std::function<bool()>& done, double maxSeconds) {
        const double start = Engine::Time::realtimeSinceStartup();
        while (!done() && Engine::Time::realtimeSinceStartup() - start < maxSeconds) Step();
        return Engine::Time::realtimeSinceStartup() - start;
    }

    DateTime DeviceUtc() const { return Engine::DeviceClock::Current().UtcNow(); }

    TestSupport::TempFolder folder;
    FakeDebugLock lock;
    TestSupport::LoopbackServer server;  // made before the runtime, ended after it
    OnlineTimeManager* clock = nullptr;
    int synchronizations = 0;
    int failures = 0;
    Engine::Subscription synced;
    Engine::Subscription failed;
};

}  // namespace

TEST(OnlineTimeReply, ReadsOnlyTheExactServerTimeForm) {
    EXPECT_EQ(OnlineTimeManager::ParseServerTime(SERVER_TEXT), SERVER_TIME);
    EXPECT_EQ(OnlineTimeManager::ParseServerTime("2024-02-29 23:59:59.999999"),
              DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::UTC).AddTicks(9'999'990));
    for (const char* bad : {"2024-03-05 17:04:09.25000", "2024-03-05 17:04:09.2500000", "2024-03-05 17:04:09",
                            "2024-03-05T17:04:09.250000", "2023-02-29 10:00:00.000000", "2024-13-05 10:00:00.000000",
                            "2024-03-05 24:00:00.000000", "2024-03-05 17:04:09,250000", "24-03-05 17:04:09.250000",
                            "2024-03-05 17:04:09.25000a", " 2024-03-05 17:04:09.250000", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OnlineTimeManager::ParseServerTime(bad));
    }
}

TEST(OnlineTimeReply, ReadsAGzippedReplyWholeEvenPastFourKilobytes) {
    EXPECT_EQ(OnlineTimeManager::ParseReply(GzippedBase64(TimeServiceJson(SERVER_TEXT))), SERVER_TIME);
    // A long reply is read to its end: one short read into a small buffer would cut it and fail.
    const std::string longReply =
        R"({"notes":")" + std::string(20000, 'n') + R"(","data":{"servertime":")" + SERVER_TEXT + R"("}})";
    EXPECT_EQ(OnlineTimeManager::ParseReply(GzippedBase64(longReply)), SERVER_TIME);
}

TEST(OnlineTimeReply, RefusesWhatIsNotBase64OfGzipOfTheExpectedJson) {
    const std::string json = TimeServiceJson(SERVER_TEXT);
    Engine::Bytes zlib;
    ASSERT_TRUE(Engine::Gzip::Deflate(Engine::AsBytes(json), zlib, Engine::Gzip::Format::ZLIB));
    const std::string bomb = R"({"data":{"servertime":")" + std::string(SERVER_TEXT) + R"("},"pad":")" +
                             std::string(2 * 1024 * 1024, ' ') + R"("})";
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"empty", ""},
        {"plain JSON", json},
        {"Base64 of plain JSON", Engine::Base64::Encode(json)},
        {"Base64 of a zlib stream", Engine::Base64::Encode(zlib)},
        {"not Base64", "%%%%"},
        {"gzip of something else", GzippedBase64("hello")},
        {"no data member", GzippedBase64(R"({"servertime":"2024-03-05 17:04:09.250000"})")},
        {"servertime not a string", GzippedBase64(R"({"data":{"servertime":20240305}})")},
        {"five fraction digits", GzippedBase64(TimeServiceJson("2024-03-05 17:04:09.25000"))},
        {"inflates past the cap", GzippedBase64(bomb)},
    };
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(OnlineTimeManager::ParseReply(c.body));
    }
    EXPECT_TRUE(log.Contains("exceeds the limit", Engine::LogLevel::WARNING));
}

TEST_F(OnlineTimeTest, AGoodAnswerMakesTheClockTellServerTimeOnTheMonotonicClock) {
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    EXPECT_FALSE(clock->ready());
    EXPECT_EQ(clock->utcNow(), DeviceUtc());  // before the first answer: the device's time

    clock->Init();
    EXPECT_EQ(clock->state(), State::GETTING_ONLINE_TIME);
    StepUntilAnswered();
    ASSERT_EQ(clock->state(), State::ONLINE);
    EXPECT_TRUE(clock->ready());
    EXPECT_EQ(synchronizations, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(clock->utcNow(), SERVER_TIME);  // the answer was read on this very frame

    // A plain GET of the root address, nothing more.
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/");
    EXPECT_TRUE(request.body.empty());
    EXPECT_FALSE(request.HasHeader("Expect"));

    // The player moves the device clock by three days; the trusted clock only follows real time.
    const double syncedAt = Engine::Time::realtimeSinceStartup();
    runtime().deviceClock().SetUtcNow(DeviceUtc().AddDays(3));
    RunFor(5.0);
    const double elapsed = Engine::Time::realtimeSinceStartup() - syncedAt;
    EXPECT_NEAR((clock->utcNow() - SERVER_TIME).TotalSeconds(), elapsed, 1e-6);
    EXPECT_NEAR(elapsed, 5.0, 1e-6);
    EXPECT_EQ(synchronizations, 1);  // nothing asks again while online

    // Local time follows the device's time zone; device instants map onto the trusted clock.
    runtime().deviceClock().SetTimeZoneOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(clock->now(), clock->utcNow() + TimeSpan(2, 0, 0));
    EXPECT_EQ(clock->DeviceToServer(DeviceUtc()), clock->utcNow());
    EXPECT_EQ(clock->ServerToDevice(clock->utcNow()), DeviceUtc());
}

TEST_F(OnlineTimeTest, TheDebugSwitchTakesReadinessButNotTheServerTime) {
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    clock->Init();
    StepUntilAnswered();
    clock->SetCheatForceOffline(true);
    EXPECT_FALSE(clock->ready());
    EXPECT_EQ(clock->utcNow(), SERVER_TIME);
    clock->SetCheatForceOffline(false);
    EXPECT_TRUE(clock->ready());
}

// Each bad answer gives one failure and one new request 10 s of unscaled time later.
class OnlineTimeFailureTest : public OnlineTimeTest, public ::testing::WithParamInterface<const char*> {
protected:
    Reply FailingReply() const {
        const std::string which = GetParam();
        if (which == "fiveFractionDigits")
            return Reply::With(GzippedBase64(TimeServiceJson("2024-03-05 17:04:09.25000")));
        if (which == "status500") return Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT)), 500);
        if (which == "notGzip") return Reply::With(Engine::Base64::Encode(TimeServiceJson(SERVER_TEXT)));
        Reply silent;  // "timeout": the service never answers
        silent.noAnswer = true;
        return silent;
    }
};

TEST_P(OnlineTimeFailureTest, FailsOnceAndRetriesTenSecondsLater) {
    const bool timeout = std::string(GetParam()) == "timeout";
    const double answerTime = timeout ? OnlineTimeManager::REQUEST_TIMEOUT : 0.0;
    server.Script("/", FailingReply());
    TestSupport::LogCapture log;
    runtime().clock().SetTimeScale(0.0f);  // a paused game: the clock runs on unscaled time all the same
    clock->Init();
    EXPECT_NEAR(StepUntil([&] { return clock->state() != State::GETTING_ONLINE_TIME; }, 20.0), answerTime, 0.1);
    ASSERT_EQ(clock->state(), State::ERROR);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(synchronizations, 0);
    EXPECT_FALSE(clock->ready());
    EXPECT_EQ(clock->utcNow(), DeviceUtc());

    // The next request goes out 10 s later, and fails once more.
    EXPECT_NEAR(StepUntil([&] { return server.RequestCount() == 2; }, 20.0), OnlineTimeManager::RETRY_INTERVAL, 0.1);
    EXPECT_EQ(failures, timeout ? 1 : 2);
    EXPECT_NEAR(StepUntil([&] { return failures == 2; }, 20.0), answerTime, 0.1);
    EXPECT_EQ(clock->state(), State::ERROR);

    // The service is mended: the retry after the last failure brings the clock online.
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    EXPECT_NEAR(StepUntil([&] { return clock->ready(); }, 20.0), OnlineTimeManager::RETRY_INTERVAL, 0.1);
    EXPECT_EQ(synchronizations, 1);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_TRUE(log.Contains("OnlineTimeManager: the time", Engine::LogLevel::WARNING));
}

INSTANTIATE_TEST_SUITE_P(Replies, OnlineTimeFailureTest,
                         ::testing::Values("fiveFractionDigits", "status500", "timeout", "notGzip"));

TEST_F(OnlineTimeTest, AResumeTakesTheTrustedTimeAwayUntilTheNextAnswer) {
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    clock->Init();
    StepUntilAnswered();
    ASSERT_TRUE(clock->ready());

    Reply slow = Reply::With(GzippedBase64(TimeServiceJson("2024-03-05 18:00:00.000000")));
    slow.delay = 1.0;
    server.Script("/", slow);
    runtime().SetPaused(true);
    EXPECT_TRUE(clock->ready());  // going to the background changes nothing
    runtime().SetPaused(false);
    EXPECT_FALSE(clock->ready());
    EXPECT_EQ(clock->state(), State::GETTING_ONLINE_TIME);
    EXPECT_EQ(clock->utcNow(), DeviceUtc());
    RunFor(0.5);
    EXPECT_FALSE(clock->ready());
    RunFor(1.0);
    ASSERT_TRUE(clock->ready());
    EXPECT_EQ(synchronizations, 2);
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_GE(clock->utcNow(), DateTime(2024, 3, 5, 18, 0, 0, DateTimeKind::UTC));
}

TEST_F(OnlineTimeTest, RegainingFocusAsksAgainOnlyWithoutANetwork) {
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    clock->Init();
    StepUntilAnswered();
    runtime().SetFocused(true);
    EXPECT_TRUE(clock->ready());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NOT_REACHABLE);
    runtime().SetFocused(true);
    EXPECT_EQ(clock->state(), State::GETTING_ONLINE_TIME);
}

TEST_F(OnlineTimeTest, WithTheShippedEmptyHostNoRequestEverLeaves) {
    Engine::BuildSettings::Unset(OnlineTimeManager::HOST_SETTING);  // back to the shipped settings file
    ASSERT_EQ(OnlineTimeManager::URL(), "");
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    TestSupport::LogCapture log;
    const auto written = Engine::Http::requestsWritten();

    clock->Init();
    RunFor(25.0);  // the first attempt and two retries
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(clock->ready());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Engine::Http::requestsWritten(), written);
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);  // not configured is not a fault
}

TEST_F(OnlineTimeTest, TheOffsetAppliesOnlyWhileTheDebugLockIsOpenAndIsKeptWhenSet) {
    Corvane::DebugLockProvider::SetCurrent(&lock);
    server.Script("/", Reply::With(GzippedBase64(TimeServiceJson(SERVER_TEXT))));
    clock->Init();
    StepUntilAnswered();

    clock->SetOffset(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock->utcNow(), SERVER_TIME);  // closed lock: no effect
    // On disk at once, not only at quit: a killed game keeps it.
    std::string file;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Engine::Preferences::filePath(), file));
    EXPECT_NE(file.find("\"TimeOffset\""), std::string::npos);
    EXPECT_NE(file.find("5400"), std::string::npos);

    lock.Set(true);
    EXPECT_EQ(clock->utcNow(), SERVER_TIME + TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock->now(), Engine::DeviceClock::Current().ToLocalTime(clock->utcNow()));

    clock->SetOffset(TimeSpan::FromMilliseconds(1900));
    EXPECT_EQ(Engine::Preferences::GetInt(OnlineTimeManager::PLAYER_PREFS_KEY), 1);
    EXPECT_EQ(clock->utcNow(), SERVER_TIME + TimeSpan::FromMilliseconds(1900));

    lock.Set(false);  // closing the lock clears the offset for good
    EXPECT_EQ(clock->offset(), TimeSpan::Zero);
    EXPECT_FALSE(Engine::Preferences::HasKey(OnlineTimeManager::PLAYER_PREFS_KEY));
    lock.Set(true);
    EXPECT_EQ(clock->utcNow(), SERVER_TIME);
}

TEST_F(OnlineTimeTest, AStoredOffsetIsAppliedAgainAtTheNextStart) {
    lock.open = true;
    Corvane::DebugLockProvider::SetCurrent(&lock);
    clock->Init();
    clock->SetOffset(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock->utcNow(), DeviceUtc() + TimeSpan::FromMinutes(90));  // not synchronised: device time
    EXPECT_EQ(clock->now(), Engine::DeviceClock::Current().LocalNow() + TimeSpan::FromMinutes(90));
    synced.Reset();
    failed.Reset();
    runtime().Quit();
    harness().End();

    TestSupport::TestRuntime next(Options());
    Corvane::DebugLockProvider::SetCurrent(&lock);
    auto* restarted = Engine::Node::Create("OnlineTime")->AddComponent<OnlineTimeManager>();
    restarted->Init();
    EXPECT_EQ(restarted->offset(), TimeSpan::FromSeconds(5400));
    EXPECT_EQ(restarted->utcNow(), Engine::DeviceClock::Current().UtcNow() + TimeSpan::FromSeconds(5400));
    // Still stored: it lasts until someone clears it.
    EXPECT_EQ(Engine::Preferences::GetInt(OnlineTimeManager::PLAYER_PREFS_KEY), 5400);
}

TEST_F(OnlineTimeTest, TheFirstClockThatWokeStaysTheInstance) {
    OnlineTimeManager* first = clock;
    Engine::Node::Create("Second")->AddComponent<OnlineTimeManager>();
    EXPECT_EQ(OnlineTimeManager::instance.get(), first);
}
