/*
 * Builds one booster tile and keeps its look in step with the profile. Create makes the node and
 * hands over to Init, which binds the children, wires the buttons and ends with a first Refresh.
 * Refresh decides between the locked and the unlocked look; SetSelected then limits the play
 * buttons to the selected tile, so it has to come after Refresh. Clicks only go out through the
 * two callbacks: the tile itself changes neither stock nor selection.
 */
#include "screens/PreMatchBoosterElement.h"

#include "engine/core/Resources.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/boosters/Booster.h"
#include "profile/Profile.h"

namespace Corvane {

PreMatchBoosterElement* PreMatchBoosterElement::Create(Engine::Node& parent, const BoosterProperties& booster,
                                                       Callback playCallback, Callback selectCallback) {
    Engine::Node* node = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    // The caller gets null when the prefab cannot be instantiated and has to skip the tile.
    if (!node) return nullptr;
    node->SetName(JSONUtils::EnumToKey(booster.type));
    node->transform().SetLocalScale({1, 1, 1});
    node->transform().SetLocalPosition({0, 0, 0});
    // A component already on the prefab is reused; one is added only when it is lacking, so the
    // node does not end up with two.
    auto* tile = node->GetComponent<PreMatchBoosterElement>();
    if (!tile) tile = node->AddComponent<PreMatchBoosterElement>();
    tile->Init(booster, std::move(playCallback), std::move(selectCallback));
    return tile;
}

void PreMatchBoosterElement::Init(const BoosterProperties& booster, Callback playCallback, Callback selectCallback) {
    // Stored as a copy and before the Refresh at the end, because locked() and count() look up the
    // profile by its type.
    m_booster = booster;
    m_playCallback = std::move(playCallback);
    m_selectCallback = std::move(selectCallback);
    Engine::Node* root = &node();
    Utils::BindObject(m_unlockedContainer, "Unlocked", root);
    Utils::BindObject(m_lockedContainer, "Locked", root);
    // Both containers have a child named "Portrait", so each is searched on its own.
    if (m_unlockedContainer) {
        Utils::BindComponent(m_portrait, "Portrait", m_unlockedContainer.get());
        m_selectButton = m_unlockedContainer->GetComponent<Engine::Button>();
    }
    if (m_lockedContainer) Utils::BindComponent(m_lockedPortrait, "Portrait", m_lockedContainer.get());
    Utils::BindObject(m_frameBronze, "FrameBronze", root);
    Utils::BindObject(m_frameSilver, "FrameSilver", root);
    Utils::BindObject(m_frameGold, "FrameGold", root);
    Utils::BindObject(m_lockedBronze, "LockedBronze", root);
    Utils::BindObject(m_lockedSilver, "LockedSilver", root);
    Utils::BindObject(m_lockedGold, "LockedGold", root);
    Utils::BindComponent(m_counterText, "CounterText", root);
    Utils::BindComponent(m_playButton, "PlayButton", root);
    Utils::BindComponent(m_buyAndPlayButton, "BuyAndPlayButton", root);
    if (m_buyAndPlayButton) Utils::BindComponent(m_price, "Price", &m_buyAndPlayButton->node());
    // Listeners are added on every call, so Init belongs once to a tile; a second call would
    // report each click twice.
    if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnSelectClicked(); });
    // Both play buttons share one handler. Whether a purchase is needed is decided by the receiver
    // of the callback, from the stock at that moment.
    if (m_playButton) m_playButton->onClick.AddListener([this] { OnPlayClicked(); });
    if (m_buyAndPlayButton) m_buyAndPlayButton->onClick.AddListener([this] { OnPlayClicked(); });
    m_animator = root->GetComponentInChildren<Engine::Animator>(true);
    Refresh();
}

bool PreMatchBoosterElement::locked() const {
    return !Profile::instance().boosters().IsUnlocked(m_booster.type);
}

int PreMatchBoosterElement::count() const {
    return Profile::instance().boosters().Count(m_booster.type);
}

void PreMatchBoosterElement::Refresh() {
    const BoosterRarity rarity = m_booster.rarity;
    Hud::SetActive(m_frameBronze.get(), rarity == BoosterRarity::BRONZE);
    Hud::SetActive(m_frameSilver.get(), rarity == BoosterRarity::SILVER);
    Hud::SetActive(m_frameGold.get(), rarity == BoosterRarity::GOLD);
    if (locked()) {
        Hud::SetActive(m_unlockedContainer.get(), false);
        Hud::SetActive(m_lockedContainer.get(), true);
        Hud::SetActive(m_lockedBronze.get(), rarity == BoosterRarity::BRONZE);
        Hud::SetActive(m_lockedSilver.get(), rarity == BoosterRarity::SILVER);
        Hud::SetActive(m_lockedGold.get(), rarity == BoosterRarity::GOLD);
        Hud::SetTexture(m_lockedPortrait.get(), m_booster.portrait);
        // A locked tile stops here: price, counter and play buttons keep their earlier values.
        return;
    }
    Hud::SetActive(m_unlockedContainer.get(), true);
    Hud::SetActive(m_lockedContainer.get(), false);
    Hud::SetTexture(m_portrait.get(), m_booster.portrait);
    if (m_price) m_price->SetText(Hud::N0(Booster::GetPrice(rarity)));
    const int stock = count();
    // A negative stock is shown as 0, in line with the tests below, which treat it as empty.
    if (m_counterText) m_counterText->SetText(stock <= 0 ? "0" : std::to_string(stock));
    // Chosen by stock alone, without regard to the selection. ShowButtons applies the selection,
    // so a Refresh needs a SetSelected after it.
    Hud::SetActive(m_playButton ? &m_playButton->node() : nullptr, stock > 0);
    Hud::SetActive(m_buyAndPlayButton ? &m_buyAndPlayButton->node() : nullptr, stock <= 0);
}

void PreMatchBoosterElement::SetSelected(bool selected, bool animate) {
    m_selected = selected;
    if (m_playButton) m_playButton->SetInteractable(selected);
    if (m_buyAndPlayButton) m_buyAndPlayButton->SetInteractable(selected);
    // The reverse of the play buttons: a tile that is already selected cannot be picked again.
    if (m_selectButton) m_selectButton->SetInteractable(!selected);
    ShowButtons();
    if (m_animator) {
        // The flag is set in both cases, so that it agrees with the state Play jumps to when no
        // transition is wanted.
        m_animator->SetBool("Selected", selected);
        if (!animate) m_animator->Play(selected ? "Selected" : "Unselected");
    }
}

// At most one button is on: a selected tile with stock 2 offers play, with stock 0 buy-and-play,
// and an unselected tile neither.
void PreMatchBoosterElement::ShowButtons() {
    const int stock = count();
    Hud::SetActive(m_playButton ? &m_playButton->node() : nullptr, m_selected && stock > 0);
    Hud::SetActive(m_buyAndPlayButton ? &m_buyAndPlayButton->node() : nullptr, m_selected && stock <= 0);
}

void PreMatchBoosterElement::OnSelectClicked() {
    // Calling an empty std::function throws, hence the check.
    if (m_selectCallback) m_selectCallback(this);
}

void PreMatchBoosterElement::OnPlayClicked() {
    if (m_playCallback) m_playCallback(this);
}

}  // namespace Corvane
