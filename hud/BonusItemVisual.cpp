/*
 * Takes one goal's picture through hiding, a delayed appearance, a collect reaction and a
 * disappearance, all played by the animator. Load binds the goal and hides the slot, then Show
 * sets the picture and starts a countdown that Update ends by firing the trigger. Goal and
 * collector events, heard only while enabled, fire the other triggers.
 */
#include "hud/BonusItemVisual.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/BonusItem.h"
#include "match/Collector.h"
#include "match/Item.h"
#include "match/content/ItemManager.h"

namespace Corvane {

BonusItemVisual* BonusItemVisual::Create(Engine::Node& parent) {
    Engine::Node* node = Engine::Resources::Instantiate(PREFAB_PATH, &parent);
    // Callers must expect null when the template cannot be instantiated.
    if (!node) return nullptr;
    node->SetName("BonusItem");
    node->transform().SetLocalPosition({0, 0, 0});
    node->transform().SetLocalScale({1, 1, 1});
    auto* visual = node->AddComponent<BonusItemVisual>();
    visual->Init();
    return visual;
}

void BonusItemVisual::Init() {
    Utils::BindComponent(m_itemImage, "ItemImage", &node());
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
}

void BonusItemVisual::Load(const BonusItem* item) {
    // Null empties the slot: Show and both event handlers then do nothing.
    m_item = item;
    m_animationDelay = false;  // a pending appearance is dropped
    if (Engine::Animator* animator = m_animator.get()) {
        // Triggers still set from the previous goal are cleared first, or they could pull the
        // animator out of "Hidden" again.
        animator->ResetAllTriggers();
        Hud::PlayFromStart(animator, "Hidden");
    }
}

void BonusItemVisual::Show(float delay) {
    // A goal that is already met stays hidden.
    if (!m_item || m_item->remaining() <= 0) return;
    const ItemManager* items = ItemManager::instance.get();
    const ItemProperties* properties = items ? items->GetProperties(m_item->id()) : nullptr;
    Hud::SetTexture(m_itemImage.get(), properties ? properties->portrait : std::string());
    PlayAppearAnimation(delay);
}

void BonusItemVisual::PlayAppearAnimation(float delay) {
    // Setting the flag now makes animating() report true through the whole wait, before the
    // animator has changed state.
    m_animationDelay = true;
    m_delayRemaining = delay;
}

bool BonusItemVisual::animating() const {
    if (m_animationDelay) return true;
    // A disappearance asked for this frame has not reached the animator's state yet: it counts already,
    // so a new set drawn in the same frame waits for it.
    if (const Engine::Animator* animator = m_animator.get(); animator && animator->GetBool("Disappear")) return true;
    // These names must match the states in the animator controller, or a running animation would
    // count as finished.
    const std::string state = Hud::StateName(m_animator.get());
    return state == "Disappearing" || state == "Appearing" || state == "Collecting";
}

void BonusItemVisual::Update() {
    if (!m_animationDelay) return;
    m_delayRemaining -= Engine::Time::deltaTime();
    // With a delay of 0.1 and frames of 0.04 seconds, 0.06 and 0.02 remain, then -0.02 fires the
    // trigger on the third update. A delay of 0 fires on the next one.
    if (m_delayRemaining > 0.0f) return;
    Hud::SetOnlyTrigger(m_animator.get(), "Appear");
    m_animationDelay = false;
}

void BonusItemVisual::OnBonusItemCompleted(BonusItem& item) {
    // The event is shared by all goals, so the slot reacts only to the very object it was loaded
    // with.
    if (&item != m_item) return;
    Hud::SetOnlyTrigger(m_animator.get(), "Disappear");
}

void BonusItemVisual::OnCollectorAdded(Collector&, Item& item) {
    // Items are matched by kind, not identity, and a goal with nothing remaining no longer reacts.
    if (!m_item || m_item->id() != item.id() || m_item->remaining() <= 0) return;
    Hud::SetOnlyTrigger(m_animator.get(), "Collect");
}

void BonusItemVisual::OnEnable() {
    m_subscriptions.Add(
        BonusItem::OnCompleted.Subscribe(this, [this](BonusItem& item) { OnBonusItemCompleted(item); }));
    m_subscriptions.Add(Collector::OnAdded.Subscribe(
        this, [this](Collector& collector, Item& item) { OnCollectorAdded(collector, item); }));
}

void BonusItemVisual::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
