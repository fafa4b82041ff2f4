#pragma once
// The parameters handed to screens, popups and panels when they are shown, and back to a popup's opener
// when it closes: a string-keyed dictionary of values of any type, or none at all. Copies are cheap (the
// dictionary is shared and never changed once made).
//
// Reading goes through Get (and the GetParam of Screen, Popup and Panel): the default for no dictionary, an
// empty key or a missing key; otherwise the stored value as the requested type. A stored nullptr reads as
// the null of a pointer-like type. A value of another type is the caller's mistake: it is logged as an error
// and the default is returned.
#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Corvane {

class Params {
public:
    using Dictionary = std::map<std::string, std::any, std::less<>>;

    // One member of a dictionary being built; a text literal is kept as a std::string.
    struct Entry {
        template <class T>
        Entry(std::string entryKey, T&& entryValue)  // NOLINT: built from braces, {"key", value}
            : key(std::move(entryKey)), value(Store(std::forward<T>(entryValue))) {}
        std::string key;
        std::any value;
    };

    // No dictionary.
    Params() = default;
    // A dictionary of the entries (a later entry with the same key wins).
    Params(std::initializer_list<Entry> entries);  // NOLINT: Params{{"restart", true}}
    // A dictionary of one pair.
    static Params Of(std::string key, std::any value);
    // A dictionary without members (not the same as none).
    static Params Empty();

    bool has() const { return m_dictionary != nullptr; }
    explicit operator bool() const { return has(); }
    // The dictionary, or null for none.
    const Dictionary* dictionary() const { return m_dictionary.get(); }
    std::size_t size() const { return m_dictionary ? m_dictionary->size() : 0; }
    bool Contains(std::string_view key) const;
    // The stored value, or null when there is no dictionary or no such key.
    const std::any* Find(std::string_view key) const;

    template <class T>
    static T Get(const Params& param, std::string_view key, T defaultValue);

    // A text literal becomes a std::string, so a value written as "text" reads back as one.
    template <class T>
    static std::any Store(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return std::any(std::string(value));
        else if constexpr (std::is_same_v<D, std::any>)
            return Normalised(std::forward<T>(value));
        else
            return std::any(std::forward<T>(value));
    }

private:
    static std::any Normalised(std::any value);
    static void ReportWrongType(std::string_view key, const std::type_info& stored, const std::type_info& wanted);

    std::shared_ptr<const Dictionary> m_dictionary;
};

template <class T>
T Params::Get(const Params& param, std::string_view key, T defaultValue) {
    if (key.empty()) return defaultValue;
    const std::any* stored = param.Find(key);
    if (!stored) return defaultValue;
    if (const T* value = std::any_cast<T>(stored)) return *value;
    // Pointer-like types read a stored null as null (texts, which would take a null pointer too, do not).
    if constexpr (std::is_pointer_v<T> ||
                  (std::is_constructible_v<T, std::nullptr_t> && !std::is_convertible_v<T, std::string_view>)) {
        if (stored->type() == typeid(std::nullptr_t) || !stored->has_value()) return T(nullptr);
    }
    ReportWrongType(key, stored->type(), typeid(T));
    return defaultValue;
}

}  // namespace Corvane
