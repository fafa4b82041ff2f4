/*
 * Turns one reward into a visible element by switching on the container that matches its type.
 * Create makes the node and hands over to Init, which can be called again with another reward on
 * the same element. The first Init with a reward looks up the child nodes through Bind; each later
 * one reuses them, clears the previous picture and fills in the new one.
 */
#include "screens/RewardElement.h"

#include "engine/core/Resources.h"
#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/Utils.h"
#include "foundation/types/BoosterType.h"
#include "hud/HudUtils.h"

namespace Corvane {

RewardElement* RewardElement::Create(Engine::Node& parent, const Reward* reward) {
    Engine::Node* node = Engine::Resources::Instantiate(PREFAB_PATH_ELEMENT, &parent);
    // A template that cannot be instantiated gives null, which callers have to expect.
    if (!node) return nullptr;
    node->transform().SetLocalScale({1, 1, 1});
    node->transform().SetLocalPosition({0, 0, 0});
    auto* element = node->GetComponent<RewardElement>();
    // The template may come without the component; it is then added here, and Init binds the
    // children either way.
    if (!element) element = node->AddComponent<RewardElement>();
    element->Init(reward);
    return element;
}

void RewardElement::Bind() {
    Engine::Node* root = &node();
    Utils::BindObject(m_coinContainer, COIN_CONTAINER, root);
    // Searched inside its own container, so the container must be bound first. The booster card
    // and the avatar follow the same order.
    if (m_coinContainer) Utils::BindComponent(m_coinCounter, COIN_COUNTER, m_coinContainer.get());
    Utils::BindObject(m_boosterContainer, BOOSTER_CONTAINER, root);
    if (m_boosterContainer) Utils::BindComponent(m_boosterCard, BOOSTER_CARD, m_boosterContainer.get());
    if (m_boosterCard) m_boosterCard->Init();
    Utils::BindObject(m_stageContainer, STAGE_CONTAINER, root);
    Utils::BindObject(m_avatarContainer, AVATAR_CONTAINER, root);
    if (m_avatarContainer) Utils::BindComponent(m_avatar, AVATAR, m_avatarContainer.get());
    Utils::BindObject(m_freeBoosterBoxContainer, FREE_BOOSTER_BOX_CONTAINER, root);
    Utils::BindObject(m_bonusFtueContainer, BONUS_FTUE_CONTAINER, root);
    // Set even when some children were not found: the lookup is not repeated, and users of the
    // missing parts check for null.
    m_bound = true;
}

Engine::Node* RewardElement::container(std::string_view name) const {
    if (name == COIN_CONTAINER) return m_coinContainer.get();
    if (name == BOOSTER_CONTAINER) return m_boosterContainer.get();
    if (name == STAGE_CONTAINER) return m_stageContainer.get();
    if (name == AVATAR_CONTAINER) return m_avatarContainer.get();
    if (name == FREE_BOOSTER_BOX_CONTAINER) return m_freeBoosterBoxContainer.get();
    if (name == BONUS_FTUE_CONTAINER) return m_bonusFtueContainer.get();
    return nullptr;
}

void RewardElement::Init(const Reward* reward) {
    // Leaves before binding, so an element that starts without a reward is bound when it first
    // gets one.
    if (!reward) {
        node().SetActive(false);
        return;
    }
    // Undoes the hiding done by an earlier call without a reward.
    node().SetActive(true);
    if (!m_bound) Bind();
    // Everything goes off first, so an element that showed coins and now gets a booster does not
    // show both.
    for (Engine::Node* each : {m_coinContainer.get(), m_boosterContainer.get(), m_stageContainer.get(),
                               m_avatarContainer.get(), m_freeBoosterBoxContainer.get(), m_bonusFtueContainer.get()})
        Hud::SetActive(each, false);

    switch (reward->type()) {
        case Reward::Type::COIN:
            Hud::SetActive(m_coinContainer.get(), true);
            if (m_coinCounter) m_coinCounter->SetText(Hud::N0(reward->amount()));
            break;
        case Reward::Type::BOOSTER: {
            Hud::SetActive(m_boosterContainer.get(), true);
            if (!m_boosterCard) break;
            // The id is text from the reward, and one that matches no BoosterType throws.
            try {
                m_boosterCard->Show(JSONUtils::StringToEnum<BoosterType>(reward->id()));
            } catch (const DataError&) {
                // A catalogue slip must not take the screen down: the reward shows without a card.
                Engine::Log::Warning("RewardElement: '" + reward->id() + "' is no booster; the card stays hidden");
                // Hidden explicitly, since the card may still show the booster of an earlier Init.
                m_boosterCard->Hide();
            }
            break;
        }
        case Reward::Type::STAGE:
            Hud::SetActive(m_stageContainer.get(), true);
            break;
        case Reward::Type::AVATAR:
            Hud::SetActive(m_avatarContainer.get(), true);
            Hud::SetTexture(m_avatar.get(), Hud::AvatarImage(reward->id()));
            break;
        case Reward::Type::FREE_BOOSTER_BOX:
            Hud::SetActive(m_freeBoosterBoxContainer.get(), true);
            break;
        case Reward::Type::BONUS_FTUE:
            Hud::SetActive(m_bonusFtueContainer.get(), true);
            break;
        default:
            // Emotes and rarity draws have no picture of their own here: the element stays empty.
            break;
    }
}

}  // namespace Corvane
