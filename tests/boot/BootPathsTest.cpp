// The boot off its first-start path: a returning player, a platform that answers late or not at all, a
// main scene that never finishes loading, remote configuration that answers in time, the back key, a
// faster display, and the loading bar on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "profile/Profile.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "tests/boot/BootTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/MusicManager.h"

namespace {

using BootTests::Boot;
using BootTests::BootOptions;
using BootTests::FRAME;
using Corvane::Loader;
using Sdk::LocalAnswer;
using Sdk::LocalCloudServices;
using Sdk::LocalOutcome;
using State = Corvane::Loader::State;

int FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / FRAME - 1e-9));
}

// How many frames a state lasted in a recorded boot; -1 when it was not entered (or never left).
int FramesIn(const Boot& boot, State state) {
    const auto& entries = boot.trace().entries();
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        if (entries[i].state == state) return static_cast<int>(entries[i + 1].frame - entries[i].frame);
    return -1;
}

bool ReachedSplash() {
    return Corvane::ScreenManager::instance && Corvane::ScreenManager::instance->currentScreenName() == "splash";
}

TEST(BootPaths, AReturningPlayerHearsTheLoadingMusicOnlyAtFullVolume) {
    struct Case {
        float storedVolume;
        bool loadingMusic;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}, Case{0.5f, false}, Case{0.99999f, false}}) {
        SCOPED_TRACE(c.storedVolume);
        TestSupport::TempFolder folder;
        {
            TestSupport::TestRuntime first(BootOptions(folder.path()));
            Boot boot(first);
            ASSERT_TRUE(boot.RunToEnd());
            Corvane::Profile::instance().settings().audio().SetMusicVolume(c.storedVolume);
            ASSERT_TRUE(Corvane::Profile::instance().Save());
        }
        TestSupport::TestRuntime second(BootOptions(folder.path()));
        bool played = false;
        auto entered = Loader::OnStateEntered.Subscribe(nullptr, [&](const Loader& loader, State state) {
            if (state == State::DONE) played = loader.loadingMusic()->isPlaying();
        });
        Boot boot(second);
        ASSERT_TRUE(boot.RunToEnd());
        EXPECT_EQ(played, c.loadingMusic);
        EXPECT_FALSE(Corvane::Profile::instance().isNew());
        EXPECT_EQ(Corvane::Profile::instance().meta().sessions(), 2);
        Engine::AudioSource* map = Corvane::MusicManager::instance->currentTrack();
        ASSERT_EQ(map, Corvane::MusicManager::instance->GetTrack("map"));
        if (!c.loadingMusic) {
            EXPECT_FLOAT_EQ(map->time(), static_cast<float>(FRAME));  // from 0, one frame on
        }
        EXPECT_TRUE(ReachedSplash());
    }
}

TEST(BootPaths, APlatformThatHasNotStartedAfter30SecondsIsGivenUp) {
    TestSupport::TestRuntime runtime(BootOptions());
    // It does answer, but only after the loader stopped waiting; the boot must not run twice.
    LocalCloudServices::Shared().ScriptStart(LocalAnswer::After(40.0));
    TestSupport::LogCapture log;
    Boot boot(runtime);
    ASSERT_TRUE(boot.RunToEnd());
    EXPECT_EQ(FramesIn(boot, State::INITIALIZING_GAME_SERVICES), FramesFor(30.0));
    EXPECT_TRUE(log.Contains("has not started after 30 s", Engine::LogLevel::WARNING));
    EXPECT_TRUE(ReachedSplash());
    boot.RunUntil([] { return LocalCloudServices::Shared().state() == Sdk::CloudServicesState::INITIALIZED; });
    boot.Step();
    EXPECT_EQ(boot.trace().entries().size(), 13u);
    // The late platform still brings the remote configuration up.
    ASSERT_TRUE(Corvane::RemoteConfigClient::instance);
    EXPECT_TRUE(Corvane::RemoteConfigClient::instance->initialized());
}

TEST(BootPaths, AMainSceneThatNeverFinishesLoadingIsGivenUpAfter30Seconds) {
    TestSupport::TestRuntime runtime(BootOptions());
    // A load held back before its activation blocks every load queued after it, the loader's one too.
    std::shared_ptr<Engine::AsyncOperation> blocker;
    auto entered = Loader::OnStateEntered.Subscribe(nullptr, [&](const Loader&, State state) {
        if (state != State::LOADING_PROFILE_DELAY) return;
        blocker = Engine::SceneManager::LoadSceneAsync("Boot", Engine::LoadSceneMode::ADDITIVE);
        blocker->allowSceneActivation = false;
    });
    TestSupport::LogCapture log;
    Boot boot(runtime);
    ASSERT_TRUE(boot.RunToEnd());
    EXPECT_EQ(FramesIn(boot, State::LOADING_MAIN), FramesFor(30.0));
    EXPECT_TRUE(log.Contains("has not loaded after 30 s", Engine::LogLevel::ERROR));
    // Without the main scene there is no manager to wait for and no screen to show, and the boot ends.
    EXPECT_EQ(FramesIn(boot, State::INITIALIZING_MANAGERS), 1);
    EXPECT_TRUE(boot.trace().done());
    EXPECT_EQ(boot.bar()->progressFill()->fillAmount(), 1.0f);
    ASSERT_TRUE(blocker);
    EXPECT_FALSE(blocker->isDone());
}

TEST(BootPaths, RemoteConfigurationThatAnswersInTimeReachesANewPlayersProfile) {
    TestSupport::TestRuntime runtime(BootOptions());
    LocalCloudServices& platform = LocalCloudServices::Shared();
    platform.ScriptStart(LocalAnswer::After(0.05));
    platform.localRemoteConfig().SetServerSettings({{"config.profile.initialCoins", 999}});
    platform.localRemoteConfig().ScriptFetch(LocalAnswer::After(0.1));
    std::int64_t answered = -1;
    auto received = Corvane::RemoteConfigClient::OnGameParametersReceived.Subscribe(
        nullptr, [&](const Corvane::Json&) { answered = Engine::Time::frameCount(); });

    Boot boot(runtime);
    std::int64_t started = -1;
    // The loader's own start without options is the starter's start, which had the game's options.
    platform.InitializeAsync()->ContinueWith([&](const Sdk::CloudTask&) { started = Engine::Time::frameCount(); });
    EXPECT_EQ(platform.options().environmentName, "production");
    ASSERT_TRUE(boot.RunToEnd());

    const auto& entries = boot.trace().entries();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[2].frame, started);  // configuration loads in the frame the platform came up
    EXPECT_EQ(answered - entries[4].frame, FramesFor(0.1));
    EXPECT_GE(entries[5].frame, answered);
    EXPECT_LE(entries[5].frame, answered + 1);  // the loader leaves at its first look after the answer
    EXPECT_EQ(Corvane::Profile::instance().player().coins(), 999);
    EXPECT_EQ(platform.localRemoteConfig().fetches().size(), 1u);  // a new player: nothing to ask again
    EXPECT_EQ(platform.localRemoteConfig().fetches()[0].userAttributes["segment"], "unknown");
    EXPECT_TRUE(ReachedSplash());
}

TEST(BootPaths, TheBackKeyQuitsInAnyState) {
    for (const State state : {State::INITIAL, State::LOADING_REMOTE_CONFIG, State::LOADING_MAIN,
                              State::INITIALIZING_MANAGERS, State::INITIALIZING_MANAGERS_DELAY}) {
        SCOPED_TRACE(Loader::StateName(state));
        TestSupport::TestRuntime runtime(BootOptions());
        Boot boot(runtime);
        if (state != State::INITIAL) boot.RunUntil([&] { return boot.Entered(state); });
        ASSERT_FALSE(Engine::Application::quitRequested());
        Engine::Input::PressKey(Engine::KeyCode::ESCAPE);
        boot.Step();
        EXPECT_TRUE(Engine::Application::quitRequested());
    }
}

TEST(BootPaths, OnANinetyHertzDisplayTheBootRunsAtFortyFive) {
    Engine::RuntimeOptions options = BootOptions();
    options.application.refreshRate = 90;
    TestSupport::TestRuntime runtime(options);
    Boot boot(runtime);
    ASSERT_TRUE(boot.RunToEnd());
    for (const auto& sample : boot.samples()) EXPECT_EQ(sample.targetFrameRate, sample.loaderAlive ? 45 : 90);
}

TEST(BootPaths, ABarWithoutALoaderShowsFull) {
    TestSupport::TestRuntime runtime(BootOptions());
    Corvane::RegisterGameComponents();
    TestSupport::LogCapture log;
    Engine::Node* root = Engine::Node::Create("LoadingUI");
    Engine::Node* fillNode = Engine::Node::Create("ProgressFill", root);
    auto* fill = fillNode->AddComponent<Engine::Image>();
    fill->SetFillAmount(0.0f);
    root->AddComponent<Corvane::LoadingUI>();
    runtime.Step();
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_TRUE(log.Contains("no Loader", Engine::LogLevel::WARNING));
}

}  // namespace
