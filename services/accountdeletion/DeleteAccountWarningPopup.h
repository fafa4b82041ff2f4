#pragma once
// The first step of deleting the account ("deleteAccountWarning"), opened by the settings popup with no
// parameters. "ConfirmButton" goes on to "deleteAccountAccept" while the trusted clock is synchronised
// (the game's test of being online) and opens "deleteAccountConnection" over it otherwise; every other
// button, the dimmer and Escape close it cancelled.
#include <string>

#include "ui/navigation/Popup.h"

namespace Corvane {

class DeleteAccountWarningPopup final : public Popup {
public:
    static constexpr const char* ID = "deleteAccountWarning";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* ACCEPT_POPUP_ID = "deleteAccountAccept";
    static constexpr const char* CONNECTION_POPUP_ID = "deleteAccountConnection";

    // Escape down acts as "CloseButton".
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;
};

}  // namespace Corvane
