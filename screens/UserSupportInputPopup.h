#pragma once
// The support code popup ("supportCode"), opened from the settings: one field into which the player types
// the code our support team gave them, a redeem button and a close button. A code goes to the debug lock,
// which toggles when the code is the player's own; the popup then closes and "userSupportFeedback" says so.
// A refused code keeps the popup open with "supportCodePopupInvalid" under the field.
//
// Parameters: "code" (text; a non-empty one becomes the field's text) and "redeem" (bool; true redeems on
// the first frame). Only the game's own code passes them (the settings popup passes none); nothing from
// outside the game opens this popup.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class UserSupportInputPopup final : public Popup {
public:
    static constexpr const char* FEEDBACK_POPUP_ID = "userSupportFeedback";
    static constexpr const char* INVALID_TEXT = "InvalidText";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnInputSubmit(const std::string& text);

    // Offers the field's text to the debug lock; accepted: closes and shows the feedback popup.
    void Redeem();

    Engine::InputField* input() const { return m_supportCodeInput.get(); }
    bool autoRedeem() const { return m_autoRedeem; }

private:
    void UpdateRedeemButton();

    Engine::Ref<Engine::InputField> m_supportCodeInput;
    Engine::Ref<Engine::Button> m_redeemButton;
    Engine::Ref<Engine::Node> m_invalidText;
    bool m_autoRedeem = false;
};

}  // namespace Corvane
