#pragma once
// "Avatars": which avatars the player owns. Only the catalogue's NORMAL avatars are listed, and "Add All"
// gives exactly those (an owned avatar of another kind is then no longer owned).
#include <string>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugAvatarsPopup final : public DebugPopupBase {
public:
    std::string title() const override { return "Avatars"; }

    void CreateControls(Engine::Transform* parent) override;
};

}  // namespace Corvane
