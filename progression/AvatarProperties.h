#pragma once
// One avatar of the catalogue ("JSON/Avatars.json"), read from one element of its "avatars" array:
// {"id": text, "type": "normal", "gender": "female", "image": resource path}. "type" and "gender" are
// enumeration keys read without regard to case; a missing or unknown one reads as UNKNOWN. It writes
// itself back in the same four keys.
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "progression/Avatar.h"

namespace Corvane {

struct AvatarProperties : AvatarRecord {
    AvatarProperties() = default;
    explicit AvatarProperties(JsonView json);

    Json Serialize() const;
};

}  // namespace Corvane
