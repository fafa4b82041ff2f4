#pragma once
// The game's local notifications: the table of named notifications and what is scheduled each time the
// game goes to the background: the free booster box once it is ready again, the first three days after
// install, and the next day of the seven-day login bonus (when it opens, a day later and two days later).
// Titles and bodies come from the localisation tables; the body may name the player level.
//
// Names sent from the debug page go out at the next trip to the background, five seconds on, outside the
// display window.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "services/notifications/LocalNotificationManagerBase.h"

namespace Corvane {

class LocalNotificationsManager final : public LocalNotificationManagerBase {
public:
    struct NotificationProperties {
        std::string titleStringID;
        std::string bodyStringID;
        std::string smallIcon;  // empty: DEFAULT_SMALL_ICON_ID
        std::string largeIcon;  // empty: DEFAULT_LARGE_ICON_ID
    };
    using Table = std::vector<std::pair<std::string, NotificationProperties>>;

    static constexpr const char* DEFAULT_SMALL_ICON_ID = "icon_0";
    static constexpr const char* DEFAULT_LARGE_ICON_ID = "icon_1";
    static constexpr double DEBUG_NOTIFICATION_DELAY = 5.0;  // seconds after going to the background

    // The first that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<LocalNotificationsManager> instance;

    // The table, in its order.
    static const Table& NOTIFICATION_PROPERTIES();
    const Table& properties() const { return NOTIFICATION_PROPERTIES(); }
    static const NotificationProperties* Find(std::string_view name);

    void Init() override;
    // The player's own switch in the settings.
    bool notificationsEnabled() const override;
    void ScheduleNotifications() override;

    // Schedules a table notification for `date` (device local time); a name the table lacks schedules nothing.
    void ScheduleNotification(const std::string& name, const Engine::DateTime& date, bool repeatDaily = false);
    // The debug page: a table name to go out at the next trip to the background.
    void ScheduleDebugNotification(const std::string& name);
    // Never scheduled by the game: "comeBack1" a day on, "comeBack2".."comeBack7" two to seven days on.
    void ScheduleComeBackNotifications();

protected:
    void Awake() override;

private:
    void ScheduleFreeBoosterBox();
    void ScheduleFirstDays();
    void ScheduleBonus();
    void ScheduleMotivational();
    void ScheduleDebug();

    std::vector<std::string> m_debugNotifications;
};

}  // namespace Corvane
