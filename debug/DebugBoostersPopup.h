#pragma once
// "Boosters": the stock and the unlocked flag of each of the five boosters. A booster without an entry in
// the profile reads as none in stock and locked, and gets its entry on the first write.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugBoostersPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Boosters"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
