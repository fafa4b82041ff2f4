/*
 * Loads the booster catalogue into a vector in file order and a map from type to vector index,
 * which GetProperties uses for lookups. Init fetches the document and leaves the parsing to
 * LoadCatalogue, which can also be called directly with another document. Both empty the two
 * containers first, so a failed load never leaves older records behind.
 */
#include "match/content/BoosterManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"

namespace Corvane {

void BoosterManager::Awake() {
    if (!instance) instance = this;
}

void BoosterManager::Init() {
    m_properties.clear();
    m_byType.clear();
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("booster catalogue '") + PATH + "' is not JSON (" + error.what() + ")");
        return;
    }
    if (document.is_null()) {
        Engine::Log::Error(std::string("booster catalogue '") + PATH + "' was not found");
        return;
    }
    LoadCatalogue(document, PATH);
}

void BoosterManager::LoadCatalogue(const Json& document, const char* source) {
    m_properties.clear();
    m_byType.clear();
    const JsonView boosters = JsonView(document)["boosters"];
    if (!boosters.IsArray()) {
        Engine::Log::Error(std::string("booster catalogue '") + source + "' has no \"boosters\" list");
        return;
    }
    m_properties.reserve(boosters.Count());
    for (JsonView element : boosters.Elements()) {
        BoosterProperties record(element);
        // An unreadable type has already become LIGHTNING_STORM here, so two such entries count as
        // a repeat. For types A, B, A, C the log names entry 2, counted from 0, and only A and B
        // are kept.
        if (!element.IsObject() || m_byType.contains(record.type)) {
            Engine::Log::Error(std::string("booster catalogue '") + source + "': entry " +
                               std::to_string(m_properties.size()) +
                               (element.IsObject() ? " repeats the type '" + JSONUtils::EnumToKey(record.type) + "'"
                                                   : std::string(" is not an object")) +
                               "; the entries from there on are not read");
            return;
        }
        // The index is the size before the push, so these two lines must keep their order.
        m_byType.emplace(record.type, m_properties.size());
        m_properties.push_back(std::move(record));
    }
}

// The pointer leads into m_properties and holds only until the next load.
const BoosterProperties* BoosterManager::GetProperties(BoosterType type) const {
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : &m_properties[found->second];
}

BoosterRarity BoosterManager::RarityOf(BoosterType type, BoosterRarity fallback) {
    const BoosterManager* catalogue = instance.get();
    const BoosterProperties* record = catalogue ? catalogue->GetProperties(type) : nullptr;
    return record ? record->rarity : fallback;
}

}  // namespace Corvane
