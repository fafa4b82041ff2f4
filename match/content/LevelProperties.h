#pragma once
// A board template: the item entries a pile is generated from (ids, "!tag" entries and empty entries, in
// the catalogue's grammar). Read from {"items": [entry, ...]}; a template without entries has none.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

struct LevelProperties {
    // None when the template has no "items" or an empty list.
    std::optional<std::vector<std::string>> items;
    int index = 0;   // position among the stage's templates (its random ones continue the count)
    std::string id;  // nothing sets it

    LevelProperties() = default;
    explicit LevelProperties(std::vector<std::string> entries);
    explicit LevelProperties(JsonView json);

    // {"items": [...]}, or an empty object without items.
    Json Serialize() const;
    // A new template with a copy of the entries (index and id are not copied).
    LevelProperties Clone() const;
    // Both without items, or both with the same entries in any order.
    bool Equals(const LevelProperties* other) const;
};

}  // namespace Corvane
