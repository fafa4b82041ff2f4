#pragma once
// The catalogue of item kinds ("JSON/Items.json"), loaded when the managers start. It answers for the rest
// of the match: the record of an id, a random id of a type or carrying a tag, and an Item made from an
// entry in the grammar of board templates:
//
//     ""         a random kind of type NORMAL
//     "!fruit"   a random kind tagged "fruit" (nothing when no kind carries the tag)
//     "apple"    that kind ("?", Item::RANDOM_ID, names no kind and makes nothing)
//
// Every resolution draws afresh from the global generator, so three Creates of one "!tag" entry may give
// three kinds, while three Creates of one ResolveID result give three items of one kind.
//
// A load reads into a new catalogue and takes it only when the file was read: a missing or damaged file
// keeps the last good catalogue (empty at the first start) with an error line; a repeated id is skipped
// with a warning and the rest loads. Records stay valid until the next load; items copy what they need.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/ItemType.h"
#include "match/content/ItemProperties.h"

namespace Engine {
class Node;
}

namespace Corvane {

class Item;

class ItemManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Items.json";

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<ItemManager> instance;

    // The manager start: loads the catalogue; `initialized` once it has been read.
    void Init() override;
    // Reads a catalogue document ({"items": [record, ...]}) into a new catalogue and takes it. False (and
    // the current catalogue kept) for a document without an "items" array. `source` names it in log lines.
    bool LoadCatalogue(const Json& document, std::string_view source);

    // The record of an id (exact, case-sensitive); null for an empty or unknown id.
    const ItemProperties* GetProperties(std::string_view id) const;
    // A uniform random id among the kinds of the type / carrying the tag; "" when there is none.
    std::string GetRandomID(ItemType type) const;
    std::string GetRandomID(std::string_view tag) const;
    // Records of a type in file order; null for a type without any.
    const std::vector<const ItemProperties*>* GetPropertiesByType(ItemType type) const;
    // Every tag name, in the order tags were first met.
    std::vector<std::string> GetTagsKeys() const;
    const std::map<std::string, const ItemProperties*, std::less<>>& propertiesById() const { return m_byId; }
    const std::map<std::string, std::vector<const ItemProperties*>, std::less<>>& propertiesByTags() const {
        return m_byTag;
    }
    // Every record, sorted by id (ordinal).
    const std::vector<const ItemProperties*>& properties() const { return m_properties; }

    // False and NORMAL for "", "?", a "!" entry or an unknown id; otherwise Item::IsSpecial of the kind's
    // type, and its type.
    bool IsSpecialItem(std::string_view id) const;
    ItemType GetItemType(std::string_view id) const;

    // The entry grammar above, through the catalogue `instance` ("" without one, for entries that need it).
    static std::string ResolveID(std::string_view id);
    // ResolveID, then Item::Create of the kind under `parent`; null when the entry resolves to no kind.
    static Item* Create(std::string_view id, Engine::Node* parent);

    // The parsed catalogue resource; Save writes nothing (the catalogue is content).
    static Json Load();
    static void Save() {}

protected:
    void Awake() override;

private:
    struct Catalogue;
    void Take(std::unique_ptr<Catalogue> catalogue);

    std::vector<std::unique_ptr<ItemProperties>> m_records;
    std::vector<const ItemProperties*> m_properties;
    std::map<std::string, const ItemProperties*, std::less<>> m_byId;
    std::map<ItemType, std::vector<const ItemProperties*>> m_byType;
    std::map<std::string, std::vector<const ItemProperties*>, std::less<>> m_byTag;
    std::vector<std::string> m_tagOrder;
};

}  // namespace Corvane
