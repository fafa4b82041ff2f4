/*
 * Keeps the listeners of an event in a list and hands out handles that survive its compaction. A
 * handle names a slot, and the slot holds the entry's current position, so entries may move while
 * handles stay valid. Removal stamps an entry with the clock; a sweep, held off while `raising` is
 * above zero, later compacts the list and frees the slots. Subscription holds the state weakly, so
 * it may outlive its event.
 */
#include "engine/core/Event.h"

#include <memory>

namespace Engine {

namespace Detail {

std::uint64_t EventState::Add(std::unique_ptr<EventEntryBase> entry) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& info = slots[slot];
    info.used = true;
    info.position = static_cast<std::uint32_t>(entries.size());
    entry->slot = slot;
    entry->removedAt = 0;
    entries.push_back(std::move(entry));
    ++live;
    return Handle(slot, info.generation);
}

EventEntryBase* EventState::Find(std::uint64_t handle) const {
    const auto slot = static_cast<std::uint32_t>(handle & 0xFFFFFFFFu);
    const auto generation = static_cast<std::uint32_t>(handle >> 32);
    if (slot >= slots.size()) return nullptr;
    const Slot& info = slots[slot];
    // Freeing a slot bumps its generation, so an old handle fails here even after reuse: slot 3
    // with generation 0 no longer matches once the slot is at generation 1.
    if (!info.used || info.generation != generation) return nullptr;
    EventEntryBase* entry = entries[info.position].get();
    return entry->removedAt == 0 ? entry : nullptr;
}

void EventState::Remove(std::uint64_t handle) {
    EventEntryBase* entry = Find(handle);
    if (!entry) return;
    // The stamp is later than the start of each raise now running, so those still call the entry.
    entry->removedAt = ++clock;
    // The entry goes now, but its slot waits for the sweep: the handle must not name a newcomer.
    --live;
    ++removed;
    Sweep();
}

bool EventState::Contains(std::uint64_t handle) const {
    return Find(handle) != nullptr;
}

void EventState::RemoveAll() {
    for (auto& entry : entries)
        if (entry->removedAt == 0) {
            entry->removedAt = ++clock;
            ++removed;
        }
    live = 0;
    Sweep(true);
}

bool EventState::AnyOwnerAlive() const {
    for (const auto& entry : entries)
        if (entry->removedAt == 0 && entry->OwnerAlive()) return true;
    return false;
}

void EventState::Sweep(bool always) {
    if (raising > 0 || removed == 0) return;
    // With 10 entries, four removals wait and the fifth sets off the sweep.
    if (!always && removed * 2 < entries.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Slot& info = slots[entries[i]->slot];
        if (entries[i]->removedAt != 0) {
            info.used = false;
            ++info.generation;
            freeSlots.push_back(entries[i]->slot);
            // Destroying a handler can run code that comes back to this list, so the entry is
            // parked until the list is whole again.
            graveyard.push_back(std::move(entries[i]));
            continue;
        }
        info.position = static_cast<std::uint32_t>(kept);
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
    }
    entries.resize(kept);
    removed = 0;
    // A handler's captures may unsubscribe others as they go: that only marks entries until this is done.
    ++raising;
    graveyard.clear();
    --raising;
}

}  // namespace Detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Subscription::Reset() {
    if (auto state = m_state.lock()) state->Remove(m_id);
    m_state.reset();
    m_id = 0;
}

bool Subscription::active() const {
    auto state = m_state.lock();
    return state && state->Contains(m_id);
}

}  // namespace Engine
