// The local notifications: what is scheduled stays with the install; a test fires one or sets the
// notification that launches the next start, and the game hears of each tap once.
#include "sdk/notifications/LocalNotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sdk/SdkTestFrames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

Sdk::NotificationChannel DefaultChannel() {
    Sdk::NotificationChannel channel;
    channel.id = "default";
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = Sdk::NotificationImportance::HIGH;
    channel.lockScreenVisibility = Sdk::LockScreenVisibility::PRIVATE;
    return channel;
}

Sdk::Notification Reminder(std::string title, bool repeating = false) {
    Sdk::Notification notification;
    notification.title = std::move(title);
    notification.text = "Your box is ready";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.style = Sdk::NotificationStyle::BIG_TEXT;
    notification.autoCancel = true;
    notification.fireTime = Engine::DateTime(2026, 1, 2, 10, 0, 0, Engine::DateTimeKind::LOCAL);
    if (repeating) notification.repeatInterval = Engine::TimeSpan::FromDays(1);
    notification.intentData = R"({"name":"freeBoosterBoxReady"})";
    return notification;
}

TEST(LocalNotificationCenter, AFiredNotificationOpensTheGameOnceAndCancelAllClearsEverything) {
    TestSupport::TestRuntime runtime(SdkTest::Frames());
    Sdk::LocalNotificationCenter& center = Sdk::LocalNotificationCenter::Shared();
    Sdk::NotificationCenter& notifications = Sdk::NotificationCenter::Current();
    EXPECT_EQ(notifications.Send(Reminder("no channel yet"), "default"), 0);
    notifications.RegisterChannel(DefaultChannel());
    const int once = notifications.Send(Reminder("once"), "default");
    const int daily = notifications.Send(Reminder("daily", true), "default");
    EXPECT_NE(once, daily);
    EXPECT_FALSE(notifications.GetLastIntent());

    EXPECT_TRUE(center.Fire(daily, false));  // shown, not tapped
    ASSERT_EQ(center.scheduled().size(), 2u);
    EXPECT_EQ(center.scheduled()[1].notification.fireTime, Engine::DateTime(2026, 1, 3, 10, 0, 0));
    EXPECT_TRUE(center.Fire(once));
    const auto intent = notifications.GetLastIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->id, once);
    EXPECT_EQ(intent->notification, Reminder("once"));
    EXPECT_FALSE(notifications.GetLastIntent());  // handed out once
    EXPECT_FALSE(center.Fire(once));              // no longer scheduled
    ASSERT_EQ(center.shown().size(), 1u);         // the tapped one cancelled itself

    notifications.CancelAll();
    EXPECT_TRUE(center.scheduled().empty());
    EXPECT_TRUE(center.shown().empty());
}

TEST(LocalNotificationCenter, TheScheduleAndTheLaunchNotificationSurviveTheNextStart) {
    TestSupport::TempFolder install;
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        Sdk::NotificationCenter::Current().RegisterChannel(DefaultChannel());
        Sdk::NotificationCenter::Current().Send(Reminder("tomorrow"), "default");
        Sdk::LocalNotificationCenter::Shared().SetLaunchNotification(Reminder("opened the game"));
    }
    {
        TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
        Sdk::LocalNotificationCenter& center = Sdk::LocalNotificationCenter::Shared();
        ASSERT_EQ(center.channels().size(), 1u);
        EXPECT_EQ(center.channels()[0], DefaultChannel());
        ASSERT_EQ(center.scheduled().size(), 1u);
        EXPECT_EQ(center.scheduled()[0].notification, Reminder("tomorrow"));
        const auto launch = Sdk::NotificationCenter::Current().GetLastIntent();
        ASSERT_TRUE(launch);
        EXPECT_EQ(launch->notification.title, "opened the game");
        EXPECT_EQ(launch->channel, "default");
    }
    TestSupport::TestRuntime runtime(SdkTest::Frames(install.path()));
    EXPECT_FALSE(Sdk::NotificationCenter::Current().GetLastIntent());  // only the start it launched
}

}  // namespace
