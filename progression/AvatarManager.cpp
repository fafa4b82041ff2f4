/*
 * Loads the avatar records into a vector in file order and indexes them by id in a map. Init
 * fetches the resource and hands it to LoadCatalogue, which rebuilds both containers together;
 * lookups then go from id to index to record. Pointers handed out point into the vector, so they
 * hold only until the next load.
 */
#include "progression/AvatarManager.h"

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"

namespace Corvane {

void AvatarManager::Awake() {
    // A later manager returns here, so it takes neither the instance nor the provider slot.
    if (instance) return;
    instance = this;
    AvatarCatalogueProvider::SetCurrent(this, this);
}

void AvatarManager::Init() {
    m_properties.clear();
    m_propertiesByID.clear();
    m_loaded = false;
    // Set before the read, so the early returns below still leave the manager initialized, with an
    // empty catalogue and loaded() false.
    m_initialized = true;
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("avatar catalogue '") + PATH + "' is not JSON (" + error.what() +
                           "); no avatars are known");
        return;
    }
    if (document.is_null()) {
        Engine::Log::Error(std::string("avatar catalogue '") + PATH + "' was not found; no avatars are known");
        return;
    }
    LoadCatalogue(document, PATH);
}

void AvatarManager::LoadCatalogue(const Json& document, std::string_view source) {
    m_properties.clear();
    m_propertiesByID.clear();
    // Set before the list is checked: a document without "avatars" counts as loaded but empty.
    m_loaded = true;
    const JsonView avatars = JsonView(document)["avatars"];
    if (!avatars.IsArray()) {
        Engine::Log::Error("avatar catalogue '" + std::string(source) + "' has no \"avatars\" list");
        return;
    }
    m_properties.reserve(avatars.Count());
    std::size_t entry = 0;
    for (JsonView element : avatars.Elements()) {
        // The counter advances for skipped elements too, so the number is the zero-based place in
        // the file: the third element is "entry 2".
        const std::string where = "avatar catalogue '" + std::string(source) + "': entry " + std::to_string(entry++);
        if (!element.IsObject()) {
            Engine::Log::Warning(where + " is not an object; skipped");
            continue;
        }
        AvatarProperties record(element);
        if (record.id.empty()) {
            Engine::Log::Warning(where + " has no id; skipped");
            continue;
        }
        if (m_propertiesByID.contains(record.id)) {
            Engine::Log::Warning(where + " repeats the id '" + Engine::Log::Printable(record.id) +
                                 "'; the first one stays");
            continue;
        }
        // The size before the push is the index the record is about to get, so this line must
        // precede the push, which also moves the id away.
        m_propertiesByID.emplace(record.id, m_properties.size());
        m_properties.push_back(std::move(record));
    }
}

const AvatarProperties* AvatarManager::GetProperties(std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto found = m_propertiesByID.find(id);
    return found == m_propertiesByID.end() ? nullptr : &m_properties[found->second];
}

std::vector<const AvatarRecord*> AvatarManager::records() const {
    std::vector<const AvatarRecord*> all;
    all.reserve(m_properties.size());
    for (const AvatarProperties& record : m_properties) all.push_back(&record);
    return all;
}

}  // namespace Corvane
