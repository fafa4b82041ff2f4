#pragma once
// What an AI-against-AI run hands to a computer player's load: the booster it brings and the tuning row it
// plays at. JSON: {"booster": the booster's key ("magicWand"; missing or unknown reads as none),
// "difficulty": the row index (missing reads as 0)}.
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

struct PlayerPreset {
    BoosterType booster = BoosterType::NONE;
    int difficulty = 0;

    PlayerPreset() = default;
    PlayerPreset(BoosterType booster, int difficulty) : booster(booster), difficulty(difficulty) {}
    explicit PlayerPreset(JsonView json);
    Json Serialize() const;

    bool operator==(const PlayerPreset&) const = default;
};

}  // namespace Corvane
