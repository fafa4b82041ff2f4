#pragma once
// The two enumerations of the avatar catalogue, under the names progression uses for them. They are
// owned by the provider below the AI and the HUD, which read the same records.
#include "foundation/AvatarCatalogueProvider.h"

namespace Corvane {

struct Avatar {
    // UNKNOWN = 0, FTUE = 1 (the scripted opponents of a new player's first matches), NORMAL = 2 (offered
    // to players and the opponent).
    using Type = AvatarKind;
    // UNKNOWN = 0, MALE = 1, FEMALE = 2.
    using Gender = AvatarGender;
};

}  // namespace Corvane
