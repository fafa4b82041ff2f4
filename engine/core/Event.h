#pragma once
// Multicast events, static or members.
//
// A raise calls the listeners registered when it starts, in registration order, synchronously; a
// listener may subscribe or unsubscribe (itself included) during a raise without changing that raise.
// Each entry keeps a Ref to its owner (a node or component; free functions and tests pass none) and is
// skipped once that owner is destroyed, so a raise never calls into freed memory.
//
// Every event registers with the RuntimeScope: when a runtime shuts down its listeners are dropped and
// a listener still present at that point is reported as a leak.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {

namespace Detail {

struct EventEntryBase {
    Ref<Object> owner;
    bool hasOwner = false;
    std::uint32_t slot = 0;
    // The raise clock when the entry was removed; 0 while subscribed. Raises that began before that
    // still call it, later ones do not.
    std::uint64_t removedAt = 0;
    virtual ~EventEntryBase() = default;
    bool OwnerAlive() const { return !hasOwner || static_cast<bool>(owner); }
};

// The listeners of one event, in registration order. A removal during a raise only marks its entry; the
// marked entries are swept once no raise runs and they make up half the list, so removing is amortised
// O(1) and a raise walks the list in place without a copy. Subscriptions name their entry through a slot
// (index and generation), so finding it takes no search.
struct EventState {
    std::vector<std::unique_ptr<EventEntryBase>> entries;
    struct Slot {
        std::uint32_t position = 0;    // index in entries while in use
        std::uint32_t generation = 0;  // bumped each time the slot is freed
        bool used = false;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;                                    // entries not removed
    std::size_t removed = 0;                                 // removed entries still in the list
    std::uint64_t clock = 0;                                 // advances at each raise start and each removal
    int raising = 0;                                         // raises (or a sweep) in progress
    std::vector<std::unique_ptr<EventEntryBase>> graveyard;  // swept entries, destroyed after the sweep

    static std::uint64_t Handle(std::uint32_t slot, std::uint32_t generation) {
        return (std::uint64_t(generation) << 32) | slot;
    }
    std::uint64_t Add(std::unique_ptr<EventEntryBase> entry);
    void Remove(std::uint64_t handle);
    bool Contains(std::uint64_t handle) const;
    void RemoveAll();
    bool AnyOwnerAlive() const;
    // Drops removed entries when no raise runs and they are at least half the list (or `always`).
    void Sweep(bool always = false);

private:
    EventEntryBase* Find(std::uint64_t handle) const;
};

// Marks a raise in progress for as long as it lives, and sweeps after the outermost one.
class RaiseScope {
public:
    explicit RaiseScope(EventState& state) : m_state(state) { ++m_state.raising; }
    ~RaiseScope() {
        if (--m_state.raising == 0 && m_state.removed > 0) m_state.Sweep();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

private:
    EventState& m_state;
};

}  // namespace Detail

// Unsubscribes when destroyed or reset. Components keep theirs as members.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventState> state, std::uint64_t id) : m_state(std::move(state)), m_id(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset();
    bool active() const;

private:
    std::weak_ptr<Detail::EventState> m_state;
    std::uint64_t m_id = 0;
};

// Keeps several subscriptions together (a component that follows many events).
class SubscriptionSet {
public:
    void Add(Subscription subscription) { m_items.push_back(std::move(subscription)); }
    void Clear() { m_items.clear(); }
    std::size_t size() const { return m_items.size(); }

private:
    std::vector<Subscription> m_items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_state(std::make_shared<Detail::EventState>()) {
        std::weak_ptr<Detail::EventState> weak = m_state;
        m_token = RuntimeScope::Register(
            "Event",
            [weak] {
                if (auto s = weak.lock()) s->RemoveAll();
            },
            [weak] {
                auto s = weak.lock();
                return s && s->AnyOwnerAlive();
            });
    }
    ~Event() { RuntimeScope::Unregister(m_token); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(const Object* owner, Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->hasOwner = owner != nullptr;
        entry->owner = const_cast<Object*>(owner);
        entry->handler = std::move(handler);
        return Subscription(m_state, m_state->Add(std::move(entry)));
    }

    // Calls the entries subscribed when the raise starts. Entries stay where they are until the outermost
    // raise ends (removals only mark them), and each lives on the heap, so a handler that subscribes,
    // unsubscribes or raises again runs on undisturbed. Makes no heap allocation.
    void Raise(Args... args) const {
        if (m_state->live == 0) return;
        std::shared_ptr<Detail::EventState> state = m_state;  // the event may be destroyed by a handler
        Detail::RaiseScope raising(*state);
        const std::uint64_t start = ++state->clock;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Detail::EventEntryBase& base = *state->entries[i];
            if (base.removedAt != 0 && base.removedAt < start) continue;
            if (!base.OwnerAlive()) continue;
            static_cast<Entry&>(base).handler(args...);
        }
    }

    std::size_t listenerCount() const { return m_state->live; }
    void Clear() { m_state->RemoveAll(); }

private:
    struct Entry final : Detail::EventEntryBase {
        Handler handler;
    };

    std::shared_ptr<Detail::EventState> m_state;
    RuntimeScope::Token m_token = 0;
};

}  // namespace Engine
