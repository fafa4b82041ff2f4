#pragma once
// One booster of the catalogue ("JSON/Boosters.json"), read from one element of its "boosters" array. The
// fields carry the JSON key names; a missing key reads as the default shown.
#include <string>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterRarity.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

struct BoosterProperties {
    BoosterType type = BoosterType::LIGHTNING_STORM;  // "type": an enumeration key; unreadable -> LIGHTNING_STORM
    BoosterRarity rarity = BoosterRarity::BRONZE;     // "rarity": price class, card frame, reward draws
    std::string name;                                 // "name": text id of the display name
    std::string portrait;                             // "portrait": resource path of the picture
    std::string topOverlay;                           // "topOverlay": HUD template over the top bar; empty = none
    std::string boardOverlay;      // "boardOverlay": HUD template over the board, with a child "Source"
    std::string collectorOverlay;  // "collectorOverlay": HUD template over the bar; empty = none

    BoosterProperties() = default;
    explicit BoosterProperties(JsonView json);

    // The seven keys, the enumerations as keys.
    Json Serialize() const;
};

}  // namespace Corvane
