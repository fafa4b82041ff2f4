#pragma once
// "Tutorials": every tutorial sequence as a switch that reads its completion in the profile and forces it
// complete (running its own completion) or incomplete (waiting for its trigger again), and both for all.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugTutorialsPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Tutorials"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
