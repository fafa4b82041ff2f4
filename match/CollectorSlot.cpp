/*
 * Drives one item through a slot as a small state machine: Attach takes it from IDLE to ATTACHING,
 * Update turns that into ATTACHED once the item stops animating, Merge starts MERGING, and the end
 * of the merge clears the slot. Update raises OnItemAttached and OnItemCollected, on which the
 * bar's grouping and matching rest. Init must run before items are placed, because the operations
 * use the attach locator without checking it.
 */
#include "match/CollectorSlot.h"

// Sections: creation · operations · queries · frame

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "match/Board.h"
#include "ui/presentation/Easing.h"
#include "ui/presentation/Haptics.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane {
namespace {

constexpr const char* SOUND_MATCH = "match";
constexpr const char* SOUND_MATCH_BONUS = "matchBonus";
constexpr const char* EFFECT_COLLECT = "collect";

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// creation

CollectorSlot* CollectorSlot::Create(Engine::Node* parent, int index, Board* board) {
    if (index < 0 || index >= static_cast<int>(PREFAB_PATHS.size())) {
        Engine::Log::Warning("collector slot index " + std::to_string(index) + " has no template");
        return nullptr;
    }
    Engine::Node* root = Engine::Resources::Instantiate(PREFAB_PATHS[static_cast<std::size_t>(index)], parent);
    if (!root) {
        Engine::Log::Warning(std::string("collector slot template '") + PREFAB_PATHS[static_cast<std::size_t>(index)] +
                             "' does not load");
        return nullptr;
    }
    root->SetName("Slot" + std::to_string(index));
    root->transform().SetLocalPosition(Engine::Vector3::zero);
    root->transform().SetLocalScale(Engine::Vector3::one);
    CollectorSlot* slot = root->GetComponent<CollectorSlot>();
    if (!slot) slot = root->AddComponent<CollectorSlot>();
    slot->Init(board);
    return slot;
}

void CollectorSlot::Init(Board* board) {
    m_board = board;
    m_attachLocator = node().FindInSubtree(ATTACH_LOCATOR);
    if (!m_attachLocator) {
        // Without a locator the slot still works: items rest on the slot's own node.
        Engine::Log::Warning("collector slot '" + node().name() + "' has no child '" + ATTACH_LOCATOR + "'");
        m_attachLocator = &node();
    }
    m_animator = node().GetComponentInChildren<Engine::Animator>(true);
    Clear();
}

// ---------------------------------------------------------------------------------------------------------
// operations

void CollectorSlot::Attach(Item* item, int order, bool immediate) {
    if (!item || m_state != State::IDLE) return;
    m_item = item;
    m_order = order;
    // The board gives up the item while a slot holds it; Eject hands it back.
    if (Board* board = m_board.get()) board->RemoveItem(item);
    item->transform().SetParent(&m_attachLocator->transform(), true);
    item->Attach(m_attachLocator.get(), immediate);
    SetState(State::ATTACHING);
}

void CollectorSlot::Eject() {
    Item* item = m_item.get();
    // A merging item belongs to a match already started, so it is left to finish rather than sent
    // back to the pile.
    if (!item || m_state == State::MERGING) return;
    if (Board* board = m_board.get()) board->AddItem(item);
    item->Eject(0.25f);
    Clear();
}

void CollectorSlot::Merge(const Engine::Vector3& centre, bool isBonusItem, float duration) {
    if (m_state != State::ATTACHED || !m_item) return;
    // The signed way the item has to travel along the locator's x. With unscaled slots 1.1 apart
    // and settled items, the left slot gets 1.1, the middle 0 and the right -1.1.
    m_mergeDistance = m_attachLocator->transform().InverseTransformPoint(centre).x;
    m_isBonusItem = isBonusItem;
    m_mergeDuration = duration;
    SetState(State::MERGING);
}

// Puts an item in place without a flight and without OnItemAttached, whatever state the slot was
// in. That would cut off a running merge, so EnforceGrouping keeps merging slots out of its swaps.
void CollectorSlot::Set(Item* item, int order) {
    if (!item) {
        Clear();
        return;
    }
    m_item = item;
    m_order = order;
    item->transform().SetParent(&m_attachLocator->transform(), true);
    SetState(State::ATTACHED);
}

void CollectorSlot::Swap(CollectorSlot& other) {
    // Both values are saved first, since the next Set overwrites them. An empty side passes null,
    // which clears the other slot.
    Item* mine = item();
    const int myOrder = order();
    Set(other.item(), other.order());
    other.Set(mine, myOrder);
}

// Forgets the item but leaves it alive, so Compress can clear a slot whose item has moved on.
void CollectorSlot::Clear() {
    m_item = nullptr;
    m_state = State::IDLE;
    m_timer = 0.0;
    m_order = -1;
    m_snapSmoothing = Engine::Vector3::zero;
}

void CollectorSlot::Reset() {
    if (Item* item = m_item.get()) Engine::DestroyImmediate(&item->node());
    // When the locator is the slot's own node, its children belong to the slot itself and must
    // survive.
    if (Engine::Node* locator = m_attachLocator.get(); locator && locator != &node()) {
        // The list is copied because destroying a child changes the node's own list.
        const std::vector<Engine::Node*> children = locator->children();
        for (Engine::Node* child : children) Engine::DestroyImmediate(child);
    }
    Clear();
}

void CollectorSlot::Bounce() {
    PlayBounce();
}

void CollectorSlot::PlayBounce() {
    if (Engine::Animator* animator = m_animator.get()) animator->Play(BOUNCE_STATE, 0, 0.0f);
}

void CollectorSlot::SetState(State state) {
    m_state = state;
    m_timer = 0.0;
    // The smoothing speed belongs to the previous movement; kept, it would push the next item.
    m_snapSmoothing = Engine::Vector3::zero;
    if (state == State::ATTACHED) PlayBounce();
    if (state == State::IDLE) {
        m_item = nullptr;
        m_order = -1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// queries

bool CollectorSlot::snapping() const {
    const Item* item = m_item.get();
    // Only the sideways offset counts. While it exceeds the tolerance, the bar's Update holds back
    // matching.
    return m_state == State::ATTACHED && item && std::abs(item->transform().localPosition().x) > SNAPPING_TOLERANCE;
}

// ---------------------------------------------------------------------------------------------------------
// frame

void CollectorSlot::Update() {
    const float dt = Engine::Time::deltaTime();
    m_timer += dt;
    Item* item = m_item.get();
    switch (m_state) {
        case State::IDLE:
            break;
        case State::ATTACHING:
            if (!item) {
                // The item went while flying in (a booster took it): nothing to wait for.
                Clear();
                break;
            }
            if (item->animating()) break;
            // The state changes before the event because HandleItemAttached searches for ATTACHED
            // trios at once. The event comes last, as its listener may move this slot's item or
            // start its merge.
            SetState(State::ATTACHED);
            OnItemAttached.Raise(*this, *item);
            break;
        case State::ATTACHED: {
            if (!item) {
                Clear();
                break;
            }
            Engine::Transform& transform = item->transform();
            Engine::Vector3 local = transform.localPosition();
            // Slides an item that came from another slot to x = 0; the speed is carried between
            // frames in m_snapSmoothing.x.
            local.x = Engine::Mathf::SmoothDamp(local.x, 0.0f, m_snapSmoothing.x, SNAPPING_DURATION,
                                                std::numeric_limits<float>::infinity(), dt);
            transform.SetLocalPosition(local);
            break;
        }
        case State::MERGING: {
            if (!item) {
                Clear();
                break;
            }
            const float timer = static_cast<float>(m_timer);
            Engine::Transform& transform = item->transform();
            Engine::Vector3 local = transform.localPosition();
            local.x = Easing::Apply(0.0f, m_mergeDistance, timer, m_mergeDuration - MERGE_EASE_SHORTENING,
                                    Easing::Type::IN_BACK, 1.0f);
            transform.SetLocalPosition(local);
            if (timer < m_mergeDuration) break;
            // Raised while the item still exists, since the handler passes the trio on to
            // OnMatchEnded; a listener there may reset the bar.
            OnItemCollected.Raise(*this, *item);
            if (!m_item) break;  // a listener already emptied the slot
            // Only the middle slot has a distance near 0, so sound, haptics and effect play once
            // per trio; the outer items are just destroyed.
            if (std::abs(m_mergeDistance) < MIDDLE_DISTANCE) {
                if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::SOFT_IMPACT);
                if (SoundEffectManager* sounds = SoundEffectManager::instance.get())
                    sounds->Play(m_isBonusItem ? SOUND_MATCH_BONUS : SOUND_MATCH);
                if (VisualEffectManager* effects = VisualEffectManager::instance.get())
                    effects->Play(EFFECT_COLLECT, node().transform().position() + COLLECT_VFX_OFFSET,
                                  Engine::Quaternion::identity);
                item->Disappear(0.0f);
            } else {
                Engine::Destroy(&item->node());
            }
            // Makes the slot a gap that the compression flagged by HandleItemCollected can fill.
            Clear();
            break;
        }
    }
}

}  // namespace Corvane
