#pragma once
// "AI Simulation": the settings of a batch of matches in which the computer plays both seats (the
// simulation service's own record, kept for the life of the process) and the start of the batch. "Start"
// closes every popup and hands over to the service, which runs the batch on the match screen; the page
// itself plays nothing.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugAISimulationPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "AI Simulation"; }

    void CreateControls(Engine::Transform* parent) override;

    // Closes every popup without callbacks and starts the batch.
    static void Start();
};

}  // namespace Corvane
