#pragma once
// "Stages": the current stage, chosen from the catalogue (another stage starts its level count over), and
// the count of levels played on it.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugStagesPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Stages"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
