#pragma once
// Records what a set of static events raise, as one list in the order of the raises, each entry the
// event's name and its arguments as text. Match, HUD and tutorial tests compare these lists:
//
//     TestSupport::EventRecorder events;
//     events.Record("OnPopupShown", Corvane::Popup::OnPopupShown)
//           .Record("OnPopupButtonClicked", Corvane::Popup::OnPopupButtonClicked);
//     ...
//     EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnPopupShown(settings)",
//                                                        "OnPopupButtonClicked(settings, CloseButton)"}));
//
// Arguments are written by Describe below: numbers, texts and booleans as themselves, a component or node
// (or a pointer to one) as its node's name, an enumeration as its ToString when it has one, else its number,
// an empty optional as "none". A Record call may pass its own formatter instead. The recorder unsubscribes
// when it ends (or on Stop): let it end before the runtime does, as any listener.
#include <concepts>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"

namespace TestSupport {

namespace Detail {
template <class T>
concept HasToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};
}  // namespace Detail

template <class T>
std::string Describe(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<V>) {
        if (!value) return "null";
        return Describe(*value);
    } else if constexpr (std::is_base_of_v<Engine::Component, V>) {
        return value.node().name();
    } else if constexpr (std::is_same_v<V, Engine::Node>) {
        return value.name();
    } else if constexpr (Detail::HasToString<V>) {
        return std::string(ToString(value));
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? Describe(*value) : "none";
    } else if constexpr (requires(std::ostream & out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        static_assert(sizeof(V) == 0, "give Record a formatter for this argument type");
    }
}

class EventRecorder {
public:
    EventRecorder() = default;
    ~EventRecorder() { Stop(); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Every raise of `event` from now on appends "name(arg, arg, ...)" ("name()" without arguments).
    template <class... Args>
    EventRecorder& Record(std::string name, Engine::Event<Args...>& event) {
        m_subscriptions.push_back(event.Subscribe(nullptr, [this, name](Args... args) {
            std::vector<std::string> parts{Describe(args)...};
            std::string entry = name + "(";
            for (std::size_t i = 0; i < parts.size(); ++i) entry += (i ? ", " : "") + parts[i];
            m_entries.push_back(entry + ")");
        }));
        return *this;
    }
    // The same with the arguments written by `format` ("name(" + format(args...) + ")").
    template <class... Args, class Format>
    EventRecorder& Record(std::string name, Engine::Event<Args...>& event, Format format) {
        m_subscriptions.push_back(event.Subscribe(nullptr, [this, name, format](Args... args) {
            m_entries.push_back(name + "(" + std::string(format(args...)) + ")");
        }));
        return *this;
    }

    const std::vector<std::string>& entries() const { return m_entries; }
    // The entries so far, leaving the list empty.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }
    void Clear() { m_entries.clear(); }
    // Unsubscribes from every event; the entries stay.
    void Stop() { m_subscriptions.clear(); }

private:
    std::vector<std::string> m_entries;
    std::vector<Engine::Subscription> m_subscriptions;
};

}  // namespace TestSupport
