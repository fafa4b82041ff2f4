#pragma once
// Asks whether to give up the match ("levelQuitConfirmation"). Confirming closes it not cancelled (the
// match screen then aborts the level); Escape, the close and cancel buttons close it cancelled, and so does
// the match completing on its own while it is open.
#include <string>

#include "engine/core/Event.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class Level;

class LevelQuitConfirmationPopup final : public Popup {
public:
    void OnShow(const Params& param) override;
    void OnHide() override;
    // Escape released acts as "CloseButton", else Return released as "ConfirmButton".
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

private:
    Engine::Subscription m_levelCompleted;
};

}  // namespace Corvane
