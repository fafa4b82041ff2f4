/*
 * Decides by button name and clock state whether the warning closes, stays under a notice, or
 * hands over to the next popup.
 */
#include "services/accountdeletion/DeleteAccountWarningPopup.h"

#include "foundation/OnlineTimeManager.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

void DeleteAccountWarningPopup::OnBackKey() {
    PressOnBackKeyDown(CLOSE_BUTTON);
}

void DeleteAccountWarningPopup::OnButtonClicked(const std::string& name) {
    if (name != CONFIRM_BUTTON) {
        Close(true);
        return;
    }
    // A clock manager that does not exist counts as offline, just like one that is not ready.
    const bool online = OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
    if (!online) {
        // The notice goes on top; the warning waits underneath for another try.
        if (PopupManager::instance) PopupManager::instance->Show(CONNECTION_POPUP_ID);
        return;
    }
    Close(true);
    if (PopupManager::instance) PopupManager::instance->Show(ACCEPT_POPUP_ID);
}

}  // namespace Corvane
