#pragma once
// One of the five slots of the collector bar. A slot holds at most one item under its child "Item" (the
// attach locator) and runs a small state machine on scaled game time: it waits while the item flies in
// (ATTACHING), keeps it snapped onto the locator (ATTACHED), and plays its part of a merge (MERGING). The
// collector decides what a slot holds; the slot tells it when its item has landed and when its part of a
// merge is over, through the two static events below.
//
// Content: one template per slot index, "Prefabs/Game/CollectorSlot0" .. "CollectorSlot4", each with a
// child "Item" and an animator among its children whose controller has the state "CollectorSlotBounce".
//
// Sections: types and constants · events · creation · operations · queries · lifecycle
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/Board.h"
#include "match/Item.h"

namespace Corvane {

class CollectorSlot final : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int { IDLE = 0, ATTACHING = 1, ATTACHED = 2, MERGING = 3 };

    static constexpr float SNAPPING_DURATION = 0.05f;       // smooth time of the snap onto the locator
    static constexpr float SNAPPING_TOLERANCE = 0.01f;      // local x farther than this from 0 is snapping
    static constexpr float DEFAULT_MERGE_DURATION = 0.02f;  // seconds
    static constexpr float MERGE_EASE_SHORTENING = 0.025f;  // the slide ends this much before the merge
    static constexpr float MIDDLE_DISTANCE = 0.05f;         // a merge closer to its centre is the middle one
    static constexpr Engine::Vector3 COLLECT_VFX_OFFSET{0.0f, 0.0f, -0.5f};
    static constexpr const char* BOUNCE_STATE = "CollectorSlotBounce";
    static constexpr const char* ATTACH_LOCATOR = "Item";
    static constexpr std::array<const char*, 5> PREFAB_PATHS = {
        "Prefabs/Game/CollectorSlot0", "Prefabs/Game/CollectorSlot1", "Prefabs/Game/CollectorSlot2",
        "Prefabs/Game/CollectorSlot3", "Prefabs/Game/CollectorSlot4"};

    // ---- events (the collector is their only listener)
    // The held item finished flying in; the slot is ATTACHED.
    static inline Engine::Event<CollectorSlot&, Item&> OnItemAttached;
    // The slot's part of a merge is over; raised before the item disappears (middle) or is destroyed (side).
    static inline Engine::Event<CollectorSlot&, Item&> OnItemCollected;

    // ---- creation
    // Instantiates PREFAB_PATHS[index] under `parent` as "Slot<index>" at local position zero and scale one,
    // takes (or adds) the slot component and calls Init. Null, with a warning, for an index outside 0..4 or
    // a template that does not load.
    static CollectorSlot* Create(Engine::Node* parent, int index, Board* board);
    // Binds the attach locator "Item" and the first animator among the children, and clears the slot.
    void Init(Board* board);

    // ---- operations
    // Only on an IDLE slot and a real item: holds it with `order`, takes it off the pile's list, parents it
    // to the locator keeping its world pose and starts its flight (ATTACHED at once when `immediate`); the
    // slot enters ATTACHING.
    void Attach(Item* item, int order, bool immediate);
    // Only with an item and not MERGING: the item goes back onto the pile and is launched back; cleared.
    void Eject();
    // Only on an ATTACHED slot with an item: slides the item to `centre` (world) and enters MERGING.
    void Merge(const Engine::Vector3& centre, bool isBonusItem, float duration = DEFAULT_MERGE_DURATION);
    // With an item: holds it (parented to the locator, world pose kept), ATTACHED, bounce. Without: Clear.
    void Set(Item* item, int order);
    void Copy(const CollectorSlot& other) { Set(other.item(), other.order()); }
    // Exchanges the two slots' items and orders through Set on both.
    void Swap(CollectorSlot& other);
    // No item, IDLE, order -1.
    void Clear();
    // Destroys the held item and every child of the locator, then clears.
    void Reset();
    // Restarts the bounce from its start.
    void Bounce();
    void SetState(State state);

    // ---- queries
    State state() const { return m_state; }
    float timer() const { return static_cast<float>(m_timer); }
    Item* item() const { return m_item.get(); }
    int order() const { return m_order; }
    bool empty() const { return m_state == State::IDLE; }
    bool animating() const { return m_state == State::ATTACHING || m_state == State::MERGING; }
    // ATTACHED, holding an item whose local x is farther than 0.01 from the locator.
    bool snapping() const;
    Engine::Node* attachLocator() const { return m_attachLocator.get(); }
    Engine::Animator* animator() const { return m_animator.get(); }
    float mergeDistance() const { return m_mergeDistance; }

protected:
    void Update() override;  // scaled game time

private:
    void PlayBounce();

    State m_state = State::IDLE;
    double m_timer = 0.0;
    Engine::Ref<Board> m_board;
    Engine::Ref<Engine::Node> m_attachLocator;
    Engine::Vector3 m_snapSmoothing;
    Engine::Ref<Engine::Animator> m_animator;
    float m_mergeDistance = 0.0f;
    float m_mergeDuration = DEFAULT_MERGE_DURATION;
    bool m_isBonusItem = false;
    Engine::Ref<Item> m_item;
    int m_order = -1;
};

}  // namespace Corvane
