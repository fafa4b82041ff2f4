#pragma once
// A page without rows that nothing opens: kept for recording store and marketing material on a clean
// background.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugMarketingPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Marketing"; }
    void CreateControls(Engine::Transform* parent) override { (void)parent; }
};

}  // namespace Corvane
