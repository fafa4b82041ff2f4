#pragma once
// "Daily Tasks": the day's win count and the last tier claimed.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugDailyTasksPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Daily Tasks"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
