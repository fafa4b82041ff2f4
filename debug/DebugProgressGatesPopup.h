#pragma once
// "Progress Gates": every progress gate, each saved and announced on its own when it changes.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugProgressGatesPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Progress Gates"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
