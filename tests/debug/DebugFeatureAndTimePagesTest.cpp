// The feature pages (trophy road, seven-day bonus, daily tasks, free booster box) and the server time
// page on the booted game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/DebugBonusFtuePopup.h"
#include "debug/DebugPageText.h"
#include "debug/DebugRatingPopup.h"
#include "debug/DebugSegmentationPopup.h"
#include "debug/DebugTimePopup.h"
#include "debug/DebugToggleSwitchControl.h"
#include "debug/DebugTrophyProgressPopup.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/FreeBoosterBoxManager.h"
#include "services/segmentation/SegmentationManager.h"
#include "tests/debug/DebugPagesFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingAnalyticsLogger.h"
#include "tests/support/TimeServiceReply.h"
#include "ui/widgets/ToggleSwitch.h"

namespace DebugTest {
namespace {

using Corvane::Profile;
using Corvane::ProgressGate;
using Corvane::ProgressGateManager;
using TestSupport::UiDriver;

// Drives the debug pages through their own fields, buttons and toggles, then compares up to three
// views of the result: the live profile or manager, the text on the page and the saved profile.
// Each test boots first, prepares its state and only then opens its page. The pages differ in when
// they save, so the checks on the saved profile are placed with care around the closing of the
// page. The time tests use a fixture of their own, which has a scripted time server running before
// the game is set up.
class DebugFeaturePagesTest : public DebugPagesFixture {};

TEST_F(DebugFeaturePagesTest, AnotherTierStartsItsProgressAndPendingTrophiesOver) {
    ASSERT_TRUE(BootUnlocked());
    auto& road = Profile::instance().trophyProgress();
    road.SetCurrentTier(1);
    road.SetProgress(7);
    road.SetPending(3);
    // Puts tier 1 in the saved profile, so the later check that it still holds 1 while the page
    // shows 3 proves the edit has not been written yet.
    ASSERT_TRUE(Profile::instance().Save());
    OpenPage<Corvane::DebugTrophyProgressPopup>();
    // Moving from tier 1 to 3 drops the 7 and the 3 set above. The check of the other field's text
    // shows that the page redraws that row too, not just the one that was typed into.
    ASSERT_TRUE(Enter("Current Tier", "3"));
    EXPECT_EQ(road.currentTier(), 3);
    EXPECT_EQ(road.progress(), 0);
    EXPECT_EQ(road.pending(), 0);
    EXPECT_EQ(UiDriver::TextOf("Progress in Tier/InputField"), "0");
    // Not saved until the page hides.
    EXPECT_EQ((*SavedProfile())["trophyProgress"]["currentTier"], 1);
    ASSERT_TRUE(UiDriver::Tap("CloseButton"));
    RunFor(1.0);
    EXPECT_EQ((*SavedProfile())["trophyProgress"]["currentTier"], 3);
}

TEST_F(DebugFeaturePagesTest, TheLastBonusDayClosesTheBonusGateAndAnEarlierOneOpensIt) {
    ASSERT_TRUE(BootUnlocked());
    // The gate starts open so that the first case has something to change. Day 7 closes it, day 6
    // opens it again, and 9 is stored as 7, which closes it once more.
    ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
    OpenPage<Corvane::DebugBonusFtuePopup>();
    struct Case {
        const char* day;
        bool open;
    };
    for (const Case& c : {Case{"7", false}, Case{"6", true}, Case{"9", false}}) {
        ASSERT_TRUE(Enter("Last Claimed Day", c.day));
        EXPECT_EQ(ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE), c.open) << c.day;
        // Compared with the profile and not with the typed text, because 9 is stored as 7. The
        // page is still open here, so this page saves on each entry instead of waiting until it
        // hides.
        EXPECT_EQ((*SavedProfile())["bonusFtue"]["lastClaimedDay"], Profile::instance().bonusFtue().lastClaimedDay());
    }
    EXPECT_EQ(Profile::instance().bonusFtue().lastClaimedDay(), 7);  // 9 is past the last day
}

// The game on a loopback time service, so that the trusted clock synchronises during the boot.
class DebugTimePageTest : public DebugPagesFixture {
protected:
    // The reply is scripted and the host setting made before the base set-up, so the address is in
    // place by the time the game boots and asks for the time.
    void SetUp() override {
        m_timeServer = std::make_unique<TestSupport::LoopbackServer>();
        m_timeServer->Script(
            "/", TestSupport::LoopbackServer::Reply::With(TestSupport::TimeReply("2026-06-10 08:00:00.000000")));
        Engine::BuildSettings::Set(Corvane::OnlineTimeManager::HOST_SETTING, m_timeServer->Url(""));
        DebugPagesFixture::SetUp();
    }
    // Undoes SetUp in reverse: the base fixture is torn down while the setting and the server
    // still exist, and the server goes last.
    void TearDown() override {
        DebugPagesFixture::TearDown();
        Engine::BuildSettings::Unset(Corvane::OnlineTimeManager::HOST_SETTING);
        m_timeServer.reset();
    }
    // Waits at most 120 frames for the clock. The loop also ends when that limit is reached, so
    // ready() is asked again for the result. A failed boot returns before the clock's instance is
    // touched.
    bool BootSynchronised() {
        if (!BootUnlocked()) return false;
        for (int i = 0; i < 120 && !Corvane::OnlineTimeManager::instance->ready(); ++i) Step();
        return Corvane::OnlineTimeManager::instance->ready();
    }

private:
    std::unique_ptr<TestSupport::LoopbackServer> m_timeServer;
};

TEST_F(DebugTimePageTest, AnOffsetOfADayMovesBothClocksButNeverPastAYear) {
    ASSERT_TRUE(BootSynchronised());
    OpenPage<Corvane::DebugTimePopup>();
    Corvane::OnlineTimeManager& clock = *Corvane::OnlineTimeManager::instance;
    // Both clocks are read before the tap. They keep running, so the differences below are checked
    // against a range and not for exactly one day.
    const Engine::DateTime utc = clock.utcNow();
    const Engine::DateTime local = clock.now();
    ASSERT_TRUE(Tap("Offset/Columns/DayIncrementButton"));
    EXPECT_EQ(clock.offset(), Engine::TimeSpan::FromDays(1));
    Step();
    // Both shown times are a day on (and the few frames the taps took).
    const Engine::TimeSpan utcMoved = clock.utcNow() - utc;
    const Engine::TimeSpan localMoved = clock.now() - local;
    EXPECT_GE(utcMoved, Engine::TimeSpan::FromDays(1));
    EXPECT_LT(utcMoved, Engine::TimeSpan::FromDays(1) + Engine::TimeSpan::FromSeconds(5));
    EXPECT_GE(localMoved, Engine::TimeSpan::FromDays(1));
    EXPECT_EQ(UiDriver::TextOf("UTC/Value"), Corvane::DebugPageText::FormatSeconds(clock.utcNow()));

    // Sets the limit directly instead of tapping up to it. One more day would make 366, and the
    // offset has to stay at 365; the negative side is checked in the same way.
    clock.SetOffset(Engine::TimeSpan::FromDays(365));
    ASSERT_TRUE(Tap("Offset/Columns/DayIncrementButton"));
    EXPECT_EQ(clock.offset(), Engine::TimeSpan::FromDays(365));
    clock.SetOffset(-Engine::TimeSpan::FromDays(365));
    ASSERT_TRUE(Tap("Offset/Columns/DayDecrementButton"));
    EXPECT_EQ(clock.offset(), -Engine::TimeSpan::FromDays(365));
    ASSERT_TRUE(Tap("Offset/ResetButton"));
    EXPECT_EQ(clock.offset(), Engine::TimeSpan::Zero);
}

TEST_F(DebugTimePageTest, ForceOfflineShowsTheDeviceAsTheSourceAndHoldsTheFreeBox) {
    ASSERT_TRUE(BootSynchronised());
    ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
    Profile::instance().freeBoosterBox().Reset();  // a box is due now
    const Corvane::FreeBoosterBoxManager& box = *Corvane::FreeBoosterBoxManager::instance;
    // Confirms that the box is due while the server's time is in use, so the false at the end can
    // be put down to the forced offline state.
    ASSERT_TRUE(box.rewardsPending());
    OpenPage<Corvane::DebugTimePopup>();
    EXPECT_EQ(UiDriver::TextOf("Time Source/Value"), "Server");
    const std::string utcBefore = UiDriver::TextOf("UTC/Value");
    ASSERT_TRUE(Tap("Force Offline/Toggle"));
    RunFor(1.0);
    Corvane::OnlineTimeManager& clock = *Corvane::OnlineTimeManager::instance;
    EXPECT_TRUE(clock.cheatForceOffline());
    EXPECT_FALSE(clock.ready());
    EXPECT_EQ(UiDriver::TextOf("Time Source/Value"), "Device");
    // Only the first ten characters, the length of a date, are compared, since the time of day
    // moves on during the second that was run. The scripted time is 08:00, far from midnight.
    EXPECT_EQ(UiDriver::TextOf("UTC/Value").substr(0, 10), utcBefore.substr(0, 10));  // still the server's day
    EXPECT_FALSE(box.rewardsPending());
}

class DebugServiceDataPagesTest : public DebugPagesFixture {};

TEST_F(DebugServiceDataPagesTest, StarsRatedStopsAtFive) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugRatingPopup>();
    ASSERT_TRUE(Enter("Stars Rated", "9"));
    EXPECT_EQ(Profile::instance().rating().starsRated(), 5);
    ASSERT_TRUE(Enter("Times Rated", "3"));
    // Typing 3 leaves a counter of 2, so this field does not store the typed number as it stands.
    EXPECT_EQ(Profile::instance().rating().ratedCounter(), 2);
}

TEST_F(DebugServiceDataPagesTest, AHabitChoiceChangesTheProfileOnlyAndIsSavedWhenThePageHides) {
    ASSERT_TRUE(BootUnlocked());
    OpenPage<Corvane::DebugSegmentationPopup>();
    int announced = 0;
    // The subscription is declared after the counter its callback refers to, so it is destroyed
    // first.
    Engine::Subscription heard = Corvane::SegmentationManager::OnHabitSegmentChanged.Subscribe(
        nullptr, [&](Corvane::HabitSegment) { ++announced; });
    ASSERT_NE(Corvane::AnalyticsManager::instance, nullptr);
    auto* analytics = Corvane::AnalyticsManager::instance->AddLogger<TestSupport::RecordingAnalyticsLogger>();
    ASSERT_NE(analytics, nullptr);
    Step();
    // Read after the page has opened and a frame has run, so that saves made earlier are not
    // counted.
    const int savesBefore = saves();
    ASSERT_TRUE(Tap("Habit 3"));
    Step();
    EXPECT_EQ(Profile::instance().segmentation().habitSegment(), Corvane::HabitSegment::HABIT_3);
    EXPECT_EQ(announced, 0);
    // The names are gathered into a list so that a failure prints which events were reported, not
    // just how many.
    std::vector<std::string> reported;
    for (const auto& report : analytics->reports()) reported.push_back(report.name);
    EXPECT_EQ(reported, std::vector<std::string>{});
    EXPECT_EQ(saves(), savesBefore);
    ASSERT_TRUE(UiDriver::Tap("CloseButton"));
    RunFor(1.0);
    // Exactly one save for the whole visit, made by closing the page.
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_EQ((*SavedProfile())["segmentation"]["habitSegment"], "habit3");
}

}  // namespace
}  // namespace DebugTest
