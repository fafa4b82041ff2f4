/*
 * Listens for the level's completion between OnShow and OnHide, so that a match ending under the
 * open question closes it as cancelled.
 */
#include "screens/LevelQuitConfirmationPopup.h"

#include "match/Level.h"

namespace Corvane {

void LevelQuitConfirmationPopup::OnShow(const Params& param) {
    (void)param;
    m_levelCompleted = Level::OnCompleted.Subscribe(this, [this](Level&) { Close(true); });
}

void LevelQuitConfirmationPopup::OnHide() {
    m_levelCompleted.Reset();
}

void LevelQuitConfirmationPopup::OnBackKey() {
    if (PressOnBackKeyUp("CloseButton")) return;
    PressOnKeyUp(Engine::KeyCode::RETURN, "ConfirmButton");
}

void LevelQuitConfirmationPopup::OnButtonClicked(const std::string& name) {
    // Another name, such as "ConfirmButton", gives false here and so closes the popup as
    // confirmed.
    Close(name == "CloseButton" || name == "CancelButton");
}

}  // namespace Corvane
