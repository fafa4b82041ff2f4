// The road of a new player with every outside service failing, answering late (past every time-out) or
// never answering: the web services on a loopback server (the trusted clock, the country lookup, the
// version manifest) and every SDK stand-in (the cloud-services platform or, once it is up, its sign-in,
// remote configuration and analytics, the cloud store, the store, adverts, attribution, product analytics,
// the support desk). The game still boots, asks for consent, plays the first match (its lesson followed by
// taps) and shows what follows it.
// The offline notice follows the connectivity status alone, which no failing service changes: it never
// comes up on this road.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/platform/BuildSettings.h"
#include "engine/time/Time.h"
#include "foundation/OnlineTimeManager.h"
#include "match/Level.h"
#include "profile/ProgressGateManager.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/attribution/LocalInstallAttribution.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"
#include "sdk/mobileanalytics/LocalMobileAnalytics.h"
#include "sdk/purchasing/LocalPurchaseService.h"
#include "sdk/supportdesk/LocalSupportDesk.h"
#include "services/segmentation/UserCountryFinder.h"
#include "services/versionupdate/VersionUpdateManager.h"
#include "tests/app/LessonPlayer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "ui/navigation/ConnectionErrorOverlay.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace {

using Reply = TestSupport::LoopbackServer::Reply;
using Sdk::LocalAnswer;

enum class Failure { FAILS, LATE, NEVER };

// Past every time-out of the game: the web services' 4 s and 10 s, the platform start's 30 s.
constexpr double LATE_SECONDS = 120.0;

struct Case {
    const char* name;
    Failure failure;
    bool platformUp;  // the platform starts, and every service behind it fails; else the platform itself
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

LocalAnswer Answer(Failure failure) {
    switch (failure) {
        case Failure::FAILS:
            return LocalAnswer::Fail("scripted failure");
        case Failure::LATE:
            return LocalAnswer::After(LATE_SECONDS);  // a success the game has stopped waiting for
        case Failure::NEVER:
            break;
    }
    return LocalAnswer::Never();
}

Reply WebReply(Failure failure) {
    Reply reply = Reply::With("unavailable", 503);
    if (failure == Failure::LATE) {
        reply = Reply::With("too late", 200);
        reply.delay = LATE_SECONDS;
    }
    if (failure == Failure::NEVER) reply.noAnswer = true;
    return reply;
}

class FailingServices : public ::testing::TestWithParam<Case> {
protected:
    // Frames of a player who follows the lessons by taps, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        AppTest::LessonPlayer player(*m_game);
        const double end = Engine::Time::realtimeSinceStartup() + seconds;
        while (!done() && Engine::Time::realtimeSinceStartup() < end) {
            player.Step();
            const Corvane::ConnectionErrorOverlay* offline = Corvane::ConnectionErrorOverlay::instance.get();
            m_offlineShown = m_offlineShown || (offline && offline->showing());
        }
        return done();
    }

    TestSupport::LoopbackServer m_server;  // made before the runtime, ended after it
    std::unique_ptr<TestSupport::Game> m_game;
    bool m_offlineShown = false;
};

TEST_P(FailingServices, ANewPlayerStillReachesAndPlaysTheFirstMatchAndWhatFollowsIt) {
    const Case& c = GetParam();
    m_game = std::make_unique<TestSupport::Game>();
    for (const char* setting : {Corvane::OnlineTimeManager::HOST_SETTING, Corvane::UserCountryFinder::HOST_SETTING,
                                Corvane::VersionUpdateManager::HOST_SETTING})
        Engine::BuildSettings::Set(setting, m_server.Url(""));
    for (const char* path : {"/", "/country_corv", Corvane::VersionUpdateManager::MANIFEST_PATH})
        m_server.Script(path, WebReply(c.failure));

    const LocalAnswer answer = Answer(c.failure);
    Sdk::LocalCloudServices& platform = Sdk::LocalCloudServices::Shared();
    platform.ScriptStart(c.platformUp ? LocalAnswer::Succeed() : answer);
    platform.localAuthentication().ScriptSignIn(answer);
    platform.localRemoteConfig().ScriptFetch(answer);
    TestSupport::TempFolder cloud;
    Sdk::LocalCloudKeyValueStore::Shared().SetCloudFolder(cloud.path());
    Sdk::LocalCloudKeyValueStore::Shared().ScriptSynchronize(answer);
    Sdk::LocalPurchaseService::Shared().ScriptInitialize(answer);
    Sdk::LocalAdMediation::Shared().ScriptBannerLoad(answer);
    Sdk::LocalAdMediation::Shared().ScriptInterstitialLoad(answer);
    Sdk::LocalInstallAttribution::Shared().ScriptConversionData(answer);
    Sdk::LocalMobileAnalytics::Shared().ScriptDependencyCheck(answer);
    Sdk::LocalSupportDesk::Shared().ScriptReadiness(answer);

    TestSupport::LogCapture log;
    ASSERT_TRUE(m_game->Boot(90.0)) << "the boot did not end";
    EXPECT_EQ(m_game->CurrentScreen(), "splash");

    // The country is unknown, so the consent popup asks; its answer leads into the first match.
    auto popup = [] {
        return Corvane::PopupManager::instance ? Corvane::PopupManager::instance->currentPopupName() : std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return popup() == "targetedAdsConsent"; }, 10.0)) << m_game->CurrentScreen();
    RunUntil([] { return false; }, 1.0);  // fully shown
    ASSERT_TRUE(TestSupport::UiDriver::Tap("AcceptButton"));
    ASSERT_TRUE(RunUntil([&] { return m_game->CurrentScreen() == "match"; }, 5.0)) << m_game->CurrentScreen();

    bool started = false, ended = false;
    Engine::Subscription onStarted =
        Corvane::Level::OnStarted.Subscribe(nullptr, [&](Corvane::Level&) { started = true; });
    Engine::Subscription onEnded = Corvane::Level::OnEnded.Subscribe(nullptr, [&](Corvane::Level&) { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return ended; }, 600.0)) << "the match did not end";
    EXPECT_TRUE(started);
    ASSERT_TRUE(RunUntil([&] { return m_game->CurrentScreen() == "postMatch"; }, 10.0)) << m_game->CurrentScreen();

    // The lesson's trio won the first match, which opens the main screen.
    EXPECT_TRUE(Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::MAIN_SCREEN));

    // And on, as far as the screens go: the main screen once its gate is open, else the next match.
    RunUntil([] { return false; }, 2.0);
    const std::string next =
        Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::MAIN_SCREEN) ? "main" : "match";
    if (Corvane::ScreenManager::instance->GetProperties(next)) {
        // The button answers once the results have played.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (m_game->CurrentScreen() == "postMatch") TestSupport::UiDriver::TryTap("ContinueButton");
                return m_game->CurrentScreen() == next;
            },
            20.0))
            << m_game->CurrentScreen();
    }

    // Each web service was asked and failed it; the platform was asked to start.
    std::set<std::string> asked;
    for (const auto& request : m_server.Requests()) asked.insert(request.path);
    EXPECT_EQ(asked, (std::set<std::string>{"/", "/country_corv", Corvane::VersionUpdateManager::MANIFEST_PATH}));
    EXPECT_GE(platform.startRequests(), 1);
    EXPECT_FALSE(m_offlineShown) << "the offline notice came up";
    EXPECT_FALSE(Corvane::OnlineTimeManager::instance && Corvane::OnlineTimeManager::instance->ready());
    // The one error a failure leaves: the product-analytics SDK's failed dependency check.
    int errors = 0;
    for (const TestSupport::LogLine& line : log.lines()) {
        if (line.level < Engine::LogLevel::ERROR) continue;
        ++errors;
        EXPECT_NE(line.text.find("[MobileAnalyticsLogger] could not resolve all dependencies"), std::string::npos)
            << line.text;
    }
    EXPECT_EQ(errors, c.failure == Failure::FAILS ? 1 : 0);
    onStarted.Reset();
    onEnded.Reset();
    m_game->End();
}

INSTANTIATE_TEST_SUITE_P(
    Services, FailingServices,
    ::testing::Values(Case{"PlatformFails", Failure::FAILS, false}, Case{"PlatformLate", Failure::LATE, false},
                      Case{"PlatformNeverAnswers", Failure::NEVER, false}, Case{"ServicesFail", Failure::FAILS, true},
                      Case{"ServicesLate", Failure::LATE, true}, Case{"ServicesNeverAnswer", Failure::NEVER, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
