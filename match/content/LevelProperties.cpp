/*
 * Holds a list of board entries that is either absent or non-empty when built by a constructor,
 * and can write, copy and compare it.
 */
#include "match/content/LevelProperties.h"

#include <algorithm>

namespace Corvane {

LevelProperties::LevelProperties(std::vector<std::string> entries) {
    if (!entries.empty()) items = std::move(entries);
}

LevelProperties::LevelProperties(JsonView json) {
    std::vector<std::string> entries;
    for (JsonView entry : json["items"].Elements()) entries.push_back(entry.Text());
    if (!entries.empty()) items = std::move(entries);
}

Json LevelProperties::Serialize() const {
    Json json = Json::object();
    if (items) json["items"] = *items;
    return json;
}

LevelProperties LevelProperties::Clone() const {
    LevelProperties copy;
    copy.items = items;
    return copy;
}

bool LevelProperties::Equals(const LevelProperties* other) const {
    if (!other) return false;
    // If either side has no list, they are equal only when both lack one.
    if (!items || !other->items) return !items && !other->items;
    if (items->size() != other->items->size()) return false;
    // Sorted copies keep both templates unchanged and count repeats: [a, b, a] equals [a, a, b]
    // but not [a, b, b].
    std::vector<std::string> mine = *items;
    std::vector<std::string> theirs = *other->items;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

}  // namespace Corvane
