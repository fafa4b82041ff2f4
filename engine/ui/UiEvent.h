#pragma once
// A widget's event (a button's click, a toggle's value change): listeners added by code stay until they
// are removed, all at once or by the id AddListener gave. An invoke calls the listeners present when it
// starts, in the order they were added; adding or removing during an invoke changes only later ones.
// The event lives in its widget and dies with it, so nothing outlives the runtime.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = m_nextId++;
        entry->call = std::move(listener);
        m_entries.push_back(entry);
        return entry->id;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_entries.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }
    void Invoke(Args... args) const {
        if (m_entries.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
        for (const auto& e : snapshot)
            if (e->call) e->call(args...);
    }
    std::size_t listenerCount() const { return m_entries.size(); }

private:
    struct Entry {
        ListenerId id = 0;
        Listener call;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    ListenerId m_nextId = 1;
};

}  // namespace Engine
