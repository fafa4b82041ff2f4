#pragma once
// One stage of the catalogue ("JSON/Stages.json" and the remote "stages" value): its main-screen scenery
// and its board templates, walked in order ("levels") and then drawn at random ("randomLevels").
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "match/content/LevelProperties.h"

namespace Corvane {

struct StageProperties {
    std::string id;
    std::string name;              // read from the data; nothing shows it
    std::string mainScreenPrefab;  // scenery template the main screen places under its "StageContainer"
    std::vector<LevelProperties> levels;
    // Their index continues the count of `levels`.
    std::vector<LevelProperties> randomLevels;
    int index = 0;  // position in the catalogue, 0 for the first

    StageProperties() = default;
    explicit StageProperties(JsonView json);

    // All five keys.
    Json Serialize() const;
};

}  // namespace Corvane
