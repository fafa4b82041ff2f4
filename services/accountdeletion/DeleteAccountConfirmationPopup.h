#pragma once
// The last step of deleting the account ("deleteAccountConfirmation"): the account is gone and the local
// profile has been reset and saved, so the only way on is "ConfirmButton", which quits the game. Every
// other button, the dimmer and Escape do nothing.
#include <string>

#include "ui/navigation/Popup.h"

namespace Corvane {

class DeleteAccountConfirmationPopup final : public Popup {
public:
    static constexpr const char* ID = "deleteAccountConfirmation";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";

    void OnButtonClicked(const std::string& name) override;
};

}  // namespace Corvane
