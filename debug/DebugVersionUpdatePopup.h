#pragma once
// "Version Update": the stored result of the version check, its reset, and a simulated suggested or
// mandatory update, which leaves the debug menu for the splash screen so that its popup opens as on a
// real start.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugVersionUpdatePopup final : public DebugPopupBase {
public:
    static constexpr const char* RESET_MESSAGE = "Version update data was reset";
    static constexpr const char* SUGGESTED_MESSAGE = "Suggested update will be shown";
    static constexpr const char* MANDATORY_MESSAGE = "Mandatory update will be shown";

    std::string title() const override { return "Version Update"; }

    void CreateControls(Engine::Transform* parent) override;

private:
    // The splash screen as a fresh history, then every popup closed (the debug menu too).
    static void ReturnToSplash();
};

}  // namespace Corvane
