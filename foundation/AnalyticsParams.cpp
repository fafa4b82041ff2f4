/*
 * Keeps the parameters in a plain vector and searches it from the front, which preserves insertion
 * order at the cost of a linear lookup. Keys stay unique because both Set and TryAdd look for the
 * key before appending.
 */
#include "foundation/AnalyticsParams.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Corvane {

AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        if (!TryAdd(entry.first, entry.second)) {
            Engine::Log::Warning("AnalyticsParams: the key '" + entry.first +
                                 "' is given twice; the first value is kept");
        }
    }
}

// The pointer leads into the vector, so adding or removing an entry can invalidate it.
const AnalyticsParams::Value* AnalyticsParams::Find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

bool AnalyticsParams::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

void AnalyticsParams::Set(std::string key, Value value) {
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            // Only the value changes: setting "a" in a, b, c leaves the order a, b, c.
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool AnalyticsParams::TryAdd(std::string key, Value value) {
    if (Contains(key)) return false;
    m_entries.emplace_back(std::move(key), std::move(value));
    return true;
}

bool AnalyticsParams::Remove(std::string_view key) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.first == key; });
    if (it == m_entries.end()) return false;
    // Later entries move up and keep their order; a key added again afterwards goes to the end.
    m_entries.erase(it);
    return true;
}

std::vector<std::string> AnalyticsParams::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

}  // namespace Corvane
