#pragma once
// One slot of the bonus-goal row: the picture of the item kind to collect, appearing after a delay,
// reacting ("Collect") when an item of its kind enters the bar and disappearing when its goal is met.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RawImage.h"

namespace Corvane {

class BonusItem;
class Collector;
class Item;

class BonusItemVisual final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/Match/BonusItemVisual";

    static BonusItemVisual* Create(Engine::Node& parent);
    void Init();
    void Load(const BonusItem* item);
    void Show(float delay);
    // Schedules the appearance: after `delay` seconds of scaled time "Appear" plays.
    void PlayAppearAnimation(float delay);
    bool animating() const;

    void OnBonusItemCompleted(BonusItem& item);
    void OnCollectorAdded(Collector& collector, Item& item);

    const BonusItem* item() const { return m_item; }
    Engine::RawImage* image() const { return m_itemImage.get(); }
    Engine::Animator* animator() const { return m_animator.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const BonusItem* m_item = nullptr;  // a goal of the level's set, which lives as long as the level
    Engine::Ref<Engine::RawImage> m_itemImage;
    Engine::Ref<Engine::Animator> m_animator;
    bool m_animationDelay = false;
    float m_delayRemaining = 0.0f;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
