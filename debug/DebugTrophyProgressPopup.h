#pragma once
// "Trophy Progress": the player's tier on the trophy road and the trophies within it. Neither is saved at once; the
// page's own save when it hides writes them.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugTrophyProgressPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Trophy Progress"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
