#pragma once
// The settings of an AI-against-AI batch, as the debug page edits them. JSON keys are the field names; the
// reader always builds two presets.
#include <array>
#include <string>

#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "match/PlayerPreset.h"

namespace Corvane {

struct AISimulationData {
    std::array<PlayerPreset, 2> players{PlayerPreset(BoosterType::LIGHTNING_STORM, 1),
                                        PlayerPreset(BoosterType::MAGIC_WAND, 15)};
    std::string stage = "studio";
    float speed = 10.0f;  // game time scale of the simulated matches
    bool randomLevel = false;
    bool randomStage = false;
    bool randomStartingPlayer = false;
    int level = 0;  // board template index, taken modulo the stage's templates
    int matches = 2;
    int startingPlayer = 0;
    int rounds = 3;

    AISimulationData() = default;
    explicit AISimulationData(JsonView json);
    Json Serialize() const;
    // Back to the values above.
    void Reset() { *this = AISimulationData(); }
};

}  // namespace Corvane
