#pragma once
// The collector: the bar of five slots at the front of the pile. Every picked item (Item::OnSelected) comes
// here: it goes into the slot after the rightmost item of its kind among the first four slots while the last
// slot is free, else into the first free slot, else it waits in a queue of up to three (a fourth bounces
// back onto the pile). Three attached items of one kind side by side merge and leave the game (OnMatchEnded
// is the level's cue to score them); five attached items without a trio make the bar full (OnFull is the
// level's cue to empty it). Items resting on the bar's collider are thrown back onto the pile.
//
// Scene content: the component sits on the bar's node, which carries the bar's collider; the slots are made
// from their templates at the first Load and reused for every match.
//
// Sections: constants · events · setup · operations · queries · save form · lifecycle
#include <array>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "match/Board.h"
#include "match/CollectorSlot.h"
#include "match/Item.h"

namespace Corvane {

class BonusItems;

class Collector final : public Engine::Component, public Engine::CollisionListener {
public:
    // ---- constants
    static constexpr int SLOT_COUNT = 5;
    static constexpr float SLOT_DX = 1.1f;
    static constexpr float SLOT_Z = 0.45f;
    static constexpr int MAX_QUEUE_SIZE = 3;
    static constexpr int ITEMS_PER_MATCH = 3;
    static constexpr float EJECT_SCALE_DURATION = 0.25f;
    static constexpr Engine::Vector3 RESTING_LAUNCH_VELOCITY{0.0f, 6.0f, 6.0f};  // an item lying on the bar

    // ---- events (synchronous; a trio is passed as its three items, left to right)
    // The slots' contents changed (reset, add, compression, match start and end, eject, undo).
    static inline Engine::Event<Collector&> OnChanged;
    // An item finished attaching, no trio formed and every slot is ATTACHED.
    static inline Engine::Event<Collector&> OnFull;
    // Three matching slots begin to merge.
    static inline Engine::Event<Collector&, const std::vector<Item*>&> OnMatchStarted;
    // The first of the three merging slots finished: raised once per trio, while all three items exist.
    static inline Engine::Event<Collector&, const std::vector<Item*>&> OnMatchEnded;
    // A picked item was given a slot.
    static inline Engine::Event<Collector&, Item&> OnAdded;
    // A slot is ejected (Eject, Undo); null for an empty slot.
    static inline Engine::Event<Collector&, Item*> OnRemoved;

    // ---- setup
    // Keeps the pile and the goals, finds the bar's collider, resolves the "Item" layer, then Load.
    void Init(Board* board, BonusItems* bonusItems);
    // Makes the five slots on the first call (x = -2.2 .. 2.2 by 1.1, z = 0.45), then Reset.
    void Load();
    // Every slot reset, no compression due, counter 0, no active trio, empty queue; OnChanged.
    void Reset();

    // ---- operations
    // A picked item arrives (the handler of Item::OnSelected passes immediate = false).
    void Attach(Item* item, bool immediate);
    // Empties the bar back onto the pile (the sound "eject", OnRemoved per slot, OnChanged). Merging slots
    // keep their items and the queue stays; false, with nothing played, when every slot is IDLE.
    bool Eject();
    // Bounces every queued pick back onto the pile (interactable again) and empties the queue; the number
    // bounced. The level calls it at the end of a turn, right after Eject, so that picks still waiting when
    // the clock ran out do not land in the next player's bar.
    int EjectQueue();
    // Ejects the most recently inserted attached item; false when no slot is ATTACHED.
    bool Undo();
    // The bounce wave: the five slots bounce on five consecutive frames from the left.
    void PlayWaveEffect();

    // ---- queries
    int size() const { return SLOT_COUNT; }
    // Slots not IDLE.
    int count() const;
    // Slots IDLE.
    int free() const;
    // Every slot ATTACHED.
    bool full() const;
    // Some slot is ATTACHING or MERGING, or snapping its item into place.
    bool animating() const;
    // World bounds of the bar's collider (empty without one).
    Engine::Bounds bounds() const;
    const std::array<Engine::Ref<CollectorSlot>, SLOT_COUNT>& slots() const { return m_slots; }
    CollectorSlot* slot(int index) const;
    int queueSize() const { return static_cast<int>(m_queue.size()); }
    int activeMatchCount() const { return static_cast<int>(m_activeMatches.size()); }
    Board* board() const { return m_board.get(); }
    BonusItems* bonusItems() const { return m_bonus; }

    // ---- grouping (run by the frame step and after every landing; public for the tools and tests)
    // Starts the merge of the first three attached equal neighbours; true when one started.
    bool FindMatch();
    // Swaps items until every kind stands in one run (left to right).
    void EnforceGrouping();
    // Moves attached items left into IDLE gaps; true when anything moved (OnChanged, "itemCollect").
    bool Compress();

    // ---- save form
    // One {"item": id or "", "order": n} per slot.
    Json Serialize() const;
    // Only an array of exactly SLOT_COUNT entries is read; anything else resets the bar.
    void Deserialize(JsonView json);

protected:
    void OnEnable() override;   // follows Item::OnSelected and the slots' two events
    void OnDisable() override;  // ...and lets them go
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    void Insert(Item* item, int index);
    // In a slot or waiting in the queue already.
    bool Holds(const Item& item) const;
    void HandleItemAttached(CollectorSlot& slot, Item& item);
    void HandleItemCollected(CollectorSlot& slot, Item& item);
    void HandleRestingItem(const Engine::Collision& collision);
    void Bounce(Item& item);

    std::array<Engine::Ref<CollectorSlot>, SLOT_COUNT> m_slots;
    bool m_slotsCreated = false;
    Engine::Ref<Board> m_board;
    BonusItems* m_bonus = nullptr;  // owned by the level, alive as long as the match scene
    Engine::Ref<Engine::Collider> m_collider;
    int m_counter = 0;
    bool m_shouldCompress = false;
    std::vector<std::array<Engine::Ref<Item>, ITEMS_PER_MATCH>> m_activeMatches;
    int m_itemLayer = 0;
    std::deque<Engine::Ref<Item>> m_queue;
    int m_waveSlotIndex = -1;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
