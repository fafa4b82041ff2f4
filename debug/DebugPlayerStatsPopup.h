#pragma once
// "Player Stats": the lifetime match statistics of the profile. The two win streaks hold each other in
// line: the longest streak never reads below the current one, whichever row is edited.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugPlayerStatsPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Player Stats"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
