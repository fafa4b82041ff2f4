#pragma once
// One emote of the catalogue ("JSON/Emotes.json"), read from one element of its "emotes" array. The fields
// carry the JSON key names.
#include <string>

#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

struct EmoteProperties {
    std::string id;        // "id": the id the profile, the equipped lists and Emote::OnSent carry
    std::string portrait;  // "portrait": resource path of the picture in the emote picker
    std::string prefab;    // "prefab": resource path of the animated emote the HUD shows when it is sent

    EmoteProperties() = default;
    explicit EmoteProperties(JsonView json);

    Json Serialize() const;
};

}  // namespace Corvane
