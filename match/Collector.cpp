/*
 * Runs the bar by passing items between slots and reacting to what the slots report. A pick enters
 * through Attach, its slot raises OnItemAttached on landing, and the handler groups kinds and
 * looks for a trio; when merging slots raise OnItemCollected, the trio is announced and a
 * compression is flagged. Update does the rest frame by frame: it feeds the queue, closes gaps,
 * and retries matching once nothing moves. Init must come first, since it creates the slots that
 * Compress and Insert use without null checks.
 */
#include "match/Collector.h"

// Sections: setup · taking items · grouping and merging · ejecting · frame · save form · lifecycle

#include <algorithm>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Log.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/content/ItemManager.h"
#include "ui/presentation/Haptics.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {
namespace {

constexpr const char* SOUND_EJECT = "eject";
constexpr const char* SOUND_COMPRESS = "itemCollect";
constexpr float RESTING_SCALE_DURATION = 0.25f;

void PlaySound(const char* id) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(id);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// setup

void Collector::Init(Board* board, BonusItems* bonusItems) {
    m_board = board;
    m_bonus = bonusItems;
    m_collider = node().GetComponent<Engine::Collider>();
    if (!m_collider) m_collider = node().GetComponentInChildren<Engine::Collider>(true);
    m_activeMatches.clear();
    m_queue.clear();
    m_itemLayer = Engine::LayerMask::NameToLayer("Item");
    Load();
}

void Collector::Load() {
    if (!m_slotsCreated) {
        m_slotsCreated = true;
        for (int i = 0; i < SLOT_COUNT; ++i) {
            CollectorSlot* slot = CollectorSlot::Create(&node(), i, m_board.get());
            if (!slot) {
                // A slot without its template still holds items: a bare node with a locator.
                Engine::Node* bare = Engine::Node::Create("Slot" + std::to_string(i), &node());
                // The locator has to exist before Init runs, because Init looks it up by name.
                Engine::Node::Create(CollectorSlot::ATTACH_LOCATOR, bare);
                slot = bare->AddComponent<CollectorSlot>();
                slot->Init(m_board.get());
            }
            slot->transform().SetLocalPosition({SLOT_DX * static_cast<float>(i) - 2.0f * SLOT_DX, 0.0f, SLOT_Z});
            m_slots[static_cast<std::size_t>(i)] = slot;
        }
    }
    Reset();
}

void Collector::Reset() {
    for (const auto& slot : m_slots)
        if (slot) slot->Reset();
    m_shouldCompress = false;
    m_counter = 0;
    m_activeMatches.clear();
    m_queue.clear();
    m_waveSlotIndex = -1;
    OnChanged.Raise(*this);
}

CollectorSlot* Collector::slot(int index) const {
    if (index < 0 || index >= SLOT_COUNT) return nullptr;
    return m_slots[static_cast<std::size_t>(index)].get();
}

// ---------------------------------------------------------------------------------------------------------
// taking items

void Collector::Attach(Item* item, bool immediate) {
    // An item already in a slot or the queue is turned away, so a repeated pick cannot place it
    // twice.
    if (!item || Holds(*item)) return;
    CollectorSlot* last = slot(SLOT_COUNT - 1);
    // full() is true only when all five slots are ATTACHED. With five taken slots and one of them
    // merging, the code goes in here, finds no empty slot and falls through to the queue.
    if (!full()) {
        // The rightmost slot of the same kind among the first four.
        int found = -1;
        // Slot 4 is left out because the new item goes to found + 1, which must stay inside the
        // bar. From A A B B and an empty last slot, picking A gives found = 1 and the bar becomes
        // A A A B B.
        for (int i = SLOT_COUNT - 2; i >= 0; --i) {
            const CollectorSlot* s = slot(i);
            if (s && !s->empty() && s->item() && s->item()->id() == item->id()) {
                found = i;
                break;
            }
        }
        // A merge on its way out is never shifted: while one runs in the part of the bar an insertion
        // would move, the item takes the first free slot and the grouping brings it to its kind later.
        bool shiftable = found >= 0 && last && last->empty();
        for (int k = found + 1; shiftable && k < SLOT_COUNT - 1; ++k)
            if (slot(k) && slot(k)->state() == CollectorSlot::State::MERGING) shiftable = false;
        if (shiftable) {
            Insert(item, found + 1);
            Compress();
            OnAdded.Raise(*this, *item);
            OnChanged.Raise(*this);
            return;
        }
        for (int i = 0; i < SLOT_COUNT; ++i) {
            CollectorSlot* s = slot(i);
            if (!s || !s->empty()) continue;
            s->Attach(item, m_counter++, immediate);
            OnAdded.Raise(*this, *item);
            OnChanged.Raise(*this);
            return;
        }
    }
    if (static_cast<int>(m_queue.size()) >= MAX_QUEUE_SIZE) {
        Bounce(*item);
        return;
    }
    // A waiting item cannot be picked again; Update and Bounce switch it back on.
    item->SetInteractable(false);
    m_queue.emplace_back(item);
}

bool Collector::Holds(const Item& item) const {
    for (const auto& s : m_slots)
        if (s && s->item() == &item) return true;
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [&](const Engine::Ref<Item>& ref) { return ref.get() == &item; });
}

// Shifts from the right end so that each slot is read before it is overwritten: for index 2, slot
// 4 takes slot 3, then slot 3 takes slot 2. Slot 4 must be empty beforehand, which Attach checks,
// or its item would be lost from the bar.
void Collector::Insert(Item* item, int index) {
    for (int k = SLOT_COUNT - 1; k >= index + 1; --k) slot(k)->Copy(*slot(k - 1));
    CollectorSlot* target = slot(index);
    // CollectorSlot::Attach refuses a slot that is not IDLE. Clear only forgets the item; one that
    // stood here is already in the next slot.
    target->Clear();
    target->Attach(item, m_counter++, false);
}

void Collector::Bounce(Item& item) {
    item.SetInteractable(true);
    item.Eject(EJECT_SCALE_DURATION);
}

// ---------------------------------------------------------------------------------------------------------
// grouping and merging

bool Collector::FindMatch() {
    for (int i = 0; i + ITEMS_PER_MATCH <= SLOT_COUNT; ++i) {
        CollectorSlot* a = slot(i);
        CollectorSlot* b = slot(i + 1);
        CollectorSlot* c = slot(i + 2);
        if (!a || !b || !c) continue;
        const bool attached = a->state() == CollectorSlot::State::ATTACHED &&
                              b->state() == CollectorSlot::State::ATTACHED &&
                              c->state() == CollectorSlot::State::ATTACHED;
        if (!attached || !a->item() || !b->item() || !c->item()) continue;
        const std::string& id = a->item()->id();
        if (b->item()->id() != id || c->item()->id() != id) continue;

        const std::vector<Item*> trio{a->item(), b->item(), c->item()};
        OnMatchStarted.Raise(*this, trio);
        m_activeMatches.push_back({trio[0], trio[1], trio[2]});
        // Asked at the start of the merge, while a goal this trio is about to meet still has items
        // remaining.
        const bool isBonus = m_bonus && m_bonus->Contains(id, false);
        // All three slots get the same world point. The middle slot ends up with a distance near
        // 0, which is how it knows to play the effects for the trio.
        const Engine::Vector3 centre = b->item()->transform().position();
        a->Merge(centre, isBonus, CollectorSlot::DEFAULT_MERGE_DURATION);
        b->Merge(centre, isBonus, CollectorSlot::DEFAULT_MERGE_DURATION);
        c->Merge(centre, isBonus, CollectorSlot::DEFAULT_MERGE_DURATION);
        OnChanged.Raise(*this);
        return true;
    }
    return false;
}

void Collector::EnforceGrouping() {
    const auto idAt = [this](int index) -> const std::string* {
        const CollectorSlot* s = slot(index);
        return s && s->item() ? &s->item()->id() : nullptr;
    };
    const auto merging = [this](int index) {
        return slot(index) && slot(index)->state() == CollectorSlot::State::MERGING;
    };
    // Each swap moves one item of a kind next to its run, so the passes end; the bound is a guard only.
    for (int pass = 0; pass < SLOT_COUNT * SLOT_COUNT; ++pass) {
        bool changed = false;
        // Starts past 2 need no look: a split kind needs its run, a stranger and a later item, so
        // three slots at least.
        for (int i = 0; i <= 2; ++i) {
            const std::string* id = idAt(i);
            if (!id) continue;
            int j = i + 1;
            while (j < SLOT_COUNT && idAt(j) && *idAt(j) == *id) ++j;
            if (j >= SLOT_COUNT - 1) continue;
            for (int k = j + 1; k < SLOT_COUNT; ++k) {
                const std::string* other = idAt(k);
                if (!other || *other != *id) continue;
                // Merging items are on their way out and stay where they are.
                if (!merging(j) && !merging(k)) {
                    // For A B A C, i = 0 gives j = 1 and k = 2, and the swap makes A A B C. Slot i
                    // takes no part, so id stays valid. An empty slot j works too: the item moves
                    // over and slot k becomes empty.
                    slot(j)->Swap(*slot(k));
                    changed = true;
                }
                break;
            }
        }
        if (!changed) return;
    }
}

// Fills the leftmost gap with the nearest ATTACHED item to its right and repeats. Items still
// flying in or merging are passed over, so an attached item may jump across a merge: with slot 0
// empty, 1 to 3 merging and B in 4, B lands in 0. Every round moves an item left, so the loop
// ends.
bool Collector::Compress() {
    bool moved = false;
    for (;;) {
        int gap = -1;
        for (int i = 0; i < SLOT_COUNT; ++i)
            if (slot(i)->empty()) {
                gap = i;
                break;
            }
        if (gap < 0) break;
        int source = -1;
        for (int i = gap + 1; i < SLOT_COUNT; ++i)
            if (slot(i)->state() == CollectorSlot::State::ATTACHED) {
                source = i;
                break;
            }
        if (source < 0) break;
        slot(gap)->Copy(*slot(source));
        slot(source)->Clear();
        moved = true;
    }
    if (moved) {
        OnChanged.Raise(*this);
        PlaySound(SOUND_COMPRESS);
    }
    return moved;
}

// Grouping runs before the search because FindMatch only sees neighbours. full() stays false while
// another slot is still ATTACHING, so the last landing is the one that can raise OnFull; Update
// never raises it.
void Collector::HandleItemAttached(CollectorSlot&, Item&) {
    m_shouldCompress = true;
    EnforceGrouping();
    if (!FindMatch() && full()) OnFull.Raise(*this);
}

void Collector::HandleItemCollected(CollectorSlot&, Item& item) {
    for (auto it = m_activeMatches.begin(); it != m_activeMatches.end(); ++it) {
        if (std::none_of(it->begin(), it->end(), [&](const Engine::Ref<Item>& ref) { return ref.get() == &item; }))
            continue;
        // The trio is copied out and its record erased before the event, so the other two slots
        // find no record and OnMatchEnded is not raised again for them.
        const std::vector<Item*> trio{(*it)[0].get(), (*it)[1].get(), (*it)[2].get()};
        m_activeMatches.erase(it);
        OnMatchEnded.Raise(*this, trio);
        break;
    }
    // Only flagged, because the slot raises its event before clearing itself and is not a gap yet.
    m_shouldCompress = true;
    OnChanged.Raise(*this);
}

// ---------------------------------------------------------------------------------------------------------
// ejecting

bool Collector::Eject() {
    if (count() == 0) return false;
    PlaySound(SOUND_EJECT);
    for (const auto& ref : m_slots) {
        CollectorSlot* s = ref.get();
        if (!s) continue;
        // The event comes before the eject, which clears the slot and would leave nothing to pass
        // on.
        OnRemoved.Raise(*this, s->item());
        s->Eject();
    }
    OnChanged.Raise(*this);
    return true;
}

int Collector::EjectQueue() {
    int bounced = 0;
    while (!m_queue.empty()) {
        Engine::Ref<Item> ref = m_queue.front();
        m_queue.pop_front();
        if (Item* item = ref.get()) {
            Bounce(*item);
            ++bounced;
        }
    }
    return bounced;
}

bool Collector::Undo() {
    CollectorSlot* latest = nullptr;
    for (const auto& ref : m_slots) {
        CollectorSlot* s = ref.get();
        // The order number travels with an item through Swap, so the newest is found wherever
        // grouping put it: of orders 4, 7 and 5, the 7 goes.
        if (s && s->state() == CollectorSlot::State::ATTACHED && (!latest || s->order() > latest->order())) latest = s;
    }
    if (!latest) return false;
    OnRemoved.Raise(*this, latest->item());
    latest->Eject();
    m_shouldCompress = true;
    PlaySound(SOUND_EJECT);
    if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(Haptics::Type::SUCCESS);
    OnChanged.Raise(*this);
    return true;
}

void Collector::PlayWaveEffect() {
    m_waveSlotIndex = 0;
}

// ---------------------------------------------------------------------------------------------------------
// queries

int Collector::count() const {
    int n = 0;
    for (const auto& s : m_slots)
        if (s && !s->empty()) ++n;
    return n;
}

int Collector::free() const {
    int n = 0;
    for (const auto& s : m_slots)
        if (s && s->empty()) ++n;
    return n;
}

bool Collector::full() const {
    for (const auto& s : m_slots)
        if (!s || s->state() != CollectorSlot::State::ATTACHED) return false;
    return true;
}

bool Collector::animating() const {
    for (const auto& s : m_slots)
        if (s && (s->animating() || s->snapping())) return true;
    return false;
}

Engine::Bounds Collector::bounds() const {
    const Engine::Collider* collider = m_collider.get();
    return collider ? collider->bounds() : Engine::Bounds();
}

// ---------------------------------------------------------------------------------------------------------
// frame

void Collector::Update() {
    if (m_waveSlotIndex >= 0 && m_waveSlotIndex < SLOT_COUNT) {
        if (CollectorSlot* s = slot(m_waveSlotIndex)) s->Bounce();
        ++m_waveSlotIndex;
    }

    // One queued pick a frame enters the bar; a queued item that went meanwhile is dropped.
    while (!m_queue.empty() && !m_queue.front()) m_queue.pop_front();
    if (!m_queue.empty() && !full()) {
        Engine::Ref<Item> ref = m_queue.front();
        // Popped before Attach, as Holds searches the queue too and would turn the item away.
        m_queue.pop_front();
        ref->SetInteractable(true);
        Attach(ref.get(), false);
    }

    // Compression takes the frame to itself; matching waits until moved items have settled.
    if (m_shouldCompress) {
        Compress();
        m_shouldCompress = false;
        return;
    }
    if (animating()) return;
    // This catches trios that arise without a landing, for example through compression or a loaded
    // save.
    if (!FindMatch()) EnforceGrouping();
}

void Collector::OnCollisionEnter(const Engine::Collision& collision) {
    HandleRestingItem(collision);
}

void Collector::OnCollisionStay(const Engine::Collision& collision) {
    HandleRestingItem(collision);
}

void Collector::HandleRestingItem(const Engine::Collision& collision) {
    if (!collision.node || collision.layer != m_itemLayer) return;
    Item* item = collision.node->GetComponentInParent<Item>();
    if (!item) return;
    // Only an item whose position is below the bar's largest z is thrown back; the Stay callback
    // catches one that slides below it after first touching.
    if (item->transform().position().z >= bounds().max().z) return;
    item->Launch(RESTING_LAUNCH_VELOCITY, true, RESTING_SCALE_DURATION);
}

// ---------------------------------------------------------------------------------------------------------
// save form

Json Collector::Serialize() const {
    Json json = Json::array();
    for (const auto& s : m_slots) {
        Json entry = Json::object();
        entry["item"] = s && s->item() ? s->item()->id() : std::string();
        // An absent slot still writes an entry, since Deserialize accepts only five. Items in
        // flight or merging are saved by id like the rest, and the queue is not saved.
        entry["order"] = s ? s->order() : -1;
        json.push_back(std::move(entry));
    }
    return json;
}

void Collector::Deserialize(JsonView json) {
    if (!json.IsArray() || json.Count() != static_cast<std::size_t>(SLOT_COUNT)) {
        if (json) Engine::Log::Warning("collector save form is not an array of 5 slots; the bar starts empty");
        Reset();
        return;
    }
    int highest = -1;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        CollectorSlot* s = slot(i);
        if (!s) continue;
        s->Reset();
        const JsonView entry = json[i];
        const std::string id = entry["item"].AsString();
        const ItemManager* catalogue = ItemManager::instance.get();
        if (id.empty() || !catalogue || !catalogue->GetProperties(id)) continue;
        Item* item = ItemManager::Create(id, s->attachLocator());
        if (!item) continue;
        item->Attach(s->attachLocator(), true);
        const int order = entry["order"].AsInt();
        s->Set(item, order);
        highest = std::max(highest, order);
    }
    // Later picks must outrank loaded ones for Undo: orders 3, 7 and 5 give 8, and an empty bar
    // gives 0.
    m_counter = highest + 1;
    m_activeMatches.clear();
    m_queue.clear();
    m_shouldCompress = false;
    OnChanged.Raise(*this);
}

// ---------------------------------------------------------------------------------------------------------
// lifecycle

void Collector::OnEnable() {
    m_subscriptions.Add(Item::OnSelected.Subscribe(this, [this](Item& item) { Attach(&item, false); }));
    // The slot events are shared by all slots, so one subscription covers the five.
    m_subscriptions.Add(CollectorSlot::OnItemAttached.Subscribe(
        this, [this](CollectorSlot& s, Item& item) { HandleItemAttached(s, item); }));
    m_subscriptions.Add(CollectorSlot::OnItemCollected.Subscribe(
        this, [this](CollectorSlot& s, Item& item) { HandleItemCollected(s, item); }));
}

void Collector::OnDisable() {
    m_subscriptions.Clear();
}

}  // namespace Corvane
