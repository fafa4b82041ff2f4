#pragma once
// The store popup ("store"): the store panel in its full view, opened by a tap on the main screen's coin
// counter. Parameter "coinsNeeded" (int, default 0) is handed to the panel. The popup closes, cancelled,
// on its close button, the dimmer and Escape; not while a purchase waits for the store (the busy overlay
// takes every touch then).
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "screens/StorePanel.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class StorePopup final : public Popup {
public:
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

    StorePanel* panel() const { return m_panel.get(); }
    // The outcome of the last purchase the panel reported; none before one ended.
    std::optional<bool> lastPurchaseSucceeded() const { return m_lastPurchase; }

private:
    Engine::Ref<StorePanel> m_panel;
    std::optional<bool> m_lastPurchase;
};

}  // namespace Corvane
