/*
 * Fills a stage from a JSON object and writes it back under the same keys. The catalogue position
 * in the stage's own index is neither read nor written here.
 */
#include "match/content/StageProperties.h"

namespace Corvane {

StageProperties::StageProperties(JsonView json) {
    id = json["id"].Text();
    name = json["name"].Text();
    mainScreenPrefab = json["mainScreenPrefab"].Text();
    int count = 0;
    for (JsonView level : json["levels"].Elements()) {
        levels.emplace_back(level);
        levels.back().index = count++;
    }
    // The count is not restarted: after three fixed levels the first random one gets index 3.
    for (JsonView level : json["randomLevels"].Elements()) {
        randomLevels.emplace_back(level);
        randomLevels.back().index = count++;
    }
}

Json StageProperties::Serialize() const {
    Json json = Json::object();
    json["id"] = id;
    json["name"] = name;
    json["mainScreenPrefab"] = mainScreenPrefab;
    // Set before the loop so that a stage without levels still writes an empty array.
    json["levels"] = Json::array();
    for (const LevelProperties& level : levels) json["levels"].push_back(level.Serialize());
    json["randomLevels"] = Json::array();
    for (const LevelProperties& level : randomLevels) json["randomLevels"].push_back(level.Serialize());
    return json;
}

}  // namespace Corvane
