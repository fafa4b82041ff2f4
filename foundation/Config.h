#pragma once
// The game's tuning values: two JSON resources flattened into dotted keys ("game.level.turnDuration"),
// read through typed reads in which every caller passes its own default, so a missing key never fails.
// Remote configuration overrides existing keys through Set; the debug pages override typed values
// (SetValue, SetArray) and edit raw entries (SetRawEntry).
//
// Reads convert a raw JSON leaf once per key and type and keep the result in a cache of that type. The
// caches are independent: a value already read as one type stays cached while another type is written,
// except that an integer Set also clears the key's float value, so the next float read sees the new
// number. Load and SetRawEntry empty every cache.
//
// Process-wide and made on first use; it belongs to the running runtime, so a new runtime starts with an
// empty, unloaded store.
//
// Sections: constants and events · reads · writes · loading · caches
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/ConfigValue.h"
#include "foundation/JSONUtils.h"
#include "foundation/Json.h"

namespace Corvane {

// The seven kinds the store converts to and caches.
template <class T>
inline constexpr bool IsConfigType =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string> || std::is_same_v<T, float> ||
    std::is_same_v<T, bool> || std::is_same_v<T, Engine::Vector2> || std::is_same_v<T, Engine::Vector3> ||
    std::is_same_v<T, Engine::Color>;

class Config {
public:
    // ---- constants and events
    static constexpr const char* BASE_PATH = "JSON/Config/BaseConfig.json";
    static constexpr const char* ANDROID_PATH = "JSON/Config/AndroidConfig.json";
    // Named for the other mobile platform; this build never reads it.
    static constexpr const char* IOS_PATH = "JSON/Config/iOSConfig.json";
    static constexpr const char* PLATFORM_PATH = ANDROID_PATH;

    // After a Load in which both resources were read.
    static inline Engine::Event<> OnLoaded;
    // After one entry was written (typed or raw); the dotted key. Load never raises it.
    static inline Engine::Event<const std::string&> OnEntryChanged;

    template <class T>
    using ArrayPtr = std::shared_ptr<const std::vector<T>>;
    using RawEntries = std::map<std::string, Json, std::less<>>;

    static Config& instance();

    // True once Load has run, whether or not its resources could be read.
    bool loaded() const { return m_loaded; }
    // Sorted by key (the debug page lists them so).
    const RawEntries& rawEntries() const { return m_rawEntries; }

    // ---- reads
    // The cached T value, else the raw entry converted to T (and cached), else `defaultValue`. A present
    // key of another JSON kind converts (a string "12" reads as the int 12, the number 0 as the bool true).
    template <class T>
    T GetValue(std::string_view key, T defaultValue = T{});
    // A text read with a literal default (`GetValue("general.storeUrl", "")`).
    std::string GetValue(std::string_view key, const char* defaultValue);
    // The same for arrays: null where GetValue would give the default. The cached array itself is
    // shared; callers copy it before changing it.
    template <class T>
    ArrayPtr<T> GetArray(std::string_view key);
    // An enumeration member stored under its lower-camel key ("lightningStorm"); the default for a
    // missing key or a key that names no member.
    template <ReflectedEnum E>
    E GetEnum(std::string_view key, E defaultValue = E{});

    // Whether `key` is a raw entry (typed overrides without one do not count).
    bool ContainsKey(std::string_view key) const;
    template <class T>
    bool ContainsKey(std::string_view key);
    template <class T>
    bool ContainsArray(std::string_view key);

    // ---- writes
    // Stores a typed value (the raw entry is not touched and need not exist) and raises OnEntryChanged.
    // False for an empty key or a kind the store does not take.
    template <class T>
    bool SetValue(std::string_view key, T value);
    template <class T>
    bool SetArray(std::string_view key, std::vector<T> value);
    // The remote override of one existing key: rewrites its raw entry and the typed value of the value's
    // own kind. False (and nothing changed) for a key that is not a raw entry, a null or unknown kind, or
    // an integer outside the 32-bit range.
    bool Set(std::string_view key, const ConfigValue& value);
    // Drops every typed value and stores `value` as the raw entry of `key` (new or not).
    void SetRawEntry(std::string_view key, Json value);
    // Empties the typed caches; raw entries stay. Raises nothing.
    void Reset();

    // ---- loading
    // Reads the base resource and, only if that worked, the platform one over it. With `append` false the
    // raw entries are emptied first; otherwise entries the resources do not mention survive. Every typed
    // value goes. Returns whether both were read; OnLoaded follows a success. A resource that is missing,
    // not JSON or not an object logs one error naming it, and the store still counts as `loaded`: reads
    // then give what was read, else the callers' defaults.
    bool Load(bool append = true);
    // Flattens a JSON node or text into the raw entries (as Load does with a resource); false for a null
    // node, empty or invalid text.
    bool ParseConfig(const Json& root);
    bool ParseConfigText(std::string_view text);

private:
    Config() = default;
    void Clear();
    bool LoadAndParse(const char* path);
    void ParseSection(const Json& section, const std::string& prefix);
    const Json* FindRaw(std::string_view key) const;

    template <class T>
    bool CacheTypedValue(std::string_view key);
    template <class T>
    bool CacheTypedArray(std::string_view key);

    // Conversions of one raw leaf, by the store's rules; false when it does not convert.
    static bool Convert(const Json& leaf, std::int32_t& out);
    static bool Convert(const Json& leaf, float& out);
    static bool Convert(const Json& leaf, bool& out);
    static bool Convert(const Json& leaf, std::string& out);
    static bool Convert(const Json& leaf, Engine::Vector2& out);
    static bool Convert(const Json& leaf, Engine::Vector3& out);
    static bool Convert(const Json& leaf, Engine::Color& out);

    // ---- caches
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;
    using ValueCaches = std::tuple<Cache<std::int32_t>, Cache<std::string>, Cache<float>, Cache<bool>,
                                   Cache<Engine::Vector2>, Cache<Engine::Vector3>, Cache<Engine::Color>>;
    using ArrayCaches = std::tuple<Cache<ArrayPtr<std::int32_t>>, Cache<ArrayPtr<std::string>>, Cache<ArrayPtr<float>>,
                                   Cache<ArrayPtr<bool>>, Cache<ArrayPtr<Engine::Vector2>>,
                                   Cache<ArrayPtr<Engine::Vector3>>, Cache<ArrayPtr<Engine::Color>>>;
    template <class T>
    Cache<T>& Values() {
        return std::get<Cache<T>>(m_values);
    }
    template <class T>
    Cache<ArrayPtr<T>>& Arrays() {
        return std::get<Cache<ArrayPtr<T>>>(m_arrays);
    }

    RawEntries m_rawEntries;
    ValueCaches m_values;
    ArrayCaches m_arrays;
    bool m_loaded = false;
};

// ---- template definitions ------------------------------------------------------------------------------

template <class T>
T Config::GetValue(std::string_view key, T defaultValue) {
    if constexpr (!IsConfigType<T>) {
        return defaultValue;
    } else {
        auto& cache = Values<T>();
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        if (FindRaw(key) && CacheTypedValue<T>(key)) return cache.find(key)->second;
        return defaultValue;
    }
}

template <class T>
Config::ArrayPtr<T> Config::GetArray(std::string_view key) {
    if constexpr (!IsConfigType<T>) {
        return nullptr;
    } else {
        auto& cache = Arrays<T>();
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        if (FindRaw(key) && CacheTypedArray<T>(key)) return cache.find(key)->second;
        return nullptr;
    }
}

template <ReflectedEnum E>
E Config::GetEnum(std::string_view key, E defaultValue) {
    const Json text(GetValue<std::string>(key));
    return JSONUtils::DecodeEnum<E>(JsonView(text), defaultValue);
}

template <class T>
bool Config::ContainsKey(std::string_view key) {
    if constexpr (!IsConfigType<T>) {
        return false;
    } else {
        if (Values<T>().find(key) != Values<T>().end()) return true;
        return FindRaw(key) && CacheTypedValue<T>(key);
    }
}

template <class T>
bool Config::ContainsArray(std::string_view key) {
    if constexpr (!IsConfigType<T>) {
        return false;
    } else {
        if (Arrays<T>().find(key) != Arrays<T>().end()) return true;
        return FindRaw(key) && CacheTypedArray<T>(key);
    }
}

template <class T>
bool Config::SetValue(std::string_view key, T value) {
    if constexpr (!IsConfigType<T>) {
        return false;
    } else {
        if (key.empty()) return false;
        Values<T>().insert_or_assign(std::string(key), std::move(value));
        OnEntryChanged.Raise(std::string(key));
        return true;
    }
}

template <class T>
bool Config::SetArray(std::string_view key, std::vector<T> value) {
    if constexpr (!IsConfigType<T>) {
        return false;
    } else {
        if (key.empty()) return false;
        Arrays<T>().insert_or_assign(std::string(key), std::make_shared<const std::vector<T>>(std::move(value)));
        OnEntryChanged.Raise(std::string(key));
        return true;
    }
}

template <class T>
bool Config::CacheTypedValue(std::string_view key) {
    const Json* leaf = FindRaw(key);
    if (!leaf) return false;
    T value{};
    if (!Convert(*leaf, value)) return false;
    Values<T>().insert_or_assign(std::string(key), std::move(value));
    return true;
}

template <class T>
bool Config::CacheTypedArray(std::string_view key) {
    const Json* leaf = FindRaw(key);
    if (!leaf || !leaf->is_array()) return false;
    std::vector<T> values;
    values.reserve(leaf->size());
    for (const Json& element : *leaf) {
        T value{};
        if (!Convert(element, value)) return false;
        values.push_back(std::move(value));
    }
    Arrays<T>().insert_or_assign(std::string(key), std::make_shared<const std::vector<T>>(std::move(values)));
    return true;
}

}  // namespace Corvane
