/*
 * Builds lookups by id, type and tag from a JSON list of item records, and answers queries, random
 * draws and item creation from them. Init reads the resource, LoadCatalogue fills a separate
 * Catalogue, and Take swaps it in at the end, so a failed read leaves the members alone. The
 * lookups point into the owned records and must be replaced together with them. The static calls
 * go through `instance`, which Awake fills.
 */
#include "match/content/ItemManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/Utils.h"
#include "match/Item.h"

namespace Corvane {

// Staging area for one load, with a field for each data member that Take replaces. `records` owns
// the objects and the other fields only point at them.
struct ItemManager::Catalogue {
    std::vector<std::unique_ptr<ItemProperties>> records;
    std::vector<const ItemProperties*> properties;
    std::map<std::string, const ItemProperties*, std::less<>> byId;
    std::map<ItemType, std::vector<const ItemProperties*>> byType;
    std::map<std::string, std::vector<const ItemProperties*>, std::less<>> byTag;
    std::vector<std::string> tagOrder;
};

void ItemManager::Awake() {
    if (!instance) instance = this;
}

Json ItemManager::Load() {
    return JSONUtils::TryLoadResource(PATH);
}

void ItemManager::Init() {
    Json document;
    try {
        document = JSONUtils::LoadResource(PATH);
    } catch (const DataError& error) {
        Engine::Log::Error(std::string("item catalogue '") + PATH + "' is not JSON (" + error.what() +
                           "); the last good catalogue stays");
        return;
    }
    // A missing file shows up as a null document, not as a DataError, so it needs its own check.
    if (document.is_null()) {
        Engine::Log::Error(std::string("item catalogue '") + PATH + "' was not found; the last good catalogue stays");
        return;
    }
    if (LoadCatalogue(document, PATH)) m_initialized = true;
}

bool ItemManager::LoadCatalogue(const Json& document, std::string_view source) {
    const JsonView items = JsonView(document)["items"];
    if (!items.IsArray()) {
        Engine::Log::Error("item catalogue '" + std::string(source) +
                           "' has no \"items\" list; the last good catalogue stays");
        return false;
    }
    auto catalogue = std::make_unique<Catalogue>();
    int index = 0;
    for (JsonView element : items.Elements()) {
        // Counted before any skip, so the number in a warning is the position in the file: if
        // entry 1 is not an object, the next one is still reported as entry 2.
        const int at = index++;
        if (!element.IsObject()) {
            Engine::Log::Warning("item catalogue '" + std::string(source) + "': entry " + std::to_string(at) +
                                 " is not an object and is skipped");
            continue;
        }
        auto record = std::make_unique<ItemProperties>(element);
        if (catalogue->byId.contains(record->id)) {
            Engine::Log::Warning("item catalogue '" + std::string(source) + "': id '" +
                                 Engine::Log::Printable(record->id) + "' is repeated at entry " + std::to_string(at) +
                                 "; the repeat is skipped");
            continue;
        }
        // The raw pointer is taken before the move empties `record`. It stays good when the vector
        // grows, because only the unique_ptr moves, not the object.
        const ItemProperties* kept = record.get();
        catalogue->records.push_back(std::move(record));
        catalogue->properties.push_back(kept);
        catalogue->byId.emplace(kept->id, kept);
        for (const std::string& tag : kept->tags) {
            // try_emplace makes the list when a tag is first met, so tagOrder gets each tag once:
            // records tagged [a, b] and [b, c] give a, b, c.
            auto [list, made] = catalogue->byTag.try_emplace(tag);
            if (made) catalogue->tagOrder.push_back(tag);
            list->second.push_back(kept);
        }
        catalogue->byType[kept->type].push_back(kept);
    }
    // Ordinal and stable: ids are unique, so the order is the same on every platform.
    std::stable_sort(catalogue->properties.begin(), catalogue->properties.end(),
                     [](const ItemProperties* a, const ItemProperties* b) { return a->id < b->id; });
    Take(std::move(catalogue));
    return true;
}

// Moving the containers leaves the heap records where they are, so the moved lookups stay correct.
// The first assignment destroys the old records, and pointers handed out before this load are
// invalid from then on.
void ItemManager::Take(std::unique_ptr<Catalogue> catalogue) {
    m_records = std::move(catalogue->records);
    m_properties = std::move(catalogue->properties);
    m_byId = std::move(catalogue->byId);
    m_byType = std::move(catalogue->byType);
    m_byTag = std::move(catalogue->byTag);
    m_tagOrder = std::move(catalogue->tagOrder);
}

const ItemProperties* ItemManager::GetProperties(std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

std::string ItemManager::GetRandomID(ItemType type) const {
    const auto found = m_byType.find(type);
    if (found == m_byType.end() || found->second.empty()) return "";
    return Utils::GetRandomElement(found->second)->id;
}

std::string ItemManager::GetRandomID(std::string_view tag) const {
    const auto found = m_byTag.find(tag);
    if (found == m_byTag.end() || found->second.empty()) return "";
    return Utils::GetRandomElement(found->second)->id;
}

const std::vector<const ItemProperties*>* ItemManager::GetPropertiesByType(ItemType type) const {
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : &found->second;
}

std::vector<std::string> ItemManager::GetTagsKeys() const {
    return m_tagOrder;
}

bool ItemManager::IsSpecialItem(std::string_view id) const {
    const ItemProperties* properties = id.starts_with(Item::TAG_PREFIX) ? nullptr : GetProperties(id);
    return properties && Item::IsSpecial(properties->type);
}

ItemType ItemManager::GetItemType(std::string_view id) const {
    const ItemProperties* properties = id.starts_with(Item::TAG_PREFIX) ? nullptr : GetProperties(id);
    return properties ? properties->type : ItemType::NORMAL;
}

std::string ItemManager::ResolveID(std::string_view id) {
    // A plain id comes back unchecked, even when it is unknown or there is no manager; Create
    // finds that out through GetProperties.
    if (!id.empty() && id.front() != Item::TAG_PREFIX) return std::string(id);
    const ItemManager* catalogue = instance.get();
    if (!catalogue) return "";
    if (id.empty()) return catalogue->GetRandomID(ItemType::NORMAL);
    // Drops the prefix, so "!fruit" draws from the list of "fruit"; an unknown tag gives "".
    return catalogue->GetRandomID(id.substr(1));
}

Item* ItemManager::Create(std::string_view id, Engine::Node* parent) {
    const std::string resolved = ResolveID(id);
    const ItemManager* catalogue = instance.get();
    const ItemProperties* properties = catalogue ? catalogue->GetProperties(resolved) : nullptr;
    if (!properties) return nullptr;
    return Item::Create(parent, *properties);
}

}  // namespace Corvane
