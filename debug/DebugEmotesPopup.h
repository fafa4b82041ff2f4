#pragma once
// "Emotes": the emotes the player owns and has equipped. Equipping the owned emotes fills the equipped
// list in owned order up to the most the match bar can hold.
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugEmotesPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Emotes"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
