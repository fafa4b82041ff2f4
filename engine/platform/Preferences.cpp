/*
 * Keeps the preferences in one in-memory map that is filled from the file on first use and written
 * back by Save. Reads and changes go through Loaded, which makes sure the file has been read
 * before the map is touched. The dirty flag records whether the map differs from the file, so an
 * unchanged store is not rewritten. Nothing here takes a lock, so calls from several threads need
 * ordering by the caller.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

// A fresh State is closed, not loaded and clean. `loaded` means that reading was attempted, not
// that a file was found.
struct State {
    std::string folder;
    bool open = false;
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
};

void CloseState(State& s) {
    s = State{};
}

State& state() {
    // The object is created once and only its contents are reset, so the function registered here
    // serves each later Open as well.
    static State* s = [] {
        auto* created = new State();
        // A runtime that ends without closing the store must not hand its values to the next one.
        RuntimeScope::Register("Preferences", [] { Preferences::Close(); });
        return created;
    }();
    return *s;
}

std::string PathOf(const State& s) {
    return s.open ? FileSystem::Join(s.folder, Preferences::FILE_NAME) : "";
}

void Load(State& s) {
    if (s.loaded) return;
    // Set before any early return, so a missing or broken file is tried, and warned about, once
    // per Open.
    s.loaded = true;
    if (!s.open) return;
    std::string path = PathOf(s);
    std::string text;
    if (!FileSystem::ReadText(path, text)) return;  // no file yet: empty store
    // The false argument turns off exceptions; bad JSON gives a discarded value instead.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    // The broken file stays on disk until a change is made and saved over it.
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("Preferences: " + path + " is not a JSON object; starting empty");
        return;
    }
    for (auto& [key, value] : root.items()) {
        // An integer outside the range of int, such as 3000000000, matches none of the branches
        // and is skipped with a warning rather than truncated.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            s.values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            // Save writes the float 2.0f as 2.0, so it comes back as a float. A plain 2 in the
            // file loads as an int, and GetFloat then gives the default.
            s.values[key] = value.get<float>();
        } else if (value.is_string()) {
            s.values[key] = value.get<std::string>();
        } else {
            Log::Warning("Preferences: the value of '" + key + "' is not an int, float or string; skipped");
        }
    }
}

State& Loaded() {
    State& s = state();
    Load(s);
    return s;
}

template <typename T>
T GetAs(const std::string& key, T defaultValue) {
    State& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    // get_if gives null when the key holds another type; nothing is converted.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void SetValue(const std::string& key, Value value) {
    // Loading first matters: a value set before the file was read would be overwritten by the
    // load.
    State& s = Loaded();
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

void Preferences::Open(const std::string& dataFolder) {
    State& s = state();
    // Opening again, even on the same folder, drops unsaved changes. The file itself is not read
    // until the first access.
    CloseState(s);
    s.folder = dataFolder;
    s.open = !dataFolder.empty();
}

void Preferences::Close() {
    CloseState(state());
}

bool Preferences::isOpen() {
    return state().open;
}

std::string Preferences::filePath() {
    return PathOf(state());
}

bool Preferences::HasKey(const std::string& key) {
    return Loaded().values.count(key) != 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return GetAs<int>(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return GetAs<float>(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs<std::string>(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
    SetValue(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; such a value would come back as something else.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences.SetFloat: '" + key + "' is not a finite number; not stored");
        return;
    }
    SetValue(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    SetValue(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    State& s = Loaded();
    // Deleting a missing key changes nothing, so it must not cause a write.
    if (s.values.erase(key) != 0) s.dirty = true;
}

void Preferences::DeleteAll() {
    State& s = Loaded();
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

bool Preferences::Save() {
    State& s = Loaded();
    if (!s.open) {
        Log::Warning("Preferences.Save: no data folder is open; the values stay in memory");
        return false;
    }
    // Also true when there is no file and nothing was set; no file is created then.
    if (!s.dirty) return true;
    // The map iterates in key order and ordered_json keeps insertion order, so equal contents give
    // the same text.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (auto& [key, value] : s.values) {
        std::visit([&, &k = key](auto& v) { root[k] = v; }, value);
    }
    std::string text = root.dump(4);
    text += '\n';
    if (!FileSystem::CreateDirectories(s.folder) || !FileSystem::WriteAtomic(PathOf(s), text)) {
        Log::Warning("Preferences.Save: the preferences were not saved");
        return false;
    }
    // Cleared only after the write succeeded; otherwise the next Save would skip the pending
    // changes.
    s.dirty = false;
    return true;
}

}  // namespace Engine
