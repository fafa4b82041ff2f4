// The main screen on the booted game for a prepared player: the showing's phases and the play shine, where
// Play leads, the tutorial's button filter, language changes, the stage decoration, and the free booster
// box from its button through its overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/Config.h"
#include "foundation/Json.h"
#include "foundation/StringManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/BonusFtueManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "screens/BonusFtueButton.h"
#include "screens/DailyTasksVisual.h"
#include "screens/FreeBoosterBoxButton.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "screens/MainScreen.h"
#include "tests/screens/MainScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/navigation/ScreenManager.h"

namespace ScreensTest {
namespace {

using Corvane::MainScreen;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;
using State = MainScreen::State;
using BoxState = Corvane::FreeBoosterBoxOverlay::State;
using ButtonState = Corvane::FeatureButton::State;

// A running tutorial that lets the player press exactly one button.
class OnlyButton final : public Corvane::TutorialButtonFilter {
public:
    // The filter keeps its own copy of the id, so it does not depend on how long the caller's
    // string lives.
    explicit OnlyButton(std::string allowed) : m_allowed(std::move(allowed)) {}

protected:
    // The match is exact and takes the whole id, so a path or prefix of the permitted button is
    // refused like any other id.
    bool IsAllowed(std::string_view buttonId) const override { return buttonId == m_allowed; }
    bool sequenceActive() const override { return true; }

private:
    std::string m_allowed;
};

// Adds what the tests below share: finding the main screen, running frames until it idles, and a
// stock figure to compare before and after a tap.
class MainScreenTest : public MainScreenFixture {
protected:
    MainScreen* main() { return ScreenOf<MainScreen>("main"); }
    // The null check lets this be called before the main screen exists. The result is false when
    // the time runs out, so callers assert on it.
    bool RunUntilIdle(double seconds = 5.0) {
        return RunUntil([&] { return main() && main()->state() == State::IDLE; }, seconds);
    }
    // Sums the counts over every booster type, because a box's draws may fall on different types.
    // Three draws raise the total by 3 whether they are one type three times or three types once.
    static int BoosterStock() {
        int total = 0;
        for (const auto& [type, entry] : Corvane::Profile::instance().boosters().boosters()) total += entry.count;
        return total;
    }
};

TEST_F(MainScreenTest, APlayerWithNothingPendingReachesIdleWithinFramesAndOnlyIdleShines) {
    ASSERT_TRUE(BootToMain());
    std::vector<bool> shineBeforeIdle;
    // Ten frames are the limit, so a screen that sticks in an earlier phase fails the assertion
    // below instead of looping forever. The shine is read before each step, which leaves the idle
    // frame itself out of the list.
    for (int frame = 0; frame < 10 && main()->state() != State::IDLE; ++frame) {
        shineBeforeIdle.push_back(main()->playButtonEffect());
        Step();
    }
    ASSERT_EQ(main()->state(), State::IDLE);
    // The whole history is compared, so a phase that is skipped, repeated or entered out of order
    // fails even though the screen ends up idle.
    EXPECT_EQ(main()->statesEntered(),
              (std::vector<State>{State::INITIAL, State::FADING_IN, State::REWARDS, State::AUTO_POPUPS, State::IDLE}));
    // The expected list is as long as the recorded one and all false, so one shining frame before
    // idle is enough to fail.
    EXPECT_EQ(shineBeforeIdle, std::vector<bool>(shineBeforeIdle.size(), false));
    EXPECT_TRUE(main()->playButtonEffect());
    EXPECT_FALSE(main()->animating());
    EXPECT_TRUE(UiDriver::IsShown("PlayButton"));
}

// One way of pressing play: the button to tap, whether the pre-match gate is open, and the queue
// entry that must result. The name becomes the suffix of the generated test's name.
struct PlayCase {
    const char* name;
    const char* button;
    bool preMatchOpen;
    const char* queued;
    bool resetNavigation;
};

class MainScreenPlayTest : public MainScreenTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainScreenPlayTest, PlayQueuesTheNextScreenByThePreMatchGateAndLeavesWithoutShine) {
    const PlayCase& c = GetParam();
    // The gate is set while the player is being prepared, so the press meets a screen that has had
    // this gate state from its start.
    ASSERT_TRUE(
        BootToMain([&](Corvane::Profile&) { ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, c.preMatchOpen); }));
    ASSERT_TRUE(RunUntilIdle());
    // The queue is read the moment the press lands, before the one-frame exit has moved on.
    std::string queued;
    bool reset = false;
    // The lambda writes to the two locals above by reference. They are declared before the
    // listener, so they outlive it when the test ends.
    auto listener =
        Corvane::Screen::OnScreenButtonClicked.Subscribe(nullptr, [&](Corvane::Screen&, const std::string&) {
            const auto& next = Corvane::ScreenManager::instance->nextScreens();
            // back() needs at least one entry. Returning here also keeps an earlier reading, and
            // if nothing is ever queued the name stays empty and the comparison below fails.
            if (next.empty()) return;
            queued = next.back().name;
            reset = next.back().resetNavigation;
        });
    ASSERT_TRUE(UiDriver::Tap(c.button));
    EXPECT_EQ(queued, c.queued);
    EXPECT_EQ(reset, c.resetNavigation);
    // No frame is stepped after the tap, so DONE must be entered, and the shine switched off,
    // within the press itself.
    EXPECT_EQ(main()->statesEntered().back(), State::DONE);
    EXPECT_FALSE(main()->playButtonEffect());
}

// The avatar case expects the same entry as the play button with the gate closed: the match, with
// navigation reset. With the gate open, play leads to the pre-match screen and navigation is kept.
INSTANTIATE_TEST_SUITE_P(Buttons, MainScreenPlayTest,
                         ::testing::Values(PlayCase{"PlayIntoAMatch", "PlayButton", false, "match", true},
                                           PlayCase{"PlayToPreMatch", "PlayButton", true, "preMatch", false},
                                           PlayCase{"AvatarIntoAMatch", "PlayerAvatar", false, "match", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, ATutorialAllowingOnlyPlayMakesEveryOtherButtonDoNothing) {
    ASSERT_TRUE(BootToMain([](Corvane::Profile& profile) {
        // The box and the daily tasks are both opened, so their buttons have something to do.
        // Otherwise the taps below would change nothing even without the tutorial.
        ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
        profile.boosters().Add(Corvane::BoosterType::LIGHTNING_STORM, 0);
        ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
        profile.dailyTasks().SetProgress(3);
    }));
    ASSERT_TRUE(RunUntilIdle());
    // The box button has to be claimable before the filter goes in, or its silence could come from
    // the cooldown rather than from the tutorial.
    ASSERT_TRUE(RunUntil([&] { return main()->boosterBoxButton()->state() == ButtonState::CLAIM; }, 1.0));
    OnlyButton tutorial("PlayButton");
    Corvane::TutorialButtonFilter::SetCurrent(&tutorial);
    const int stock = BoosterStock();

    // The tap itself must succeed even though the button is to ignore it. Whether it was ignored
    // is judged by the checks after the frames below.
    ASSERT_TRUE(UiDriver::Tap("SettingsButton"));
    ASSERT_TRUE(UiDriver::Tap("FreeBoosterBoxButton"));
    ASSERT_TRUE(UiDriver::Tap("DailyTasksContainer/ClaimButton"));
    // A few frames give a popup, an overlay or a claim that starts late the time to show up before
    // their absence is checked.
    Step(3);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(BoosterStock(), stock);
    EXPECT_TRUE(Corvane::FreeBoosterBoxManager::instance->rewardsPending());
    EXPECT_EQ(Corvane::Profile::instance().dailyTasks().lastClaimedReward(), 0);
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<Corvane::FreeBoosterBoxOverlay>(true), nullptr);
    EXPECT_EQ(main()->state(), State::IDLE);
    Corvane::TutorialButtonFilter::SetCurrent(nullptr);
}

TEST_F(MainScreenTest, ALanguageChangeRedrawsTheStageDecorationAndTheCounters) {
    // Seven digits make the grouping visible: 1234567 must read as 1,234,567.
    ASSERT_TRUE(BootToMain([](Corvane::Profile& profile) { profile.player().SetCoins(1234567); }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(UiDriver::TextOf("StageContainer/Studio/Plate/Name"), "The Studio");
    EXPECT_EQ(UiDriver::TextOf("TopBar/CoinCounterSlot/CoinCounter/Count/Value"), "1,234,567");
    // This reference turns false once its node is destroyed. Comparing plain pointers would prove
    // less, since a new node could be given the old one's address.
    Engine::Ref<Engine::Node> before = main()->stageVisual();

    Corvane::Profile::instance().player().SetCoins(42);  // the counter stops following while counting
    ASSERT_TRUE(Corvane::StringManager::instance->LoadLanguage("de"));
    Step();
    EXPECT_FALSE(before);  // the old decoration went at the end of the frame
    ASSERT_NE(main()->stageVisual(), nullptr);
    EXPECT_EQ(UiDriver::TextOf("StageContainer/Studio/Plate/Name"), "Das Studio");
    EXPECT_EQ(UiDriver::TextOf("TopBar/CoinCounterSlot/CoinCounter/Count/Value"), "42");
}

TEST_F(MainScreenTest, AStageWithoutALoadableDecorationLeavesTheAreaEmptyWithAWarning) {
    // The capture starts before the boot, so a warning logged while the stage is first being built
    // is caught as well.
    TestSupport::LogCapture log;
    ASSERT_TRUE(BootToMain([](Corvane::Profile& profile) { profile.player().SetStage("nowhere"); }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(main()->stageVisual(), nullptr);
    // The quotes are part of the text searched for, so the warning has to name the stage in
    // quotes.
    EXPECT_TRUE(log.Contains("'nowhere'", Engine::LogLevel::WARNING));
}

TEST_F(MainScreenTest, TheDailyBarAppearsInIdleWhenItsGateOpensWhileTheScreenIsShown) {
    ASSERT_TRUE(BootToMain());
    ASSERT_TRUE(RunUntilIdle());
    // The same visual is watched before and after the gate opens, so it has to change state in
    // place.
    Corvane::DailyTasksVisual* daily = main()->dailyTasks();
    EXPECT_EQ(daily->state(), Corvane::DailyTasksVisual::State::HIDE);
    EXPECT_FALSE(UiDriver::IsShown("DailyTasksContainer"));
    // No frame is stepped between opening the gate and the checks, so the bar must react during
    // this call.
    ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
    EXPECT_EQ(daily->state(), Corvane::DailyTasksVisual::State::IDLE);
    EXPECT_TRUE(UiDriver::IsShown("DailyTasksContainer"));
}

// A feature that says it opened its popup when none came up (here the seven-day bonus, whose popup the
// registry of this copy of the resources lacks) is passed over for the showing: the screen still idles.
class UnregisteredPopupTest : public MainScreenTest {
protected:
    // Boots the game on a private copy of the resources whose popup registry lacks one entry. The
    // shared resources are left untouched, and all other options come from the base fixture.
    Engine::RuntimeOptions Options() override {
        const std::string copy = m_folder.Path("resources");
        // The copy has to be recursive: the registry edited below lies two folders down.
        std::filesystem::copy(Engine::ResourceFiles::folder(), copy, std::filesystem::copy_options::recursive);
        const std::string registry = copy + "/JSON/UI/Popups.json";
        Corvane::Json popups;
        {
            // The inner block closes the reader before the same path is opened for writing, which
            // empties the file first.
            std::ifstream in(registry);
            popups = Corvane::Json::parse(in);
        }
        popups["popups"].erase("bonusFtue");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game is given the folder.
        std::ofstream(registry) << popups.dump(2);
        Engine::RuntimeOptions options = MainScreenTest::Options();
        options.resourcesFolder = copy;
        return options;
    }

private:
    // Owns the copied resources. Being a member, it stays in place for the whole test, while the
    // game reads from it.
    TestSupport::TempFolder m_folder;
};

TEST_F(UnregisteredPopupTest, AFeatureWhosePopupNeverOpensDoesNotHoldTheScreenBeforeIdle) {
    TestSupport::LogCapture log;
    ASSERT_TRUE(BootToMain([](Corvane::Profile& profile) {
        Corvane::Config::instance().SetValue("bonusFtue.enabled", true);
        ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
        profile.bonusFtue().SetLastClaimedDay(0);
    }));
    // Shows that the bonus really has something to offer. Without this the screen could reach idle
    // simply because there was no popup to try.
    ASSERT_TRUE(Corvane::BonusFtueManager::instance->rewardsPending());
    ASSERT_TRUE(RunUntilIdle(2.0));
    EXPECT_EQ(CurrentPopup(), "");
    // The warning tells a popup that was tried and passed over from one that was not attempted at
    // all.
    EXPECT_TRUE(log.Contains("none opened", Engine::LogLevel::WARNING));
}

// ---- the free booster box ------------------------------------------------------------------------------

class FreeBoosterBoxTest : public MainScreenTest {
protected:
    // The callbacks capture this fixture, so they are dropped before the base class takes the game
    // down.
    void TearDown() override {
        shows = {};
        hides = {};
        MainScreenTest::TearDown();
    }
    // A player whose box opens `cooldown` after the trusted now.
    bool BootWithBox(Engine::TimeSpan cooldown) {
        // The wait for idle runs only if the boot succeeded, and the caller gets one result for
        // both.
        return BootToMain([&](Corvane::Profile& profile) {
                   ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
                   // A negative cooldown puts the date in the past: minus five seconds gives a box
                   // that is claimable from the start.
                   profile.freeBoosterBox().SetNextClaimDate(TrustedNow() + cooldown);
                   // Every booster unlocked, so each of the box's draws finds one.
                   for (Corvane::BoosterType type :
                        {Corvane::BoosterType::LIGHTNING_STORM, Corvane::BoosterType::MAGIC_WAND,
                         Corvane::BoosterType::LASER_BEAMS, Corvane::BoosterType::MAGIC_TIME,
                         Corvane::BoosterType::FAN})
                       profile.boosters().Add(type, 0);
               }) &&
               RunUntilIdle();
    }
    // Goes through the main screen on each call, so it may be used only while that screen exists.
    Corvane::FreeBoosterBoxButton* button() { return main()->boosterBoxButton(); }
    // Null means that no overlay exists, which the tests use both for a box that did not open and
    // for one that has finished leaving.
    static Corvane::FreeBoosterBoxOverlay* Overlay() {
        return Engine::SceneManager::FindComponentOfType<Corvane::FreeBoosterBoxOverlay>(true);
    }
    // Taps the box button while it is claimable: the box opens and its overlay shows.
    bool OpenBox() {
        // Both subscriptions must be in place before the tap, because the overlay shows during it
        // and the event would otherwise be missed.
        shows = Corvane::FreeBoosterBoxOverlay::OnShow.Subscribe(nullptr, [this] { ++shown; });
        hides = Corvane::FreeBoosterBoxOverlay::OnHide.Subscribe(nullptr, [this] { ++hidden; });
        return UiDriver::Tap("FreeBoosterBoxButton") && Overlay() != nullptr;
    }
    // A tap anywhere on the overlay (it is one tap target).
    static bool TapOverlay() { return UiDriver::Tap("FreeBoosterBoxOverlay/Dim"); }

    int shown = 0, hidden = 0;
    Engine::Subscription shows, hides;
};

TEST_F(FreeBoosterBoxTest, OnCooldownTheButtonCountsDownInTwoUnitsAndATapOnlyShowsTheTooltip) {
    // The span is 1 hour, 30 minutes and 20 seconds, and the text drops the seconds. Those 20
    // seconds are also slack: the label keeps reading 1h 30m while the boot uses some of them up.
    ASSERT_TRUE(BootWithBox(Engine::TimeSpan(1, 30, 20)));
    ASSERT_EQ(button()->state(), ButtonState::IDLE);
    EXPECT_EQ(UiDriver::TextOf("FreeBoosterBoxButton/AnimationContainer/TimerText"), "1h 30m");
    const int stock = BoosterStock();
    ASSERT_TRUE(UiDriver::Tap("FreeBoosterBoxButton"));
    EXPECT_TRUE(UiDriver::IsShown("FreeBoosterBoxButton/ToolTip/Bubble"));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(BoosterStock(), stock);
}

TEST_F(FreeBoosterBoxTest, TheButtonTurnsClaimableWithinAFrameOfTheCooldownsEnd) {
    ASSERT_TRUE(BootWithBox(Engine::TimeSpan::FromSeconds(1.0)));
    ASSERT_EQ(button()->state(), ButtonState::IDLE);
    // Frame by frame: the first frame that is past the end claims.
    int framesPastEnd = -1;
    // The counter goes from -1 to 0 on the first pass that finds the box pending, before that
    // frame is stepped. If the button claims in that step it ends at 0, and one frame later it
    // ends at 1, the limit. A button that turns in the very frame the cooldown ends leaves it at
    // -1. The frame cap ends the loop if the button never turns.
    for (int frame = 0; frame < 120 && button()->state() != ButtonState::CLAIM; ++frame) {
        if (Corvane::FreeBoosterBoxManager::instance->rewardsPending()) ++framesPastEnd;
        Step();
    }
    EXPECT_EQ(button()->state(), ButtonState::CLAIM);
    EXPECT_LE(framesPastEnd, 1);
}

struct OpeningCase {
    const char* name;
    bool waitForClosedIdle;  // the first tap lands on the closed box's idle, else while it enters
};

// Both cases claim the same box and end in the same open state. They differ in when the taps fall
// on the way there.
class BoxOpeningTest : public FreeBoosterBoxTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(BoxOpeningTest, TheClaimedBoxSavesItsBoostersAndOpensTheOverlayThatLeavesOnlyAfterItIsOpen) {
    ASSERT_TRUE(BootWithBox(-Engine::TimeSpan(0, 0, 5)));
    ASSERT_TRUE(RunUntil([&] { return button()->state() == ButtonState::CLAIM; }, 1.0));
    const int stock = BoosterStock();
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(BoosterStock(), stock + 3);  // granted and saved before the overlay shows
    int savedStock = 0;
    // Reads the stored data rather than the live profile, so a grant that was made but not saved
    // fails. An entry without a count adds nothing to the sum.
    const Corvane::Json saved = Saved("boosters/boosters");
    for (const auto& [key, entry] : saved.items()) savedStock += entry.value("count", 0);
    EXPECT_EQ(savedStock, stock + 3);

    // This pointer holds only while the overlay exists. Once it has been told to leave and frames
    // run, the test goes back to asking Overlay().
    Corvane::FreeBoosterBoxOverlay* overlay = Overlay();
    if (GetParam().waitForClosedIdle) {
        ASSERT_TRUE(RunUntil([&] { return overlay->state() == BoxState::ANIMATING_IDLE_CLOSE; }, 2.0));
        // Two taps in a row while it opens: the second skips the opening but cannot close it yet.
        ASSERT_TRUE(TapOverlay());
        EXPECT_EQ(overlay->state(), BoxState::ANIMATING_OPEN);
        ASSERT_TRUE(TapOverlay());
        EXPECT_EQ(overlay->state(), BoxState::ANIMATING_IDLE_OPEN);
        // No time has passed since the skip, so this tap must be swallowed. The same tap closes
        // the overlay further down, after half a second.
        ASSERT_TRUE(TapOverlay());
        EXPECT_EQ(overlay->state(), BoxState::ANIMATING_IDLE_OPEN);
    } else {
        // Directly after showing, the box is still entering and cannot be skipped, so the first
        // tap must change nothing.
        ASSERT_EQ(overlay->state(), BoxState::ANIMATING_IN);
        ASSERT_FALSE(overlay->canSkipOpen());
        ASSERT_TRUE(TapOverlay());
        EXPECT_EQ(overlay->state(), BoxState::ANIMATING_IN);
        ASSERT_TRUE(RunUntil([&] { return overlay->canSkipOpen(); }, 1.0));
        // Skipping becomes possible before the entrance is over. A tap in that window goes
        // straight to the open idle, past the closed idle and the opening.
        ASSERT_EQ(overlay->state(), BoxState::ANIMATING_IN);
        ASSERT_TRUE(TapOverlay());
        EXPECT_EQ(overlay->state(), BoxState::ANIMATING_IDLE_OPEN);
    }
    EXPECT_EQ(UiDriver::TextOf("FreeBoosterBoxOverlay/AnimationContainer/ClaimText"), "Tap to collect");

    // Lets the short wait after opening run out, so that the next tap counts as collecting.
    RunFor(0.5);
    ASSERT_TRUE(TapOverlay());
    EXPECT_EQ(overlay->state(), BoxState::ANIMATING_OUT);
    ASSERT_TRUE(RunUntil([&] { return Overlay() == nullptr; }, 2.0));
    // One show and one hide in total: the extra taps must not have raised either event again.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);

    // The box is on its cooldown now: the button idles and a tap claims nothing.
    Step();
    EXPECT_EQ(button()->state(), ButtonState::IDLE);
    ASSERT_TRUE(UiDriver::Tap("FreeBoosterBoxButton"));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(BoosterStock(), stock + 3);
}

INSTANTIATE_TEST_SUITE_P(Taps, BoxOpeningTest,
                         ::testing::Values(OpeningCase{"WhileEntering", false},
                                           OpeningCase{"DoubleTapWhileOpening", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawCase {
    const char* name;
    // Handed to the overlay as they are, so a case can hold draws that the box itself might not
    // produce, such as none or four.
    std::vector<Corvane::BoosterType> draws;
    std::vector<bool> cardsShown;  // Booster01..03
};

class BoxDrawsTest : public FreeBoosterBoxTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(BoxDrawsTest, TheOverlayShowsACardPerDrawnTypeItHasAndRunsTheSameStates) {
    // The box is an hour from claimable, so the overlay under test is the one shown directly with
    // the case's draws, not one opened by a claim.
    ASSERT_TRUE(BootWithBox(Engine::TimeSpan(1, 0, 0)));
    TestSupport::LogCapture log;
    Corvane::FreeBoosterBoxOverlay* overlay = Corvane::FreeBoosterBoxOverlay::Show(GetParam().draws);
    ASSERT_NE(overlay, nullptr);
    // This local list hides the fixture's counter of the same name for the rest of the test.
    std::vector<bool> shown;
    for (const char* card : {"Booster01", "Booster02", "Booster03"})
        shown.push_back(UiDriver::Find(card)->activeSelf());
    EXPECT_EQ(shown, GetParam().cardsShown);
    // Checks both directions: with four draws the fourth has no card and must be reported, and
    // with three or fewer that warning must be absent.
    EXPECT_EQ(log.Contains("no card for booster 4", Engine::LogLevel::WARNING), GetParam().draws.size() > 3);
    ASSERT_TRUE(RunUntil([&] { return overlay->state() == BoxState::ANIMATING_IDLE_CLOSE; }, 2.0));
    ASSERT_TRUE(TapOverlay());
    ASSERT_TRUE(RunUntil([&] { return overlay->state() == BoxState::ANIMATING_IDLE_OPEN; }, 2.0));
}

// Cards follow the draws rather than the distinct types: the same booster twice fills two cards
// and leaves the third off. With no draws all three stay off, yet the overlay must still run
// through its states.
INSTANTIATE_TEST_SUITE_P(
    Draws, BoxDrawsTest,
    ::testing::Values(DrawCase{"None", {}, {false, false, false}},
                      DrawCase{
                          "OneTypeTwice", {Corvane::BoosterType::FAN, Corvane::BoosterType::FAN}, {true, true, false}},
                      DrawCase{"MoreTypesThanCards",
                               {Corvane::BoosterType::FAN, Corvane::BoosterType::MAGIC_WAND,
                                Corvane::BoosterType::LASER_BEAMS, Corvane::BoosterType::MAGIC_TIME},
                               {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeBoosterBoxTest, WithoutTheTrustedClockTheButtonIsOfflineWithItsText) {
    ASSERT_TRUE(BootWithBox(Engine::TimeSpan(1, 0, 0)));
    ASSERT_EQ(button()->state(), ButtonState::IDLE);
    // The manager is shared, so the switch is turned back below. The checks in between are
    // EXPECTs, which let the test run on to that line when they fail.
    Corvane::OnlineTimeManager::instance->SetCheatForceOffline(true);
    Step(2);
    EXPECT_EQ(button()->state(), ButtonState::OFFLINE);
    EXPECT_EQ(UiDriver::TextOf("FreeBoosterBoxButton/AnimationContainer/TimerText"), "Offline");
    // The outer call is the fixture's feature button, the inner one the pressable control it
    // holds.
    EXPECT_FALSE(button()->button()->interactable());
    Corvane::OnlineTimeManager::instance->SetCheatForceOffline(false);
    Step(2);
    // Back online the button returns to its countdown rather than to a claim, since the hour set
    // at the start is still running.
    EXPECT_EQ(button()->state(), ButtonState::IDLE);
}

}  // namespace
}  // namespace ScreensTest
