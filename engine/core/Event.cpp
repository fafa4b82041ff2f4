#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

void Detail::EventState::Remove(std::uint64_t id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
    if (it != entries.end()) entries.erase(it);
}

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
    if (!state) return false;
    for (const auto& e : state->entries)
        if (e->id == m_id) return true;
    return false;
}

}  // namespace Engine
