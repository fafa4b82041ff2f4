#pragma once
// "Bonus Ftue": the seven-day login bonus, whose gate is open exactly while its last reward is still to be collected.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugBonusFtuePopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Bonus Ftue"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
