#pragma once
// One reward of any kind, as the bars and overlays list them: exactly the container of its type shown
// (coins with their amount, a booster's card, a stage, an avatar's picture, a free booster box, the
// seven-day bonus); an emote or a reward of no kind leaves the element empty, and no reward hides it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hud/BoosterCard.h"
#include "profile/Reward.h"

namespace Corvane {

class RewardElement final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH_ELEMENT = "Prefabs/UI/Elements/General/RewardElement";
    static constexpr const char* COIN_CONTAINER = "CoinContainer";
    static constexpr const char* COIN_COUNTER = "CoinCounter";
    static constexpr const char* BOOSTER_CONTAINER = "BoosterContainer";
    static constexpr const char* BOOSTER_CARD = "BoosterCard";
    static constexpr const char* STAGE_CONTAINER = "StageContainer";
    static constexpr const char* AVATAR_CONTAINER = "AvatarContainer";
    static constexpr const char* AVATAR = "Avatar";
    static constexpr const char* FREE_BOOSTER_BOX_CONTAINER = "FreeBoosterBoxContainer";
    static constexpr const char* BONUS_FTUE_CONTAINER = "BonusFTUEContainer";

    // Instantiates the element's template under `parent` (scale 1, position 0) and initialises it.
    static RewardElement* Create(Engine::Node& parent, const Reward* reward);

    // No reward hides the element; otherwise the element shows and only its type's container is on. A
    // booster key that names no booster keeps the booster container without a card.
    void Init(const Reward* reward);
    void Init(const Reward& reward) { Init(&reward); }

    Engine::Node* container(std::string_view name) const;
    BoosterCard* boosterCard() const { return m_boosterCard.get(); }

private:
    void Bind();

    bool m_bound = false;
    Engine::Ref<Engine::Node> m_coinContainer;
    Engine::Ref<Engine::Text> m_coinCounter;
    Engine::Ref<Engine::Node> m_boosterContainer;
    Engine::Ref<BoosterCard> m_boosterCard;
    Engine::Ref<Engine::Node> m_stageContainer;
    Engine::Ref<Engine::Node> m_avatarContainer;
    Engine::Ref<Engine::RawImage> m_avatar;
    Engine::Ref<Engine::Node> m_freeBoosterBoxContainer;
    Engine::Ref<Engine::Node> m_bonusFtueContainer;
};

}  // namespace Corvane
