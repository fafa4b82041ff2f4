#pragma once
// "Notifications": the two notification switches of the running process (configuration overrides the
// service reads when it schedules, at the next pause) and one button per named notification that
// schedules it at once for a test.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugNotificationsPopup final : public DebugPopupBase {
public:
    static constexpr const char* SCHEDULED_MESSAGE = "Notification scheduled. Minimize or quit to get it.";

    std::string title() const override { return "Notifications"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
