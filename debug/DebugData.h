#pragma once
// One choice's value for the choice rows (toggle group, radio buttons): a value of any copyable type with
// ==, compared by that type's equality (values of two different types are never equal). An empty one is
// the absent value, which equals no choice.
//
//     DebugToggleGroupControl::Create(parent, {"Low", "High"}, {DebugData(1), DebugData(2)}, ...);
//     [](const DebugData& chosen) { if (const int* level = chosen.get<int>()) ... }
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Corvane {

class DebugData {
public:
    DebugData() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, DebugData>>>
    DebugData(T value)  // NOLINT: a choice is written as its plain value
        : m_value(std::in_place_type<std::decay_t<T>>, std::move(value)), m_equal(&Equal<std::decay_t<T>>) {}
    // Text literals are kept as texts.
    DebugData(const char* text) : DebugData(std::string(text)) {}  // NOLINT

    bool has() const { return m_value.has_value(); }
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&m_value);
    }
    bool operator==(const DebugData& other) const {
        return has() && other.has() && m_equal == other.m_equal && m_equal(m_value, other.m_value);
    }

private:
    template <class T>
    static bool Equal(const std::any& a, const std::any& b) {
        const T* x = std::any_cast<T>(&a);
        const T* y = std::any_cast<T>(&b);
        return x && y && *x == *y;
    }

    std::any m_value;
    bool (*m_equal)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Corvane
