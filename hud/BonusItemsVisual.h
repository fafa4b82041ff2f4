#pragma once
// The bonus-goal row: three slots made at set-up under "Items"; a new set of goals waits until no slot is
// animating, then appears slot by slot 0.1 s apart with a glow that fades out once the set is complete.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/BonusItemVisual.h"

namespace Corvane {

class BonusItem;
class BonusItems;
class Level;

class BonusItemsVisual final : public Engine::Component {
public:
    static constexpr float GLOW_ALPHA_SMOOTHING_DURATION = 1.0f;
    static constexpr int MAX_ITEMS = 3;
    static constexpr float ANIMATION_INITIAL_DELAY = 0.0f;
    static constexpr float ANIMATION_ITEM_DELAY_OFFSET = 0.1f;

    void Init(Level& level);
    bool IsItemAnimating() const;

    void OnLevelStarted(Level& level);
    void OnBonusItemsLoaded(BonusItems& bonusItems);
    void OnBonusItemCompleted(BonusItem& item);

    BonusItemVisual* slot(int index) const { return m_items[static_cast<std::size_t>(index)].get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Level> m_level;
    BonusItems* m_bonusItems = nullptr;  // the level's set, which lives as long as the level
    std::array<Engine::Ref<BonusItemVisual>, MAX_ITEMS> m_items;
    Engine::Ref<Engine::Transform> m_itemContainer;
    bool m_refresh = false;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::CanvasGroup> m_glow;
    float m_glowAlphaTarget = 0.0f;
    float m_glowAlphaVelocity = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
