/*
 * Lays out two switches, a spacer and one button for each name that
 * DebugPageText::NotificationNames returns. The switches go straight to Config by key, and the
 * buttons hand their name to LocalNotificationsManager.
 */
#include "debug/DebugNotificationsPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/Config.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace Corvane {

namespace {

// Both lambdas outlive this call and so hold their own copy of the key. A key that is not set
// reads as off.
void Switch(Engine::Transform* parent, const std::string& title, std::string key, bool top, bool bottom) {
    DebugToggleSwitchControl::Create(
        parent, title, [key] { return Config::instance().GetValue<bool>(key, false); },
        [key](bool on) { Config::instance().SetValue<bool>(key, on); }, top, bottom);
}

}  // namespace

void DebugNotificationsPopup::CreateControls(Engine::Transform* parent) {
    Switch(parent, "Basic Notifications", "notifications.basicEnabled", true, false);
    Switch(parent, "Motivational Notifications", "notifications.motivationalEnabled", false, true);
    DebugSpacerControl::Create(parent);
    const std::vector<std::string> names = DebugPageText::NotificationNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Copied for the handler, as names is gone once the page is built.
        const std::string name = names[i];
        DebugButtonControl::Create(
            parent, DebugPageText::NotificationButtonTitle(name),
            [this, name] {
                // Looked up at the tap, so the page can be built before the manager exists.
                if (LocalNotificationsManager* service = LocalNotificationsManager::instance.get())
                    service->ScheduleDebugNotification(name);
                ShowToast(SCHEDULED_MESSAGE);
            },
            i == 0, i + 1 == names.size());
    }
}

}  // namespace Corvane
