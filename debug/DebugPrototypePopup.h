#pragma once
// "Prototype": the in-match tuning page. The match screen opens a new one on a double tap on the
// scoreboard while a match runs (the level pauses meanwhile). Most rows override the match rules'
// configuration keys in memory only, through Config::SetValue: the override holds until the configuration
// is loaded again or a raw entry is edited on the "Configuration" page, and nothing of it is saved. The
// other rows set the opponent's difficulty, the stored base difficulty, the bonus-items gate and the match
// screen's debug text; three buttons restart the level, reload the configuration and reset the profile.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugPrototypePopup final : public DebugPopupBase {
public:
    static constexpr const char* RESTART_PARAM = "restart";
    static constexpr const char* NO_MATCH_TEXT = "No match running";
    static constexpr const char* CONFIG_RESET_MESSAGE = "Configuration reset to default values";
    static constexpr const char* CONFIG_RESET_FAILED_MESSAGE = "Configuration could not be loaded";

    std::string title() const override { return "Prototype"; }

    void CreateControls(Engine::Transform* parent) override;

    // Makes this page the one the match screen's scoreboard double tap opens (for the running runtime).
    static void InstallTuningPageFactory();

private:
    void ResetConfiguration();
};

}  // namespace Corvane
