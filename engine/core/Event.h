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
    std::uint64_t id = 0;
    Ref<Object> owner;
    bool hasOwner = false;
    virtual ~EventEntryBase() = default;
    bool OwnerAlive() const { return !hasOwner || static_cast<bool>(owner); }
};

struct EventState {
    std::vector<std::shared_ptr<EventEntryBase>> entries;
    std::uint64_t nextId = 1;
    void Remove(std::uint64_t id);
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
                if (auto s = weak.lock()) s->entries.clear();
            },
            [weak] {
                auto s = weak.lock();
                if (!s) return false;
                for (auto& e : s->entries)
                    if (e->OwnerAlive()) return true;
                return false;
            });
    }
    ~Event() { RuntimeScope::Unregister(m_token); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(const Object* owner, Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->id = m_state->nextId++;
        entry->hasOwner = owner != nullptr;
        entry->owner = const_cast<Object*>(owner);
        entry->handler = std::move(handler);
        m_state->entries.push_back(entry);
        return Subscription(m_state, entry->id);
    }

    void Raise(Args... args) const {
        if (m_state->entries.empty()) return;
        // The snapshot keeps every entry (and its handler) alive for the whole raise.
        std::vector<std::shared_ptr<Detail::EventEntryBase>> snapshot = m_state->entries;
        for (const auto& base : snapshot) {
            if (!base->OwnerAlive()) continue;
            static_cast<Entry&>(*base).handler(args...);
        }
    }

    std::size_t listenerCount() const { return m_state->entries.size(); }
    void Clear() { m_state->entries.clear(); }

private:
    struct Entry final : Detail::EventEntryBase {
        Handler handler;
    };

    std::shared_ptr<Detail::EventState> m_state;
    RuntimeScope::Token m_token = 0;
};

}  // namespace Engine
