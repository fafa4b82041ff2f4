#pragma once
// "Server Time": where the game's time comes from, the trusted UTC and local times, the debug offset of
// the game's clock and the forced offline state of the trusted clock.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugTimePopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Server Time"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
