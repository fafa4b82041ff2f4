#pragma once
// The local notifications of hosts without a notification service (desktop, headless, tests). It keeps
// the channels, the scheduled notifications and the shown ones in the data folder, as the operating system
// keeps them across starts of the game; nothing fires by itself. A test fires a scheduled notification
// (shown, and tapped if it says so) or sets the notification that launches the next start.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "sdk/notifications/NotificationCenter.h"

namespace Sdk {

class LocalNotificationCenter final : public NotificationCenter {
public:
    static constexpr const char* STATE_FILE = "LocalNotifications.json";

    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification notification;
    };

    LocalNotificationCenter();
    ~LocalNotificationCenter() override;
    LocalNotificationCenter(const LocalNotificationCenter&) = delete;
    LocalNotificationCenter& operator=(const LocalNotificationCenter&) = delete;

    // The stand-in NotificationCenter::Current() gives while no other service is installed.
    static LocalNotificationCenter& Shared();

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<NotificationIntent> GetLastIntent() override;

    // ---- test controls
    // The scheduled notification `id` fires: it is shown (a repeating one stays scheduled, one interval
    // later) and, when `tapped`, opens the game (the next GetLastIntent gives it; an auto-cancelling one
    // leaves the shade). False for an id that is not scheduled.
    bool Fire(int id, bool tapped = true);
    // The next start of the game is launched by tapping this notification.
    void SetLaunchNotification(const Notification& notification, const std::string& channel = "default");

    // ---- what a test reads
    std::vector<NotificationChannel> channels();
    std::vector<Scheduled> scheduled();
    std::vector<Scheduled> shown();
    int cancelAllRequests() const { return m_cancelAllRequests; }
    void Reset();

private:
    void Load();
    void Save() const;

    bool m_loaded = false;
    int m_nextId = 1;
    std::vector<NotificationChannel> m_channels;
    std::vector<Scheduled> m_scheduled;
    std::vector<Scheduled> m_shown;
    std::optional<NotificationIntent> m_lastIntent;
    std::optional<NotificationIntent> m_launch;  // for the next start
    int m_cancelAllRequests = 0;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
