#pragma once
// "General": the frame-rate meter and the match screen's debug text, and facts about the build, the
// device, the screen, the player's country and language, the deep link and install campaign and the
// profile's sessions. Every fact is read when the page is built (a long press copies it).
#include <set>
#include <string>

#include "debug/DebugPopupBase.h"

namespace Engine {
class Node;
}

namespace Corvane {

class DebugGeneralPopup final : public DebugPopupBase {
public:
    static constexpr const char* FPS_METER_PATH = "Prefabs/UI/Debug/FPSMeter";
    // The engine as the game names it (Engine::Application gives its version).
    static constexpr const char* ENGINE_NAME = "Engine";

    std::string title() const override { return "General"; }
    std::set<std::string> keywords() const override;

    // The deep link without "https://", or "-" when there is none.
    static std::string FormatLink();

    // The one frame-rate meter of the process: null until it is first switched on.
    static Engine::Node* fpsMeter();
    static bool fpsMeterShowing();
    static void SetFpsMeterShowing(bool show);

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
