// The local notifications: cancelled on every return, scheduled afresh on every trip to the background
// from the profile and the trusted clock, always inside the display window; the notification that opened
// the game is queued, reported, and keeps the game from greeting the player with an advert.
#include "services/notifications/LocalNotificationsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "foundation/JsonView.h"
#include "foundation/StringManager.h"
#include "profile/ProgressGateManager.h"
#include "progression/BonusFtueManager.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/notifications/LocalNotificationCenter.h"
#include "services/ads/AdvertisingManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Config;
using Corvane::LocalNotificationsManager;
using Corvane::Profile;
using Engine::DateTime;
using Engine::DateTimeKind;
using Sdk::LocalNotificationCenter;

// Test dates share March 2026, so a moment reads as day and hour: Local(11, 19) is 19:00 on the
// 11th. They are of the LOCAL kind because the display window is given in local hours.
DateTime Local(int day, int hour, int minute = 0) {
    return DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::LOCAL);
}

class LocalNotificationsTest : public ProgressionTesting::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // A time zone two hours ahead keeps local time and UTC apart, so code that took one for
        // the other would miss the expected times by two hours.
        runtime().deviceClock().SetTimeZoneOffset(Engine::TimeSpan(2, 0, 0));
        runtime().deviceClock().SetUtcNow(DateTime(2026, 3, 10, 18, 0, 0, DateTimeKind::UTC));  // 20:00 local
        Engine::Node::Create("Strings")->AddComponent<Corvane::StringManager>()->Init();
        Config::instance().SetValue<bool>("notifications.basicEnabled", true);
        Config::instance().SetValue<bool>("notifications.motivationalEnabled", false);
        // This creation date lies more than two months before the clock, so the notifications of a
        // player's first days are all in the past. A test that wants one has to set a later date
        // itself.
        Profile::instance().meta().SetCreatedTimestamp(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::UTC));
    }
    // Init reads the display window from the configuration, so a test sets its window before
    // calling this. Each call makes a new node and points `manager` at it; an earlier manager
    // stays until the test destroys it.
    LocalNotificationsManager* Start() {
        manager = Engine::Node::Create("LocalNotifications")->AddComponent<LocalNotificationsManager>();
        manager->Init();
        return manager;
    }
    static LocalNotificationCenter& center() { return LocalNotificationCenter::Shared(); }
    // The names scheduled now with their local fire times.
    static std::vector<std::pair<std::string, DateTime>> Scheduled() {
        std::vector<std::pair<std::string, DateTime>> out;
        for (const auto& s : center().scheduled()) {
            const std::optional<Corvane::Json> data = Corvane::JsonView::Parse(s.notification.intentData);
            // A payload that does not parse is listed under an empty name, so the comparison in
            // the test fails and shows the entry instead of losing it.
            out.emplace_back(data ? (*data)["name"].get<std::string>() : "", s.notification.fireTime);
        }
        return out;
    }
    // The pause is followed by one step, and the tests read the center only after that. A second
    // trip needs Return in between, because the game is still paused after the first.
    void Background() {
        runtime().SetPaused(true);
        Step();
    }
    void Return() {
        runtime().SetPaused(false);
        Step();
    }

    LocalNotificationsManager* manager = nullptr;
};

TEST_F(LocalNotificationsTest, TheDisplayWindowMovesMomentsToItsNextOpening) {
    Start();
    struct Case {
        DateTime at;
        DateTime fires;
    };
    // The window includes its first hour and excludes its last. 09:30 waits for 10:00 the same
    // day, 21:59 stays to the minute, 22:00 is already too late and goes to 10:00 the next day,
    // and midnight belongs to the day that is beginning.
    for (const Case& c : {Case{Local(10, 9, 30), Local(10, 10)}, Case{Local(10, 21, 59), Local(10, 21, 59)},
                          Case{Local(10, 22), Local(11, 10)}, Case{Local(10, 0), Local(10, 10)}}) {
        EXPECT_EQ(manager->GetNotificationDate(c.at), c.fires) << c.at.Hour() << ":" << c.at.Minute();
    }
}

TEST_F(LocalNotificationsTest, ABrokenWindowIsRefusedAndKeepsTenToTwentyTwo) {
    struct Case {
        bool set;
        int min;
        int max;
        bool warned;
    };
    // The pairs are a reversed window, an empty one, a start below 0 and an end above 24. Both
    // hours fall back together: in 8-25 the 8 would be valid alone, but the result is still 10-22.
    for (const Case& c :
         {Case{true, 22, 10, true}, Case{true, 12, 12, true}, Case{true, -1, 20, true}, Case{true, 8, 25, true}}) {
        SCOPED_TRACE(std::to_string(c.min) + "-" + std::to_string(c.max));
        Config::instance().SetRawEntry("notifications.minHour", c.set ? Corvane::Json(c.min) : Corvane::Json::object());
        Config::instance().SetRawEntry("notifications.maxHour", c.set ? Corvane::Json(c.max) : Corvane::Json::object());
        TestSupport::LogCapture log;
        Start();
        EXPECT_EQ(manager->displayWindowHourMin(), 10);
        EXPECT_EQ(manager->displayWindowHourMax(), 22);
        EXPECT_EQ(log.Contains("display window", Engine::LogLevel::WARNING), c.warned);
        // The manager of this round is destroyed before the next one is made, so each round reads
        // its own pair with a fresh Init.
        Engine::Destroy(&manager->node());
        Step();
    }
    // 24 is a valid end and lets the window run to midnight, while the 25 above is one too many.
    // The valid pair comes last, after the refused ones, and is taken as it stands.
    Config::instance().SetRawEntry("notifications.minHour", Corvane::Json(8));
    Config::instance().SetRawEntry("notifications.maxHour", Corvane::Json(24));
    Start();
    EXPECT_EQ(manager->displayWindowHourMin(), 8);
    EXPECT_EQ(manager->displayWindowHourMax(), 24);
}

// Built on its own runtime, because the fixture fills in a configuration. Two missing hours read
// as 0 and 0 would make a window at midnight; they have to give the defaults instead, and without
// a warning, since nothing wrong was configured.
TEST(LocalNotificationsWindow, MissingKeysMeanTenToTwentyTwoNotMidnight) {
    TestSupport::TestRuntime run(TestSupport::TestResourcesOptions());  // resources without a configuration
    {
        TestSupport::LogCapture quiet;  // the missing configuration's own error
        Config::instance().Load();
    }
    Profile::instance().Reset();
    // This capture starts after the one for loading has ended, so it holds messages from the
    // manager's start and not the loading error.
    TestSupport::LogCapture log;
    auto* manager = Engine::Node::Create("LocalNotifications")->AddComponent<LocalNotificationsManager>();
    manager->Init();
    EXPECT_EQ(manager->displayWindowHourMin(), 10);
    EXPECT_EQ(manager->displayWindowHourMax(), 22);
    EXPECT_FALSE(log.Contains("display window", Engine::LogLevel::WARNING));
}

TEST_F(LocalNotificationsTest, ABackgroundTripCancelsThenSchedulesAndAReturnCancels) {
    Profile::instance().meta().SetCreatedTimestamp(DateTime(2026, 3, 8, 17, 0, 0, DateTimeKind::UTC));  // 2 d 1 h ago
    Start();
    // The count is taken after Start and later compared by difference, so cancelling done during
    // Init does not matter here.
    const int cancels = center().cancelAllRequests();
    Background();
    EXPECT_EQ(center().cancelAllRequests(), cancels + 1);
    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);  // of the first days only the third is still ahead
    EXPECT_EQ(scheduled[0].first, "ftueDay3");
    // The creation time is 17:00 UTC, 19:00 local on the 8th. The first and second days after it
    // end at 19:00 on the 9th and 10th, already past at 20:00 on the 10th. The third falls at
    // 19:00 on the 11th, inside the window, and so is not moved.
    EXPECT_EQ(scheduled[0].second, Local(11, 19));  // created 19:00 local on the 8th, three days on
    const Sdk::Notification shown = center().scheduled()[0].notification;
    EXPECT_FALSE(shown.title.empty());
    // The game's texts can carry this layout tag; it must be gone before the title is handed to
    // the notification center.
    EXPECT_EQ(shown.title.find("<NOBR>"), std::string::npos);
    EXPECT_EQ(shown.smallIcon, "icon_0");
    EXPECT_EQ(shown.largeIcon, "icon_1");
    EXPECT_EQ(center().scheduled()[0].channel, "default");

    Return();
    EXPECT_EQ(center().cancelAllRequests(), cancels + 2);
    EXPECT_TRUE(center().scheduled().empty());

    // With notifications switched off in the player's settings a trip to the background does not
    // even cancel: the count stays at two above the start. The list is empty because the return
    // before it cleared it.
    Profile::instance().settings().general().SetNotifications(false);
    Background();
    EXPECT_EQ(center().cancelAllRequests(), cancels + 2);
    EXPECT_TRUE(center().scheduled().empty());
}

TEST_F(LocalNotificationsTest, TheNextBonusDayIsAnnouncedWhenItOpensAndOnTheTwoDaysAfter) {
    Synchronise("2026-03-10 18:00:00.000000");  // 20:00 local
    auto* bonus = Engine::Node::Create("BonusFtue")->AddComponent<Corvane::BonusFtueManager>();
    bonus->Init();
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BONUS_FTUE, true);
    Start();
    // Day 3 claimed on the 10th makes day 4 the next one, on the 11th. Its opening is moved to
    // 10:00 by the display window, and the two reminders follow 24 and 48 hours after that, on the
    // 12th and 13th.
    Profile::instance().bonusFtue().SetLastClaimedDay(3);
    Profile::instance().bonusFtue().SetLastClaimedDate(Local(10, 15));
    Background();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, DateTime>>{{"bonusFtue4Ready", Local(11, 10)},
                                                                          {"bonusFtue4After24h", Local(12, 10)},
                                                                          {"bonusFtue4After48h", Local(13, 10)}}));
    Return();
    // Twelve hours after 18:00 UTC is 06:00 UTC on the 11th, and the trusted clock is set to the
    // same moment. Day 4 has opened by then, so its first notice is dropped although 10:00 is
    // still ahead; the reminders keep their times.
    runtime().deviceClock().Advance(12.0 * 3600.0);  // the next morning, 08:00
    Synchronise("2026-03-11 06:00:00.000000");
    Background();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, DateTime>>{{"bonusFtue4After24h", Local(12, 10)},
                                                                          {"bonusFtue4After48h", Local(13, 10)}}));
    // There is nothing to announce before the first claim (0), nor after day 7, which has no day
    // following it.
    for (const int claimed : {0, 7}) {
        Return();
        Profile::instance().bonusFtue().SetLastClaimedDay(claimed);
        Background();
        EXPECT_TRUE(Scheduled().empty()) << claimed;
    }
}

TEST_F(LocalNotificationsTest, AnOpeningNotificationIsQueuedReportedAndSparesTheNextReturnAnAdvert) {
    Sdk::Notification launch;
    launch.title = "Your box is ready";
    launch.intentData = R"({"name":"freeBoosterBoxReady"})";
    center().SetLaunchNotification(launch);
    center().Reset();  // a new start of the game: the stand-in reads its state again
    Start();
    // The queue is checked straight after Start with no step in between, so Init itself has to
    // pick up the notification that opened the game.
    ASSERT_EQ(manager->notifications().size(), 1u);
    EXPECT_EQ(manager->notifications().front().name, "freeBoosterBoxReady");
    bool reported = false;
    for (const auto& report : reports->reports()) {
        if (report.name != "localNotificationOpened") continue;
        reported = true;
        EXPECT_EQ(report.parameters, (Corvane::AnalyticsParams{{"localNotificationName", "freeBoosterBoxReady"}}));
    }
    EXPECT_TRUE(reported);

    // The advert a long absence would bring is not shown, and its arming stays.
    Profile::instance().settings().general().SetConsent(Corvane::Consent::GRANTED);
    // Together with consent, the network and a ready advert, these settings meet the conditions
    // for an advert on return. Level 0 rules nobody out and 61 seconds away exceeds the threshold
    // of 60, so the opening notification is what holds the advert back.
    Config::instance().SetValue<bool>("ads.interstitials.showOnAppResume", true);
    Config::instance().SetValue<float>("ads.interstitials.appResumedThreshold", 60.0f);
    Config::instance().SetValue<int>("ads.interstitials.minimumLevel", 0);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::VIA_LOCAL_AREA);
    auto* ads = Engine::Node::Create("AdvertisingManager")->AddComponent<Corvane::AdvertisingManager>();
    ads->Init();
    Sdk::LocalAdMediation::Shared().SetInterstitialReady(true);
    runtime().SetPaused(true);
    runtime().RunFor(61.0);
    runtime().SetPaused(false);
    // The flag is still true, so this return was spared without switching off adverts for later
    // ones.
    EXPECT_TRUE(ads->showInterstitialOnResume);
    EXPECT_EQ(ads->state(), Corvane::AdvertisingManager::State::IDLE);
    // Calls are compared by their beginning, so a recorded call that carries more text after the
    // name is found too.
    for (const std::string& call : Sdk::LocalAdMediation::Shared().calls())
        EXPECT_EQ(call.rfind("ShowInterstitial", 0), std::string::npos);
}

TEST_F(LocalNotificationsTest, ADebugNameGoesOutAtTheNextTripFiveSecondsOnOutsideTheWindow) {
    Start();
    manager->ScheduleDebugNotification("comeBack3");
    manager->ScheduleDebugNotification("noSuchName");
    // Basic notifications are switched off after the request, which shows that a debug
    // notification goes out without them. The unknown name adds no entry, so one remains.
    Config::instance().SetValue<bool>("notifications.basicEnabled", false);
    Background();
    // The time is read after the trip, while the fire time was worked out during it. The check
    // therefore allows half a second around the five.
    const DateTime local = runtime().deviceClock().LocalNow();
    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].first, "comeBack3");
    EXPECT_NEAR((scheduled[0].second - local).TotalSeconds(), 5.0, 0.5);  // 20:00 lies outside 10-22
    Return();
    Background();
    EXPECT_TRUE(Scheduled().empty());  // sent once
    // The size of the table is fixed here, so adding or removing a notification means changing
    // this number as well.
    EXPECT_EQ(LocalNotificationsManager::NOTIFICATION_PROPERTIES().size(), 29u);
}

}  // namespace
