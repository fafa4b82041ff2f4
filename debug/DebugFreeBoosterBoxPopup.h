#pragma once
// "Free Booster Box": the next claim date of the free booster box, which a reset unsets (a box is then claimable, the
// feature's gate stays as it is).
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugFreeBoosterBoxPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Free Booster Box"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
