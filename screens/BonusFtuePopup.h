#pragma once
// The seven-day bonus popup ("bonusFtue"): seven day cards, of which the next day's glows while its reward
// is ready. Tapping it claims the day, plays its claim animation and closes the popup when that ends.
// While a reward waits the popup cannot be closed any other way, and from the claim until the popup has
// closed the close button and the dimmer are ignored too, so the popup closes exactly once.
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/BonusFtuePopupElement.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class BonusFtuePopup final : public Popup {
public:
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    // The card of day n.
    static constexpr const char* CARD_FORMAT = "BonusFTUECard0{0}";

    void OnInit() override;
    void OnShow(const Params& param) override;
    // A popup taken down mid-claim (by navigation) forgets the claim: its card's end no longer closes it.
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    // Every card's look; the close button only while nothing is pending.
    void Refresh();
    // A tap on a day card.
    void OnDayClicked(int day);

    BonusFtuePopupElement* element(int day) const;
    Engine::Node* closeButton() const { return m_closeButton.get(); }
    bool claiming() const { return m_claiming; }

private:
    void OnClaimFinished();

    Engine::Ref<Engine::Node> m_closeButton;
    std::map<int, Engine::Ref<BonusFtuePopupElement>> m_elements;
    Engine::Subscription m_onClaimFinished;
    // From a claim until the popup has closed.
    bool m_claiming = false;
};

}  // namespace Corvane
