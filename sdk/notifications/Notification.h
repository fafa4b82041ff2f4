#pragma once
// The records of the local-notification service: a channel, one notification and the intent of a
// notification the player tapped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Sdk {

enum class NotificationImportance { NONE = 0, LOW = 2, DEFAULT = 3, HIGH = 4 };
enum class LockScreenVisibility { SECRET = -1, PRIVATE = 0, PUBLIC = 1 };
enum class NotificationStyle { NONE = 0, BIG_TEXT = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::DEFAULT;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::PRIVATE;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    NotificationStyle style = NotificationStyle::NONE;
    bool autoCancel = false;                         // removed when tapped
    Engine::DateTime fireTime;                       // the device's local time
    std::optional<Engine::TimeSpan> repeatInterval;  // none: fires once
    std::string intentData;                          // handed back when the player taps it

    friend bool operator==(const Notification&, const Notification&) = default;
};

// A notification the player tapped to open or resume the application.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    Notification notification;

    friend bool operator==(const NotificationIntent&, const NotificationIntent&) = default;
};

}  // namespace Sdk
