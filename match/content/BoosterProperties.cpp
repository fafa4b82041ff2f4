/*
 * Converts a catalogue record from JSON and back, using the same seven keys in both directions, so
 * a key changed in one place must change in the other.
 */
#include "match/content/BoosterProperties.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

// The fallbacks for type and rarity match the member defaults, so an entry with unreadable
// enumerations equals a default record in those two fields.
BoosterProperties::BoosterProperties(JsonView json) {
    type = JSONUtils::DecodeEnum(json["type"], BoosterType::LIGHTNING_STORM);
    rarity = JSONUtils::DecodeEnum(json["rarity"], BoosterRarity::BRONZE);
    name = json["name"].Text();
    portrait = json["portrait"].Text();
    topOverlay = json["topOverlay"].Text();
    boardOverlay = json["boardOverlay"].Text();
    collectorOverlay = json["collectorOverlay"].Text();
}

Json BoosterProperties::Serialize() const {
    Json json = Json::object();
    json["type"] = JSONUtils::EnumToKey(type);
    json["rarity"] = JSONUtils::EnumToKey(rarity);
    json["name"] = name;
    json["portrait"] = portrait;
    json["topOverlay"] = topOverlay;
    json["boardOverlay"] = boardOverlay;
    json["collectorOverlay"] = collectorOverlay;
    return json;
}

}  // namespace Corvane
