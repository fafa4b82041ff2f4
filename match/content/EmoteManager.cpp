/*
 * Loads the emote catalogue into a vector in file order and a map from id to vector index. Init
 * reads the resource and passes it to LoadCatalogue, which stops at the first entry that is not an
 * object or repeats an id, and keeps the records read until then.
 */
#include "match/content/EmoteManager.h"

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"

namespace Corvane {

// A later manager does not displace the one already in the slot.
void EmoteManager::Awake() {
    if (!instance) instance = this;
}

void EmoteManager::Init() {
    // Cleared before the resource is read, so a missing or malformed file leaves an empty
    // catalogue, not the previous one.
    m_properties.clear();
    m_byId.clear();
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("emote catalogue '") + PATH + "' is not JSON (" + error.what() + ")");
        return;
    }
    if (document.is_null()) {
        Engine::Log::Error(std::string("emote catalogue '") + PATH + "' was not found");
        return;
    }
    LoadCatalogue(document, PATH);
}

void EmoteManager::LoadCatalogue(const Json& document, const char* source) {
    m_properties.clear();
    m_byId.clear();
    const JsonView emotes = JsonView(document)["emotes"];
    if (!emotes.IsArray()) {
        Engine::Log::Error(std::string("emote catalogue '") + source + "' has no \"emotes\" list");
        return;
    }
    m_properties.reserve(emotes.Count());
    for (JsonView element : emotes.Elements()) {
        EmoteProperties record(element);
        if (!element.IsObject() || m_byId.contains(record.id)) {
            Engine::Log::Error(std::string("emote catalogue '") + source + "': entry " +
                               std::to_string(m_properties.size()) +
                               (element.IsObject() ? " repeats the id '" + Engine::Log::Printable(record.id) + "'"
                                                   : std::string(" is not an object")) +
                               "; the entries from there on are not read");
            return;
        }
        // The map entry must come before the push: the current size is the index the record is
        // about to get, 0 for the first.
        m_byId.emplace(record.id, m_properties.size());
        m_properties.push_back(std::move(record));
    }
}

const EmoteProperties* EmoteManager::GetProperties(std::string_view id) const {
    // An empty id means no emote and never reaches the map. The pointer returned below holds until
    // the records are loaded again.
    if (id.empty()) return nullptr;
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_properties[found->second];
}

}  // namespace Corvane
