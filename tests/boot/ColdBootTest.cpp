// The first start of the game on a clean device: the platform's start fails at once and remote
// configuration never answers. Every expectation about time is worked out here from the boot's state
// table (durations, shares, what each state waits for), not read from the loader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/FileSystem.h"
#include "profile/Profile.h"
#include "screens/SplashScreen.h"
#include "sdk/cloudservices/LocalCloudServices.h"
#include "tests/boot/BootTestFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/navigation/Screen.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/MusicManager.h"

namespace {

using BootTests::Boot;
using BootTests::FRAME;
using Corvane::Loader;
using State = Corvane::Loader::State;

// The boot's state table: the nominal duration of each state in seconds, in state order.
constexpr std::array<double, 14> DURATION = {0, 0.1, 0.1, 0.05, 0.3, 0.05, 0.1, 0.05, 0.5, 0.05, 2.0, 0.05, 0, 0};

double Sum() {
    double sum = 0;
    for (double d : DURATION) sum += d;
    return sum;
}
double Share(State state) {
    return DURATION[static_cast<int>(state)] / Sum();
}
double Start(State state) {
    double start = 0;
    for (int i = 0; i < static_cast<int>(state); ++i) start += DURATION[i] / Sum();
    return start;
}
// Frames until a timed wait of `seconds` is over, counted from the frame the state is entered in.
int FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / FRAME - 1e-9));
}

class ColdBootTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override { return BootTests::BootOptions(); }
};

TEST_F(ColdBootTest, TheFirstStartRunsEveryStateInOrderToTheSplashScreen) {
    Sdk::LocalCloudServices::Shared().ScriptStart(Sdk::LocalAnswer::AtOnce(Sdk::LocalOutcome::FAIL));
    Sdk::LocalCloudServices::Shared().localRemoteConfig().ScriptFetch(Sdk::LocalAnswer::Never());
    TestSupport::LogCapture log;

    int splashShown = 0;
    std::int64_t splashFrame = -1;
    auto shown = Corvane::Screen::OnScreenShown.Subscribe(nullptr, [&](Corvane::Screen&) {
        ++splashShown;
        splashFrame = Engine::Time::frameCount();
    });
    // The loading music's position as the loader hands over.
    float handOverPosition = -1.0f;
    bool loadingMusicPlayed = false;
    auto entered = Loader::OnStateEntered.Subscribe(nullptr, [&](const Loader& loader, State state) {
        if (state != State::DONE || !loader.loadingMusic()) return;
        handOverPosition = loader.loadingMusic()->time();
        loadingMusicPlayed = loader.loadingMusic()->isPlaying();
    });

    Boot boot(harness());
    ASSERT_NE(boot.loader(), nullptr);
    ASSERT_NE(boot.bar(), nullptr);
    ASSERT_TRUE(boot.RunToEnd());
    const std::vector<Corvane::BootTrace::Entry>& entries = boot.trace().entries();

    // ---- every state from INITIAL to DONE once, in order; ERROR never
    ASSERT_EQ(entries.size(), 13u);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(static_cast<int>(entries[i].state), i) << "entry " << i;

    // ---- how long each state lasts, in frames of 1/32 s
    const int managers = static_cast<int>(boot.managers().size());
    ASSERT_GE(managers, 10);  // the main scene's managers
    std::array<int, 12> expected{};
    expected[0] = 0;                       // INITIAL: left at the first per-frame call, the frame it began
    expected[1] = 0;                       // the platform's start failed inside the call
    expected[2] = 1;                       // LOADING_CONFIG: the next frame
    expected[3] = FramesFor(DURATION[3]);  // 0.05 s
    expected[4] = FramesFor(DURATION[4]);  // remote configuration never answers: its 0.3 s limit
    expected[5] = FramesFor(DURATION[5]);
    expected[6] = 1;  // LOADING_PROFILE: the next frame
    expected[7] = FramesFor(DURATION[7]);
    expected[8] = 3;  // the engine's additive load: read, build, activate
    expected[9] = FramesFor(DURATION[9]);
    expected[10] = managers + 1;  // one manager per frame, done the frame after the last
    expected[11] = FramesFor(DURATION[11]);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(entries[i + 1].frame - entries[i].frame, expected[i]) << Loader::StateName(entries[i].state);
    EXPECT_EQ(expected[4], 10);
    EXPECT_GE(entries[5].realtime - entries[4].realtime, 0.3);  // remote configuration waited 0.3 s
    EXPECT_EQ(entries[0].frame, 1);

    // ---- progress: each state begins at its share's start, never falls, ends at 1
    for (const auto& entry : entries) {
        const double start = entry.state >= State::INITIALIZING_MANAGERS_DELAY ? 1.0 : Start(entry.state);
        EXPECT_NEAR(entry.progress, start, 1e-5) << Loader::StateName(entry.state);
    }
    EXPECT_NEAR(Start(State::INITIALIZING_MANAGERS), 0.3881, 1e-4);
    EXPECT_NEAR(Share(State::INITIALIZING_MANAGERS), 0.5970, 1e-4);
    float previous = 0.0f;
    for (const auto& sample : boot.samples()) {
        const float shownProgress = sample.loaderAlive ? sample.progress : sample.fill;
        EXPECT_GE(shownProgress, previous) << "frame " << sample.frame;
        EXPECT_LE(shownProgress, 1.0f);
        previous = shownProgress;
    }
    EXPECT_EQ(boot.samples().back().fill, 1.0f);
    // Within the remote-configuration wait the share fills with the time spent.
    for (const auto& sample : boot.samples()) {
        if (!sample.loaderAlive || sample.state != State::LOADING_REMOTE_CONFIG) continue;
        const double spent = static_cast<double>(sample.frame - entries[4].frame) * FRAME;
        EXPECT_NEAR(sample.progress,
                    Start(State::LOADING_REMOTE_CONFIG) + Share(State::LOADING_REMOTE_CONFIG) * spent / 0.3, 1e-5);
    }

    // ---- the managers: one per frame, in priority order
    const auto& sorted = boot.managers();
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LT(sorted[i - 1]->initializationPriority(), sorted[i]->initializationPriority());
    const std::int64_t managersBegan = entries[10].frame;
    for (const auto& sample : boot.samples()) {
        int expectedStarted = 0;
        if (sample.frame >= managersBegan)
            expectedStarted = std::min<int>(managers, static_cast<int>(sample.frame - managersBegan) + 1);
        EXPECT_EQ(sample.managersStarted, expectedStarted) << "frame " << sample.frame;
    }

    // ---- the first screen: once, after every manager
    EXPECT_EQ(splashShown, 1);
    EXPECT_EQ(splashFrame, entries[12].frame);
    EXPECT_GT(splashFrame, managersBegan + managers - 1);
    ASSERT_TRUE(Corvane::ScreenManager::instance);
    EXPECT_EQ(Corvane::ScreenManager::instance->currentScreenName(), "splash");
    // The game's own splash, shown and not yet stepped: it starts from its first state.
    auto* splash = dynamic_cast<Corvane::SplashScreen*>(Corvane::ScreenManager::instance->GetCurrentScreen());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->statesEntered(),
              (std::vector<Corvane::SplashScreen::State>{Corvane::SplashScreen::State::INITIAL}));

    // ---- the music: "map" from where the loading music stood
    EXPECT_TRUE(loadingMusicPlayed);
    EXPECT_FLOAT_EQ(handOverPosition, static_cast<float>((entries[12].frame - entries[7].frame) * FRAME));
    ASSERT_TRUE(Corvane::MusicManager::instance);
    Engine::AudioSource* map = Corvane::MusicManager::instance->GetTrack("map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Corvane::MusicManager::instance->currentTrack(), map);
    EXPECT_TRUE(map->isPlaying());
    // It played on through the rest of the frame it started in.
    EXPECT_FLOAT_EQ(map->time(), handOverPosition + static_cast<float>(FRAME));

    // ---- the frame rate: half while loading, full from DONE on
    for (const auto& sample : boot.samples())
        EXPECT_EQ(sample.targetFrameRate, sample.loaderAlive ? 30 : 60) << "frame " << sample.frame;

    // ---- the profile: a default one written, read back, one session counted, saved
    ASSERT_TRUE(Corvane::Profile::loaded());
    EXPECT_TRUE(Corvane::Profile::instance().isNew());
    EXPECT_EQ(Corvane::Profile::instance().meta().sessions(), 1);
    std::string text;
    ASSERT_TRUE(Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), text));
    const auto plain = Corvane::Profile::DecryptData(text);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Corvane::Json::parse(*plain)["meta"]["sessions"], 1);

    // ---- afterwards: nothing more happens to the boot, the bar stays full
    const std::size_t states = entries.size();
    for (int i = 0; i < 32; ++i) boot.Step();
    EXPECT_EQ(boot.trace().entries().size(), states);
    EXPECT_EQ(splashShown, 1);
    EXPECT_EQ(boot.samples().back().fill, 1.0f);
    EXPECT_EQ(boot.bar()->loader(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::ERROR), 0);
}

}  // namespace
