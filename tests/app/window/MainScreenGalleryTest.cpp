// The main screen and what opens over it, drawn in the window for a prepared player: the screen with its
// bars filling, the seven-day bonus popup, a reward overlay and the opened booster box. With
// $TESSAVALE_WINDOW_SHOTS set, each picture is kept there under its registry id (overlays by template).
#include <memory>
#include <string>
#include <vector>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/types/BoosterType.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/DailyTasksManager.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "screens/MainScreen.h"
#include "screens/RewardOverlay.h"
#include "screens/TrophyProgressVisual.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TimeServiceReply.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace WindowTests {
namespace {

using Corvane::ProgressGate;
using Corvane::ProgressGateManager;

// Pictures the main screen and three things that open over it, each from a profile set to a known
// state. SetUp starts a local time server with a scripted reply and points the game's clock at it
// before anything boots. BootToMain then waits for that clock, fills in a common player, lets the
// test's own changes override it, and enters "main". From there the tests advance by state rather
// than by frame count alone, using StepUntil, and Keep leaves the last capture in m_shot for the
// pixel checks.
const Rgb PLAY_GREEN{61, 190, 110};  // the play button, #3DBE6E
const Rgb PANEL{36, 54, 94};         // the panels, #24365E

class MainScreenGalleryTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_timeServer = std::make_unique<TestSupport::LoopbackServer>();
        // A scripted time makes date-dependent content start from the same moment in every run.
        m_timeServer->Script(
            "/", TestSupport::LoopbackServer::Reply::With(TestSupport::TimeReply("2026-03-05 10:00:00.000000")));
        // The address is known only once the server exists, and it must be set before the boot
        // that makes the game ask for the time.
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, m_timeServer->Url(""));
    }
    void TearDown() override {
        // The game is taken down first, while its server still stands; the setting and the server
        // go after it.
        WindowTest::TearDown();
        Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);
        m_timeServer.reset();
    }

    // Boots in the window, waits for the trusted clock, prepares a player with every feature of the main
    // screen unlocked (and whatever `extra` adds), then shows "main".
    void BootToMain(const std::function<void(Corvane::Profile&)>& extra) {
        Corvane::RegisterGameComponents();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
        for (int frame = 0; frame < 600 && Corvane::BootTrace::CurrentScreen().empty(); ++frame) Step(1);
        // A separate wait, because a screen can be up before the clock has its answer. The profile
        // setup below reads now(), so it cannot start earlier.
        for (int frame = 0; frame < 120 && !Corvane::OnlineTimeManager::instance->ready(); ++frame) Step(1);
        ASSERT_TRUE(Corvane::OnlineTimeManager::instance->ready());
        Corvane::Profile& profile = Corvane::Profile::instance();
        profile.settings().general().SetConsent(Corvane::Consent::GRANTED);
        profile.player().SetTermsAccepted(true);
        profile.player().SetCoins(1250);
        profile.player().SetTrophies(85);
        for (ProgressGate gate : {ProgressGate::MAIN_SCREEN, ProgressGate::DAILY_TASKS, ProgressGate::FREE_BOOSTER_BOX,
                                  ProgressGate::BONUS_FTUE})
            ProgressGateManager::SetOpen(gate, true);
        for (Corvane::BoosterType type : {Corvane::BoosterType::LIGHTNING_STORM, Corvane::BoosterType::MAGIC_WAND,
                                          Corvane::BoosterType::LASER_BEAMS, Corvane::BoosterType::FAN})
            profile.boosters().Add(type, 1);
        // Daily tasks are prepared before `extra` runs, so progress a test sets there is not reset
        // again.
        Corvane::DailyTasksManager::instance->TryResetProgress();
        Corvane::DailyTasksManager::instance->GenerateNewRewards();
        // Day 1 counts as claimed just now, so the seven-day bonus is not pending and stays out of
        // the other pictures. The bonus test overrides both values.
        profile.bonusFtue().SetLastClaimedDay(1);
        profile.bonusFtue().SetLastClaimedDate(Corvane::OnlineTimeManager::instance->now());
        // Runs after the defaults so a test's values win, and before the save and the screen
        // change so that "main" opens on them. An empty function is skipped.
        if (extra) extra(profile);
        profile.Save();
        Corvane::ScreenManager::instance->SetScreen("main", Corvane::Params(), true);
        Step(1);
        ASSERT_EQ(Corvane::BootTrace::CurrentScreen(), "main");
    }
    // Looks the screen up afresh on each call. The cast gives null for any other type, and callers
    // dereference the result, so use it only after BootToMain has succeeded.
    Corvane::MainScreen* main() {
        return dynamic_cast<Corvane::MainScreen*>(Corvane::ScreenManager::instance->GetScreen("main"));
    }
    // Tests the condition before each step and once more at the end, so a change on the very last
    // frame still counts. The condition may be called again after it was true and should have no
    // side effects.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Step(1);
        return done();
    }
    // This overload hides the fixture's Keep of the same name, hence the qualified call inside.
    void Keep(const std::string& id) {
        m_shot = Capture();
        WindowTest::Keep(m_shot, id);
    }

    Engine::RgbaImage m_shot;

private:
    std::unique_ptr<TestSupport::LoopbackServer> m_timeServer;
};

TEST_F(MainScreenGalleryTest, TheMainScreenFillsItsBarsWithTheWinsOfTheLastMatch) {
    Corvane::BootTrace trace;
    BootToMain([](Corvane::Profile& profile) {
        // Pending amounts are the wins not yet shown: the trophy bar has 5 to add to 3, and the
        // daily tasks 1 to add to 1.
        profile.trophyProgress().SetProgress(3);
        profile.trophyProgress().SetPending(5);
        profile.dailyTasks().SetProgress(1);
        profile.dailyTasks().SetPending(1);
    });
    // The fill starts only after the screen has come in, so the 36 frames are counted from its
    // actual start.
    ASSERT_TRUE(
        StepUntil([&] { return main()->trophyProgress()->state() == Corvane::TrophyProgressVisual::State::FILLING; }));
    Step(36);  // half way through the fill
    Keep("main");
    EXPECT_TRUE(PixelIs(m_shot, 100, 60, PLAY_GREEN, 6));  // the play button along the bottom
    EXPECT_TRUE(PixelIs(m_shot, 30, 520, PANEL, 6));       // the trophy road's panel under the top bar
}

TEST_F(MainScreenGalleryTest, ThePendingSevenDayBonusOpensOverTheMainScreen) {
    Corvane::BootTrace trace;
    // Two days are claimed, the second exactly one day ago: with the clock near 10:00 on 5 March,
    // that is about 10:00 on 4 March. The third day is therefore due.
    BootToMain([](Corvane::Profile& profile) {
        profile.bonusFtue().SetLastClaimedDay(2);
        profile.bonusFtue().SetLastClaimedDate(Corvane::OnlineTimeManager::instance->now() -
                                               Engine::TimeSpan(1, 0, 0, 0));
    });
    // Nothing here calls Show: the main screen has to open the popup by itself.
    ASSERT_TRUE(StepUntil([] { return Corvane::PopupManager::instance->currentPopupName() == "bonusFtue"; }));
    Step(60);
    Keep("bonusFtue");
    EXPECT_TRUE(PixelIs(m_shot, 180, 100, PANEL, 6));  // the popup's panel below the last card
}

TEST_F(MainScreenGalleryTest, ACoinRewardOverlayWaitsForATap) {
    Corvane::BootTrace trace;
    BootToMain({});
    // Waits until the main screen has finished its own opening steps, so that the overlay is shown
    // over a resting screen.
    ASSERT_TRUE(StepUntil([&] { return main()->state() == Corvane::MainScreen::State::IDLE; }));
    Corvane::RewardOverlay* overlay = Corvane::RewardOverlay::Show(
        &main()->node(), std::vector<Corvane::Reward>{Corvane::Reward(Corvane::Reward::Type::COIN, "", 250)}, {}, {});
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(StepUntil([&] { return overlay->state() == Corvane::RewardOverlay::State::IDLE; }));
    Step(10);
    Keep("CoinRewardOverlay");
    // The button's point must differ from full green by more than the tolerance of 20, so a barely
    // visible dimmer would not pass.
    EXPECT_FALSE(PixelIs(m_shot, 100, 60, PLAY_GREEN, 20));  // the screen lies dimmed under it
}

TEST_F(MainScreenGalleryTest, TheOpenedBoosterBoxShowsItsThreeBoosters) {
    Corvane::BootTrace trace;
    // The earliest possible date puts the next claim in the past, which makes the box available.
    BootToMain(
        [](Corvane::Profile& profile) { profile.freeBoosterBox().SetNextClaimDate(Engine::DateTime::MinValue); });
    ASSERT_TRUE(StepUntil([&] { return main()->state() == Corvane::MainScreen::State::IDLE; }));
    Step(2);
    // The boosters are named outright, so the picture shows the same three in each run.
    Corvane::FreeBoosterBoxOverlay* overlay = Corvane::FreeBoosterBoxOverlay::Show(
        {Corvane::BoosterType::LIGHTNING_STORM, Corvane::BoosterType::MAGIC_WAND, Corvane::BoosterType::FAN});
    ASSERT_NE(overlay, nullptr);
    // The closed box must be idle before the click; the open state awaited afterwards is the proof
    // that the click took effect.
    ASSERT_TRUE(
        StepUntil([&] { return overlay->state() == Corvane::FreeBoosterBoxOverlay::State::ANIMATING_IDLE_CLOSE; }));
    // Calls the handler directly, so this test does not cover the hit area of the button.
    overlay->OnButtonClicked();
    ASSERT_TRUE(
        StepUntil([&] { return overlay->state() == Corvane::FreeBoosterBoxOverlay::State::ANIMATING_IDLE_OPEN; }));
    Step(20);
    Keep("FreeBoosterBoxOverlay");
    EXPECT_FALSE(PixelIs(m_shot, 100, 60, PLAY_GREEN, 20));
}

}  // namespace
}  // namespace WindowTests
