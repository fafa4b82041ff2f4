/*
 * Carries one day's claim from the tapped card to the manager and back to a closed popup. A card
 * reports its tap to OnDayClicked, which checks the day against the profile, claims through the
 * manager and then starts the card's animation. The cards' shared OnClaimFinished event leads back
 * here and closes the popup. m_claiming covers that stretch and turns away further taps and
 * closing.
 */
#include "screens/BonusFtuePopup.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/BonusFtueManager.h"

namespace Corvane {

namespace {

bool Pending() {
    return BonusFtueManager::instance && BonusFtueManager::instance->rewardsPending();
}

}  // namespace

void BonusFtuePopup::OnInit() {
    Utils::BindObject(m_closeButton, CLOSE_BUTTON, &node());
    for (int day = 1; day <= BonusFtueManager::MAX_DAYS; ++day) {
        Engine::Node* card = Utils::FindObject(&node(), TextFormat::Format(CARD_FORMAT, {day}));
        BonusFtuePopupElement* element = card ? card->GetComponent<BonusFtuePopupElement>() : nullptr;
        if (!element) {
            Engine::Log::Warning("The bonus popup has no card for day " + std::to_string(day));
            continue;
        }
        // A day without a card leaves a gap in the map, which element() answers with null.
        element->Init(day, [this](int clicked) { OnDayClicked(clicked); });
        m_elements[day] = element;
    }
}

void BonusFtuePopup::OnShow(const Params& param) {
    (void)param;
    m_claiming = false;
    m_onClaimFinished = {};
    Refresh();
}

void BonusFtuePopup::OnHide() {
    m_claiming = false;
    m_onClaimFinished = {};
}

void BonusFtuePopup::Refresh() {
    for (auto& [day, element] : m_elements)
        if (BonusFtuePopupElement* card = element.get()) card->Refresh();
    if (Engine::Node* close = m_closeButton.get()) close->SetActive(!Pending());
}

void BonusFtuePopup::OnUpdate() {
    for (auto& [day, element] : m_elements)
        if (BonusFtuePopupElement* card = element.get()) card->OnUpdate();
    if (displayState() != DisplayState::SHOWING) return;  // a card's claim may have closed the popup
    // The back key works only through a visible close button, so a pending reward blocks it too.
    if (m_closeButton && m_closeButton->activeSelf()) PressOnBackKeyUp(CLOSE_BUTTON);
}

void BonusFtuePopup::OnButtonClicked(const std::string& name) {
    if (name != CLOSE_BUTTON) return;
    // The dimmer arrives as the close button too: nothing closes while a reward waits or a claim plays.
    if (m_claiming || Pending()) return;
    Close(true);
}

void BonusFtuePopup::OnDayClicked(int day) {
    if (m_claiming || !Pending()) return;
    // Days go strictly in order: with day 2 claimed last, only card 3 passes.
    if (day != Profile::instance().bonusFtue().lastClaimedDay() + 1) return;
    BonusFtuePopupElement* card = element(day);
    if (!card) return;
    // The card is looked up before this and animated after it, so a day without a card is not
    // claimed and a refused claim changes nothing on screen.
    if (!BonusFtueManager::instance->Claim()) return;
    m_claiming = true;
    // The event is static and shared by all cards, so the popup listens only while its own claim
    // runs.
    m_onClaimFinished = BonusFtuePopupElement::OnClaimFinished.Subscribe(this, [this] { OnClaimFinished(); });
    card->Claim();
}

void BonusFtuePopup::OnClaimFinished() {
    // Once: the subscription goes before the close, so a late event finds nobody.
    m_onClaimFinished = {};
    if (!m_claiming) return;
    m_claiming = false;
    Close(true);
}

BonusFtuePopupElement* BonusFtuePopup::element(int day) const {
    auto it = m_elements.find(day);
    return it == m_elements.end() ? nullptr : it->second.get();
}

}  // namespace Corvane
