#pragma once
// The cycle of the game's local notifications: every time the game goes to the background, everything
// pending is cancelled and a fresh set scheduled (when the player allows notifications); every time it
// comes back, everything is cancelled. The notification that opened the game is queued. Notifications
// fire only inside the display window of the local day, from displayWindowHourMin:00 up to
// displayWindowHourMax:00; a moment outside it moves to the window's next opening.
#include <deque>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/ManagerBase.h"
#include "services/notifications/LocalNotification.h"

namespace Corvane {

class LocalNotificationManagerBase : public ManagerBase {
public:
    static constexpr int DEFAULT_DISPLAY_WINDOW_HOUR_MIN = 10;
    static constexpr int DEFAULT_DISPLAY_WINDOW_HOUR_MAX = 22;
    static constexpr const char* DEFAULT_CHANNEL_ID = "default";

    virtual void ScheduleNotifications() = 0;
    virtual bool notificationsEnabled() const = 0;

    // The notifications that opened or resumed the game in this run, oldest first.
    const std::deque<LocalNotification>& notifications() const { return m_notifications; }
    int displayWindowHourMin() const { return m_displayWindowHourMin; }
    int displayWindowHourMax() const { return m_displayWindowHourMax; }

    // `date` (device local time) moved into the display window.
    Engine::DateTime GetNotificationDate(const Engine::DateTime& date) const;
    // The device's local time now plus `delay`, moved into the display window.
    Engine::DateTime GetNotificationDate(const Engine::TimeSpan& delay) const;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void ResetQueue();
    // Takes the displayed window from the configuration ("notifications.minHour", "notifications.maxHour");
    // missing keys keep 10 and 22, and a window that is empty or outside the day is refused with a warning.
    void ReadDisplayWindow();
    static void RegisterChannel();
    // Queues the notification that opened the game, if any, and reports "localNotificationOpened".
    void ReadOpeningNotification();
    static void CancelAll();
    // Hands one notification to the operating system for `date` on the default channel.
    static void Send(const LocalNotification& notification, const Engine::DateTime& date, bool repeatDaily);

private:
    std::deque<LocalNotification> m_notifications;
    int m_displayWindowHourMin = DEFAULT_DISPLAY_WINDOW_HOUR_MIN;
    int m_displayWindowHourMax = DEFAULT_DISPLAY_WINDOW_HOUR_MAX;
};

}  // namespace Corvane
