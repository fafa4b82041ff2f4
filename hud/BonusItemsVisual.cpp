/*
 * Drives a row of bonus-goal slots from match events. Level start hands the slots their goals and
 * resets the glow; a load event merely sets m_refresh, and Update performs the reveal in the first
 * frame in which no slot is animating. Completing a goal plays feedback for the side whose turn it
 * is. The event handlers and the reveal set the glow's target, and Update eases the alpha towards
 * it.
 */
#include "hud/BonusItemsVisual.h"

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/BonusItem.h"
#include "match/BonusItems.h"
#include "match/Level.h"

namespace Corvane {

void BonusItemsVisual::Init(Level& level) {
    m_level = &level;
    Utils::BindTransform(m_itemContainer, "Items", &transform());
    Utils::BindComponent(m_glow, "Glow", &node());
    m_animator = node().GetComponent<Engine::Animator>();
    Engine::Node* container = m_itemContainer ? &m_itemContainer->node() : &node();
    for (auto& slot : m_items) slot = BonusItemVisual::Create(*container);
}

bool BonusItemsVisual::IsItemAnimating() const {
    // A slot hidden in the hierarchy does not count, so it cannot hold back a reveal.
    for (const auto& ref : m_items)
        if (const BonusItemVisual* slot = ref.get(); slot && slot->node().activeInHierarchy() && slot->animating())
            return true;
    return false;
}

void BonusItemsVisual::OnLevelStarted(Level& level) {
    m_bonusItems = level.bonusItems();
    // A load announced before this point is forgotten, so the reveal needs OnBonusItemsLoaded to
    // arrive after the level start.
    m_refresh = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        BonusItemVisual* slot = m_items[i].get();
        if (!slot) continue;
        // Slots past the end of the set get null: with two goals, slot 2 loads nullptr.
        const BonusItem* goal = m_bonusItems && i < m_bonusItems->items().size() ? &m_bonusItems->items()[i] : nullptr;
        slot->Load(goal);
    }
    m_glowAlphaTarget = 0.0f;
    m_glowAlphaVelocity = 0.0f;
    // Set directly rather than eased, so no glow from the last level fades out over the new one.
    if (m_glow) m_glow->SetAlpha(0.0f);
}

void BonusItemsVisual::OnBonusItemsLoaded(BonusItems&) {
    m_refresh = true;
}

void BonusItemsVisual::OnBonusItemCompleted(BonusItem&) {
    if (Level* level = m_level.get())
        Hud::PlayFromStart(m_animator.get(), level->currentPlayerIndex == 0 ? "PlayerFeedback" : "OpponentFeedback");
    if (m_bonusItems && m_bonusItems->IsComplete()) m_glowAlphaTarget = 0.0f;
}

void BonusItemsVisual::Update() {
    if (m_refresh && !IsItemAnimating()) {
        // Cleared first so one load gives one reveal; the slots get delays of 0, 0.1 and 0.2 s.
        m_refresh = false;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (BonusItemVisual* slot = m_items[i].get())
                slot->Show(ANIMATION_INITIAL_DELAY + static_cast<float>(i) * ANIMATION_ITEM_DELAY_OFFSET);
        m_glowAlphaTarget = 1.0f;
    }
    if (Engine::CanvasGroup* glow = m_glow.get())
        glow->SetAlpha(Hud::Smooth(glow->alpha(), m_glowAlphaTarget, m_glowAlphaVelocity, GLOW_ALPHA_SMOOTHING_DURATION,
                                   Engine::Time::deltaTime()));
}

void BonusItemsVisual::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); }));
    m_subscriptions.Add(BonusItems::OnLoaded.Subscribe(this, [this](BonusItems& items) { OnBonusItemsLoaded(items); }));
    m_subscriptions.Add(
        BonusItem::OnCompleted.Subscribe(this, [this](BonusItem& item) { OnBonusItemCompleted(item); }));
}

void BonusItemsVisual::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
