#pragma once
// The booted game on the main screen for a prepared player: consent and terms settled, the trusted clock
// synchronised on the loopback time service at SERVER_TIME (device zone UTC), the profile edited by the
// test before the screen is first shown, and a sound log on the screen manager's object.
//
//     class BarsTest : public MainScreenFixture {};
//     TEST_F(BarsTest, ...) {
//         ASSERT_TRUE(BootToMain([](Corvane::Profile& p) { p.trophyProgress().SetPending(10); }));
//         RunUntil([&] { return main()->state() == Corvane::MainScreen::State::IDLE; });
//     }
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/BuildSettings.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MatchHudHarness.h"
#include "tests/support/TimeServiceReply.h"
#include "tests/support/UiDriver.h"

namespace ScreensTest {

class MainScreenFixture : public ScreensFixture {
protected:
    static constexpr const char* SERVER_TIME = "2026-03-05 10:00:00.000000";

    void SetUp() override {
        ScreensFixture::SetUp();
        m_timeServer = std::make_unique<TestSupport::LoopbackServer>();
        m_timeServer->Script("/", TestSupport::LoopbackServer::Reply::With(TestSupport::TimeReply(SERVER_TIME)));
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, m_timeServer->Url(""));
        runtime().deviceClock().SetTimeZoneOffset(Engine::TimeSpan::Zero);
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);
        m_timeServer.reset();
    }

    // Boots, settles the splash's questions, opens the main screen's gate, waits for the trusted clock and
    // lets `prepare` change the profile (saved after it). False when any step did not come about.
    bool BootPrepared(const std::function<void(Corvane::Profile&)>& prepare) {
        if (!Boot()) return false;
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::MAIN_SCREEN, true);
        if (!RunUntil(
                [] { return Corvane::OnlineTimeManager::instance && Corvane::OnlineTimeManager::instance->ready(); },
                5.0)) {
            ADD_FAILURE() << "the trusted clock did not synchronise";
            return false;
        }
        if (prepare) prepare(profile);
        profile.Save();
        return true;
    }

    // As BootPrepared, then shows "main" as a fresh history, with the sound log on.
    bool BootToMain(const std::function<void(Corvane::Profile&)>& prepare = {}) {
        if (!BootPrepared(prepare)) return false;
        sounds = Corvane::ScreenManager::instance->node().AddComponent<TestSupport::SoundLog>();
        Corvane::ScreenManager::instance->SetScreen("main", Corvane::Params(), true);
        Step();
        return CurrentScreen() == "main";
    }

    // The trusted time now.
    static Engine::DateTime TrustedNow() { return Corvane::OnlineTimeManager::instance->utcNow(); }

    TestSupport::SoundLog* sounds = nullptr;

private:
    std::unique_ptr<TestSupport::LoopbackServer> m_timeServer;
};

}  // namespace ScreensTest
