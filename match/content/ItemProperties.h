#pragma once
// One kind of item in the catalogue ("JSON/Items.json"), read from one element of its "items" array. The
// fields carry the JSON key names.
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/ItemType.h"

namespace Corvane {

struct ItemProperties {
    std::string id;                    // "id": the id items, bonus goals and board templates carry
    ItemType type = ItemType::NORMAL;  // "type": an enumeration key; an unknown word reads as NORMAL
    float scale = 1.0f;                // "scale": size in the bar (attach size = scale x 0.7); 1 only when absent
    int difficulty = 0;                // "difficulty": how hard the kind is to spot
    std::string prefab;                // "prefab": resource path of the item template
    std::string portrait;              // "portrait": resource path of the 2D picture
    std::vector<std::string> tags;     // "tags": a "!tag" board entry picks among the kinds carrying it

    ItemProperties() = default;
    explicit ItemProperties(JsonView json);

    // Every field under its key, the type as its enumeration key.
    Json Serialize() const;
};

}  // namespace Corvane
