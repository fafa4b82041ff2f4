#pragma once
// How the level plays one AI-against-AI match (LoadSimualtion): the presets of the two computer seats,
// the board index recorded as the match's level, the rounds and who starts. The batch runner above the
// match fills it from its settings.
#include <array>

#include "match/PlayerPreset.h"

namespace Corvane {

struct SimulationSetup {
    std::array<PlayerPreset, 2> players{};  // seat 0, seat 1
    int level = 0;                          // Level.index during the match
    int rounds = 3;
    int startingPlayer = 0;
    bool randomStartingPlayer = false;
};

}  // namespace Corvane
