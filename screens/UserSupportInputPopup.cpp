/*
 * Takes a code from the player and offers it to DebugLockProvider. The button, the field's submit
 * and the "redeem" parameter all lead to Redeem, which either closes the popup and shows the
 * feedback or leaves it open with the invalid text. OnInit binds the parts, and since each may be
 * absent, they are checked before use.
 */
#include "screens/UserSupportInputPopup.h"

#include "engine/input/TouchScreenKeyboard.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {
namespace {

// A missing manager or string gives empty text, so the feedback popup can still open.
std::string Localized(const char* id) {
    if (!StringManager::instance) return "";
    return StringManager::instance->GetString(id).value_or("");
}

}  // namespace

void UserSupportInputPopup::OnInit() {
    Engine::Node* root = &node();
    Utils::BindComponent(m_supportCodeInput, "SupportCodeInput", root);
    if (m_supportCodeInput)
        m_supportCodeInput->onSubmit.AddListener([this](const std::string& text) { OnInputSubmit(text); });
    Utils::BindComponent(m_redeemButton, "RedeemButton", root);
    Utils::BindObject(m_invalidText, INVALID_TEXT, root);
    if (m_supportCodeInput) m_supportCodeInput->ActivateInputField();
}

void UserSupportInputPopup::OnShow(const Params& param) {
    const std::string code = GetParam<std::string>(param, "code", "");
    if (!code.empty() && m_supportCodeInput) m_supportCodeInput->SetText(code);
    m_autoRedeem = GetParam<bool>(param, "redeem", false);
    if (m_invalidText) m_invalidText->SetActive(false);
    // With an on-screen keyboard the done key redeems; the button comes back once the keyboard is down.
    if (Engine::TouchScreenKeyboard::isSupported() && m_redeemButton) m_redeemButton->node().SetActive(false);
}

void UserSupportInputPopup::OnUpdate() {
    if (PressOnBackKeyUp("CloseButton")) return;
    UpdateRedeemButton();
    // Waits for the first update after OnShow. The flag is cleared before Redeem, so a refused
    // code is tried once and not on each frame.
    if (m_autoRedeem) {
        m_autoRedeem = false;
        Redeem();
    }
}

// Without on-screen keyboard support the button is always shown. With it, the keyboard must be
// down and the field out of focus.
void UserSupportInputPopup::UpdateRedeemButton() {
    if (!m_redeemButton) return;
    const bool editing = m_supportCodeInput && m_supportCodeInput->isFocused();
    const bool shown =
        !Engine::TouchScreenKeyboard::isSupported() || (!Engine::TouchScreenKeyboard::visible() && !editing);
    m_redeemButton->node().SetActive(shown);
}

void UserSupportInputPopup::OnButtonClicked(const std::string& name) {
    if (name == "RedeemButton")
        Redeem();
    else if (name == "CloseButton")
        Close(true);
}

// Passed on as a click on the button, whose own visibility is not asked here.
void UserSupportInputPopup::OnInputSubmit(const std::string& text) {
    (void)text;
    OnClick("RedeemButton");
}

// A missing field submits an empty code. On refusal the method returns before Close, so the typed
// text stays for another try.
void UserSupportInputPopup::Redeem() {
    const std::string code = m_supportCodeInput ? m_supportCodeInput->text() : std::string();
    if (!DebugLockProvider::SubmitCode(code)) {
        if (m_invalidText) m_invalidText->SetActive(true);
        return;
    }
    if (m_invalidText) m_invalidText->SetActive(false);
    Close(true);
    if (PopupManager::instance)
        PopupManager::instance->Show(FEEDBACK_POPUP_ID, {},
                                     Params{{"title", Localized("userSupportFeedbackPopupTitle")},
                                            {"body", Localized("userSupportFeedbackPopupTextSuccess")},
                                            {"confirm", Localized("userSupportFeedbackPopupOK")}},
                                     false);
}

}  // namespace Corvane
