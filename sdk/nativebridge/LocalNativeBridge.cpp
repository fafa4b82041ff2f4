/*
 * Answers native lookups from scripted values: a map from class and field name to an int, and an
 * optional country code. Setters fill them, and Reset empties both, also when the runtime scope
 * calls it.
 */
#include "sdk/nativebridge/LocalNativeBridge.h"

#include <utility>

#include "engine/platform/RuntimeScope.h"

namespace Sdk {

LocalNativeBridge::LocalNativeBridge() {
    m_token = Engine::RuntimeScope::Register("LocalNativeBridge", [this] { Reset(); });
}

LocalNativeBridge::~LocalNativeBridge() {
    // Without this, the scope would keep a callback into a destroyed object.
    Engine::RuntimeScope::Unregister(m_token);
}

LocalNativeBridge& LocalNativeBridge::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalNativeBridge* shared = new LocalNativeBridge();
    return *shared;
}

std::optional<int> LocalNativeBridge::GetStaticIntField(std::string_view className, std::string_view fieldName) {
    // The map's keys own their strings, so the views are copied into a temporary key for the
    // lookup.
    const auto found = m_intFields.find({std::string(className), std::string(fieldName)});
    if (found == m_intFields.end()) return std::nullopt;
    return found->second;
}

void LocalNativeBridge::SetStaticIntField(std::string_view className, std::string_view fieldName, int value) {
    // Scripting the same field again overwrites its earlier value.
    m_intFields[{std::string(className), std::string(fieldName)}] = value;
}

void LocalNativeBridge::RemoveStaticIntField(std::string_view className, std::string_view fieldName) {
    // Erasing a field that was not scripted does nothing.
    m_intFields.erase({std::string(className), std::string(fieldName)});
}

void LocalNativeBridge::SetLocaleCountry(std::string_view country) {
    while (!country.empty() && (country.front() == ' ' || country.front() == '\t')) country.remove_prefix(1);
    while (!country.empty() && (country.back() == ' ' || country.back() == '\t')) country.remove_suffix(1);
    // Text of only spaces and tabs has been trimmed to nothing by now and also clears the country.
    if (country.empty()) {
        m_localeCountry.reset();
        return;
    }
    std::string upper(country);
    // Only a to z are changed, whatever the C locale: " gb " is trimmed to "gb" and stored as
    // "GB".
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    m_localeCountry = std::move(upper);
}

void LocalNativeBridge::Reset() {
    m_intFields.clear();
    m_localeCountry.reset();
}

}  // namespace Sdk
