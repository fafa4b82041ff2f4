/*
 * Places the game's local notifications with the system when the game is paused and withdraws them
 * when it resumes. On gaining focus it reads the notification that opened the game, records it in
 * m_notifications and reports it to analytics. Send and ReadOpeningNotification share a small JSON
 * object, which carries the game's own name for a notification through the system and back. The
 * display window moves dates that fall outside the allowed hours to the next opening.
 */
#include "services/notifications/LocalNotificationManagerBase.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/time/DeviceClock.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "sdk/notifications/NotificationCenter.h"

namespace Corvane {

namespace {

Sdk::NotificationCenter& Center() {
    return Sdk::NotificationCenter::Current();
}

}  // namespace

// The window includes its first hour and excludes its last. With 10 to 22, 21:59 stays as it is,
// 09:30 moves to 10:00 the same day and 22:15 to 10:00 the next day.
Engine::DateTime LocalNotificationManagerBase::GetNotificationDate(const Engine::DateTime& date) const {
    const int hour = date.Hour();
    if (hour >= m_displayWindowHourMin && hour < m_displayWindowHourMax) return date;
    const Engine::DateTime opening = date.Date().AddHours(m_displayWindowHourMin);
    return hour < m_displayWindowHourMin ? opening : opening.AddDays(1);
}

// Counts from local time, because the window is in hours of the player's day. With 10 to 22, a
// delay of five hours at 20:00 lands on 01:00 and so moves to 10:00 that morning.
Engine::DateTime LocalNotificationManagerBase::GetNotificationDate(const Engine::TimeSpan& delay) const {
    return GetNotificationDate(Engine::DeviceClock::Current().LocalNow() + delay);
}

// Also puts the default window back, so it belongs before ReadDisplayWindow; called after it, it
// would discard the configured hours.
void LocalNotificationManagerBase::ResetQueue() {
    m_notifications.clear();
    m_displayWindowHourMin = DEFAULT_DISPLAY_WINDOW_HOUR_MIN;
    m_displayWindowHourMax = DEFAULT_DISPLAY_WINDOW_HOUR_MAX;
}

void LocalNotificationManagerBase::ReadDisplayWindow() {
    Config& config = Config::instance();
    const int min = config.GetValue<int>("notifications.minHour", DEFAULT_DISPLAY_WINDOW_HOUR_MIN);
    const int max = config.GetValue<int>("notifications.maxHour", DEFAULT_DISPLAY_WINDOW_HOUR_MAX);
    // A window must lie within one day and hold at least one hour: 0-24 is accepted, 9-9 and 22-6
    // are refused. Both limits are then set together, so a bad pair never leaves half a change.
    if (min < 0 || max > 24 || min >= max) {
        Engine::Log::Warning("[LocalNotifications] the display window " + std::to_string(min) + "-" +
                             std::to_string(max) + " is not a span of the day; keeping " +
                             std::to_string(m_displayWindowHourMin) + "-" + std::to_string(m_displayWindowHourMax));
        return;
    }
    m_displayWindowHourMin = min;
    m_displayWindowHourMax = max;
}

void LocalNotificationManagerBase::RegisterChannel() {
    Sdk::NotificationChannel channel;
    // Send posts to this same id, so the channel has to be registered before the first
    // notification is sent.
    channel.id = DEFAULT_CHANNEL_ID;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = Sdk::NotificationImportance::HIGH;
    channel.lockScreenVisibility = Sdk::LockScreenVisibility::PRIVATE;
    Center().RegisterChannel(channel);
}

void LocalNotificationManagerBase::ReadOpeningNotification() {
    const std::optional<Sdk::NotificationIntent> intent = Center().GetLastIntent();
    if (!intent) return;
    LocalNotification received;
    received.id = intent->id;
    received.title = intent->notification.title;
    received.body = intent->notification.text;
    received.smallIcon = intent->notification.smallIcon;
    received.largeIcon = intent->notification.largeIcon;
    // Data that is empty, malformed or not an object leaves the name unset, but the notification
    // is still recorded and reported.
    if (!intent->notification.intentData.empty()) {
        const std::optional<Json> data = JsonView::Parse(intent->notification.intentData);
        if (data && data->is_object()) {
            received.name = JsonView((*data).contains("name") ? data->at("name") : Json()).Text();
            if (data->contains("payload")) received.payload = data->at("payload");
        }
    }
    m_notifications.push_back(received);
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) {
        analytics->ReportEvent("localNotificationOpened", "localNotificationName", received.name);
    }
}

void LocalNotificationManagerBase::CancelAll() {
    Center().CancelAll();
}

void LocalNotificationManagerBase::Send(const LocalNotification& notification, const Engine::DateTime& date,
                                        bool repeatDaily) {
    Sdk::Notification out;
    out.title = notification.title;
    out.text = notification.body;
    out.smallIcon = notification.smallIcon;
    out.largeIcon = notification.largeIcon;
    out.style = Sdk::NotificationStyle::BIG_TEXT;
    out.autoCancel = true;
    out.fireTime = date;
    if (repeatDaily) out.repeatInterval = Engine::TimeSpan::FromDays(1);
    // ReadOpeningNotification reads these same keys, so a change here needs one there. The payload
    // key is left out when there is none, which keeps it absent on the way back.
    Json data = Json::object();
    data["name"] = notification.name;
    if (notification.payload) data["payload"] = *notification.payload;
    out.intentData = data.dump();
    Center().Send(out, DEFAULT_CHANNEL_ID);
}

void LocalNotificationManagerBase::OnApplicationFocus(bool focused) {
    if (!m_initialized || !focused) return;
    try {
        ReadOpeningNotification();
    } catch (const std::exception&) {
        // A notification we cannot read opens the game all the same.
    }
}

void LocalNotificationManagerBase::OnApplicationPause(bool paused) {
    if (!m_initialized) return;
    try {
        if (!paused) {
            CancelAll();
        } else if (notificationsEnabled()) {
            // Cancelling first keeps a second pause without a resume in between from scheduling
            // the same notifications twice.
            CancelAll();
            ScheduleNotifications();
        }
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LocalNotifications] scheduling stopped: ") + e.what());
    }
}

}  // namespace Corvane
