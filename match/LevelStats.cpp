#include "match/LevelStats.h"

namespace Corvane {

void PlayerStats::Reset() {
    *this = PlayerStats();
}

void LevelStats::Reset() {
    matchID.clear();
    startTime = Engine::DateTime::MinValue;
    boardSize = 0;
    totalDuration = 0.0f;
    totalFrames = 0;
    result = LevelResult::NONE;
    starsAwarded = 0;
    trophiesDelta = 0;
    for (PlayerStats& seat : players) seat.Reset();
    hintsShown = 0;
}

}  // namespace Corvane
