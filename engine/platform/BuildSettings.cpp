/*
 * Looks up named text settings in three layers: a value set in code, then an environment variable,
 * then a JSON file. The first and last layer live in one State behind a mutex; the file is parsed
 * when first needed and kept until UseFile or Reset marks it stale. Helpers ending in Locked
 * expect the caller to hold that mutex. It is not recursive, so a method that holds it must not
 * call another one that locks.
 */
#include "engine/platform/BuildSettings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

#ifndef TESSAVALE_DEFAULT_SETTINGS
#define TESSAVALE_DEFAULT_SETTINGS "settings/build-settings.json"
#endif

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::string fileOverride;
    std::vector<std::pair<std::string, std::string>> file;  // in file order
    std::map<std::string, std::string> overrides;
};

// Created on first use and never destroyed, so settings can still be read while other static
// objects are torn down at exit.
State& state() {
    static State* s = new State();
    return *s;
}

std::string DefaultPath() {
    const char* env = std::getenv("TESSAVALE_SETTINGS");
    // A variable set to an empty text counts as unset here, unlike the variables of single
    // settings in Get.
    return (env && *env) ? std::string(env) : std::string(TESSAVALE_DEFAULT_SETTINGS);
}

std::string PathLocked(State& s) {
    return s.fileOverride.empty() ? DefaultPath() : s.fileOverride;
}

void LoadLocked(State& s) {
    if (s.loaded) return;
    // Set before reading, so a missing or malformed file warns once and is not tried again on each
    // lookup until UseFile or Reset clears the flag.
    s.loaded = true;
    s.file.clear();
    std::string path = PathLocked(s);
    std::string text;
    if (!FileSystem::ReadText(path, text)) {
        Log::Warning("BuildSettings: cannot read " + path + "; every setting is empty");
        return;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("BuildSettings: " + path + " is not a JSON object; every setting is empty");
        return;
    }
    for (auto& [name, value] : root.items()) {
        if (!value.is_string()) {
            Log::Warning("BuildSettings: the setting '" + name + "' is not a string and is ignored");
            continue;
        }
        s.file.emplace_back(name, value.get<std::string>());
    }
}

// The pointer goes into s.file, so it holds only until the next reload; copy the value before
// giving up the lock.
const std::string* FromFileLocked(State& s, const std::string& name) {
    LoadLocked(s);
    for (auto& [key, value] : s.file) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Only `text` is folded, so `suffix` must already be in lower case.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    text.remove_prefix(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

// Different names can share one variable: "api.host" and "api-host" both become
// TESSAVALE_API_HOST.
std::string BuildSettings::EnvironmentName(std::string_view name) {
    std::string out = "TESSAVALE_";
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        out += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return out;
}

std::string BuildSettings::Get(const std::string& name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    // Presence decides, not content: a variable set to an empty text hides the file's value.
    if (const char* env = std::getenv(EnvironmentName(name).c_str())) return env;
    if (const std::string* value = FromFileLocked(s, name)) return *value;
    return {};
}

bool BuildSettings::GetBool(const std::string& name) {
    std::string value = Get(name);
    // No trimming and no other spellings: "1" fails here, and so does "true" followed by a space.
    if (value.size() != 4) return false;
    for (auto& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value == "true";
}

bool BuildSettings::Has(const std::string& name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.overrides.count(name) != 0 || std::getenv(EnvironmentName(name).c_str()) != nullptr ||
           FromFileLocked(s, name) != nullptr;
}

bool BuildSettings::IsSecret(std::string_view name) {
    for (std::string_view suffix : {"key", "salt", "token", "secret", "password"}) {
        if (EndsWithNoCase(name, suffix)) return true;
    }
    return false;
}

std::vector<std::string> BuildSettings::Names() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
    std::vector<std::string> names;
    for (auto& [name, value] : s.file) names.push_back(name);
    for (auto& [name, value] : s.overrides) {
        // A name in both places is listed once, at its place in the file; the other overrides
        // follow in the map's sorted order. A setting that exists only in the environment is not
        // listed.
        if (!FromFileLocked(s, name)) names.push_back(name);
    }
    return names;
}

void BuildSettings::Set(const std::string& name, const std::string& value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.overrides[name] = value;
}

void BuildSettings::Unset(const std::string& name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.overrides.erase(name);
}

std::optional<std::string> BuildSettings::Override(const std::string& name) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    return std::nullopt;
}

void BuildSettings::UseFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fileOverride = path;
    // The old entries stay in memory until the next load clears them.
    s.loaded = false;
}

std::string BuildSettings::filePath() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return PathLocked(s);
}

void BuildSettings::Reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.overrides.clear();
    s.fileOverride.clear();
    s.loaded = false;
}

}  // namespace Engine
