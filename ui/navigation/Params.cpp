/*
 * Builds the dictionary behind a parameter set and looks values up in it. The dictionary is filled
 * while still local and only then stored through a pointer to const, so copies can share it
 * without seeing a change.
 */
#include "ui/navigation/Params.h"

#include "engine/platform/Log.h"

namespace Corvane {

Params::Params(std::initializer_list<Entry> entries) {
    auto dictionary = std::make_shared<Dictionary>();
    for (const Entry& entry : entries) (*dictionary)[entry.key] = entry.value;
    m_dictionary = std::move(dictionary);
}

Params Params::Of(std::string key, std::any value) {
    Params param;
    auto dictionary = std::make_shared<Dictionary>();
    dictionary->emplace(std::move(key), Normalised(std::move(value)));
    param.m_dictionary = std::move(dictionary);
    return param;
}

Params Params::Empty() {
    Params param;
    param.m_dictionary = std::make_shared<Dictionary>();
    return param;
}

bool Params::Contains(std::string_view key) const {
    return Find(key) != nullptr;
}

const std::any* Params::Find(std::string_view key) const {
    if (!m_dictionary) return nullptr;
    // The map's transparent comparator accepts the string_view directly, so no temporary
    // std::string is built.
    auto it = m_dictionary->find(key);
    return it == m_dictionary->end() ? nullptr : &it->second;
}

// A null text pointer becomes an empty string, since a std::string must not be built from null;
// values of other types pass through unchanged.
std::any Params::Normalised(std::any value) {
    if (const char* const* text = std::any_cast<const char*>(&value)) return std::any(std::string(*text ? *text : ""));
    if (char* const* text = std::any_cast<char*>(&value)) return std::any(std::string(*text ? *text : ""));
    return value;
}

void Params::ReportWrongType(std::string_view key, const std::type_info& stored, const std::type_info& wanted) {
    Engine::Log::Error("Parameter '" + std::string(key) + "' holds a " + stored.name() + ", read as a " +
                       wanted.name());
}

}  // namespace Corvane
