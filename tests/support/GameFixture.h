#pragma once
// The real game on a headless runtime: the shipped resources, every folder's components registered, the
// boot scene loaded and stepped until the loader has shown the first screen, then, when asked, navigated
// to another screen. The match, HUD and screen tests start from here:
//
//     class PreMatchTest : public TestSupport::GameFixture {};
//     TEST_F(PreMatchTest, BackReturnsToMain) {
//         ASSERT_TRUE(BootTo("preMatch"));
//         ASSERT_TRUE(TestSupport::UiDriver::Key("Escape"));
//         EXPECT_EQ(CurrentScreen(), "main");
//     }
//
// A test that needs its own runtime per case (a table of broken resources) makes a TestSupport::Game.
// Whatever includes this links corvane_boot (the whole game).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "tests/support/TestRuntime.h"
#include "ui/navigation/Params.h"
#include "ui/navigation/ScreenManager.h"

namespace TestSupport {

// The game's runtime options: the shipped resources (those the game loads), the default frame.
inline Engine::RuntimeOptions GameOptions() {
    return Engine::RuntimeOptions();
}

// One booted game on a runtime of its own.
class Game {
public:
    explicit Game(Engine::RuntimeOptions options = GameOptions()) : m_harness(std::move(options)) {}

    TestRuntime& harness() { return m_harness; }
    Engine::Runtime& runtime() { return m_harness.runtime(); }
    void Step(int frames = 1) { m_harness.Step(frames); }
    void RunFor(double seconds) { m_harness.RunFor(seconds); }
    // Ends the runtime now and checks for leaks (see TestRuntime::End).
    void End() { m_harness.End(); }

    // Registers every folder's components, loads the boot scene and steps until the loader has removed
    // itself (the first screen is up), at most `maxSeconds` of frames. False when it has not.
    bool Boot(double maxSeconds = 60.0) {
        if (!m_booted) {
            Corvane::RegisterGameComponents();
            if (!Engine::SceneManager::LoadScene("Boot")) return false;
            m_booted = true;
        }
        const double frame = runtime().options().frameTime;
        const int maxFrames = static_cast<int>(maxSeconds / frame) + 1;
        for (int i = 0; i < maxFrames && LoaderRunning(); ++i) Step();
        return !LoaderRunning() && Corvane::ScreenManager::instance;
    }
    // Boots, then shows `screen` with `param` as a fresh history (the first screen when empty), and steps
    // one frame so that it has run its first update. False (with the reason as a test failure) when the
    // boot did not end or the screen is not registered.
    bool BootTo(std::string_view screen = "", const Corvane::Params& param = Corvane::Params()) {
        if (!Boot()) {
            ADD_FAILURE() << "the game did not reach its first screen";
            return false;
        }
        if (!screen.empty() && CurrentScreen() != screen) {
            Corvane::ScreenManager& screens = *Corvane::ScreenManager::instance;
            if (!screens.GetProperties(screen)) {
                ADD_FAILURE() << "no screen '" << screen << "' is registered";
                return false;
            }
            screens.SetScreen(screen, param, true);
        }
        Step();
        return screen.empty() || CurrentScreen() == screen;
    }

    // The current screen's id, "" before there is one.
    static std::string CurrentScreen() {
        return Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->currentScreenName() : "";
    }
    // The first component of a type in the loaded scenes, inactive ones too (the match, the HUD...).
    template <class T>
    static T* Find() {
        return Engine::SceneManager::FindComponentOfType<T>(true);
    }

private:
    static bool LoaderRunning() { return Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true); }

    TestRuntime m_harness;
    bool m_booted = false;
};

// A fixture with one game per test; Options() changes its runtime before the boot.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { m_game = std::make_unique<Game>(Options()); }
    void TearDown() override { m_game.reset(); }
    virtual Engine::RuntimeOptions Options() { return GameOptions(); }

    Game& game() { return *m_game; }
    Engine::Runtime& runtime() { return m_game->runtime(); }
    bool BootTo(std::string_view screen = "", const Corvane::Params& param = Corvane::Params()) {
        return m_game->BootTo(screen, param);
    }
    std::string CurrentScreen() const { return Game::CurrentScreen(); }
    void Step(int frames = 1) { m_game->Step(frames); }
    void RunFor(double seconds) { m_game->RunFor(seconds); }

private:
    std::unique_ptr<Game> m_game;
};

}  // namespace TestSupport
