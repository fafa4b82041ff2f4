/*
 * Passes the popup's show and hide on to the first store panel found below its node and keeps the
 * outcome the panel reports.
 */
#include "screens/StorePopup.h"

#include "engine/core/Node.h"

namespace Corvane {

void StorePopup::OnInit() {
    auto panels = node().GetComponentsInChildren<StorePanel>(true);
    if (panels.empty()) return;
    m_panel = panels.front();
    // The panel keeps this callback, so it tests its Ref to the popup before writing.
    m_panel->Init([self = Engine::Ref<StorePopup>(this)](bool success) {
        if (self) self->m_lastPurchase = success;
    });
}

void StorePopup::OnShow(const Params& param) {
    if (!m_panel) return;
    m_panel->Show(Params{{"isFullView", true}, {"coinsNeeded", GetParam<int>(param, "coinsNeeded", 0)}});
}

void StorePopup::OnHide() {
    if (m_panel) m_panel->Hide();
}

void StorePopup::OnBackKey() {
    PressOnBackKeyUp("CloseButton");
}

void StorePopup::OnButtonClicked(const std::string& name) {
    if (name != "CloseButton") return;  // the panel answers its own buttons
    // A running free-coins video keeps the popup open too.
    if (m_panel && (m_panel->purchasePending() || m_panel->videoPending())) return;
    Close(true);
}

}  // namespace Corvane
