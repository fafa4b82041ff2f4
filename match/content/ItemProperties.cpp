#include "match/content/ItemProperties.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

ItemProperties::ItemProperties(JsonView json) {
    id = json["id"].Text();
    type = JSONUtils::DecodeEnum(json["type"], ItemType::NORMAL);
    // A present "scale" is taken as it is, 0 included (such items shrink to nothing in the bar).
    if (json.Has("scale")) scale = json["scale"].AsFloat();
    difficulty = json["difficulty"].AsInt();
    prefab = json["prefab"].Text();
    portrait = json["portrait"].Text();
    for (JsonView tag : json["tags"].Elements()) tags.push_back(tag.Text());
}

Json ItemProperties::Serialize() const {
    Json json = Json::object();
    json["id"] = id;
    json["type"] = JSONUtils::EnumToKey(type);
    json["scale"] = scale;
    json["difficulty"] = difficulty;
    json["prefab"] = prefab;
    json["portrait"] = portrait;
    json["tags"] = tags;
    return json;
}

}  // namespace Corvane
