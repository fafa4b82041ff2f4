/*
 * Copies an emote's three text fields between JSON and the struct, using the same keys for reading
 * and writing.
 */
#include "match/content/EmoteProperties.h"

namespace Corvane {

EmoteProperties::EmoteProperties(JsonView json) {
    id = json["id"].Text();
    portrait = json["portrait"].Text();
    prefab = json["prefab"].Text();
}

Json EmoteProperties::Serialize() const {
    Json json = Json::object();
    json["id"] = id;
    json["portrait"] = portrait;
    json["prefab"] = prefab;
    return json;
}

}  // namespace Corvane
