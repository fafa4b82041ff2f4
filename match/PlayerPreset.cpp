/*
 * Converts a preset to and from JSON under the same two keys, so the JSON constructor reads back
 * what Serialize writes.
 */
#include "match/PlayerPreset.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

PlayerPreset::PlayerPreset(JsonView json)
    : booster(JSONUtils::DecodeEnum(json["booster"], BoosterType::NONE)), difficulty(json["difficulty"].AsInt()) {}

Json PlayerPreset::Serialize() const {
    Json json = Json::object();
    json["booster"] = JSONUtils::EncodeEnum(booster);
    json["difficulty"] = difficulty;
    return json;
}

}  // namespace Corvane
