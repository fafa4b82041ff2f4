#pragma once
// The operating system's local notifications as the game sees them: register a channel, schedule a
// notification on it, cancel every scheduled and shown one, and ask which notification opened the
// application. A host with a real notification service installs its own; everywhere else the local
// stand-in answers.
#include <optional>
#include <string>

#include "engine/core/ProviderSlot.h"
#include "sdk/notifications/Notification.h"

namespace Sdk {

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    // Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; the id of the scheduled notification (0: refused, as for
    // an unknown channel).
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    // The notification the player tapped to open or resume the application since the last ask; each is
    // handed out once.
    virtual std::optional<NotificationIntent> GetLastIntent() = 0;

    // The service in use: the one a host installed, else the local stand-in (LocalNotificationCenter::Shared()).
    static NotificationCenter& Current();
    // Installs a host's service, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(NotificationCenter* center);

private:
    static inline Engine::ProviderSlot<NotificationCenter> s_installed{"NotificationCenter"};
};

}  // namespace Sdk
