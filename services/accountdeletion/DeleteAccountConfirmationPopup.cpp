/*
 * Turns one button name into a quit request; any other name falls through without effect.
 */
#include "services/accountdeletion/DeleteAccountConfirmationPopup.h"

#include "engine/platform/Application.h"

namespace Corvane {

void DeleteAccountConfirmationPopup::OnButtonClicked(const std::string& name) {
    if (name == CONFIRM_BUTTON) Engine::Application::Quit();
}

}  // namespace Corvane
