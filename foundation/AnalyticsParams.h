#pragma once
// The parameters of an analytics event: string keys with 32-bit integer, float, boolean or string values,
// kept in the order they were added. The order matters: back ends that keep only a leading number of
// parameters see the caller's own first and the common player-state parameters after them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane {

class AnalyticsParams {
public:
    using Value = std::variant<std::int32_t, float, bool, std::string>;
    using Entry = std::pair<std::string, Value>;

    AnalyticsParams() = default;
    // The pairs in order; a repeated key keeps its first value (and logs a warning).
    AnalyticsParams(std::initializer_list<Entry> entries);

    bool Contains(std::string_view key) const;
    // The value stored under `key`, or null.
    const Value* Find(std::string_view key) const;
    // The value when it is stored with type T, else null.
    template <class T>
    const T* Get(std::string_view key) const {
        const Value* value = Find(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    // Replaces the value of an existing key in its place, or adds the key at the end.
    void Set(std::string key, Value value);
    void Set(std::string key, const char* value) { Set(std::move(key), Value(std::string(value))); }
    // Adds the key at the end when it is not there yet; false (nothing changed) when it is.
    bool TryAdd(std::string key, Value value);
    bool TryAdd(std::string key, const char* value) { return TryAdd(std::move(key), Value(std::string(value))); }
    bool Remove(std::string_view key);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> Keys() const;
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    friend bool operator==(const AnalyticsParams&, const AnalyticsParams&) = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace Corvane
