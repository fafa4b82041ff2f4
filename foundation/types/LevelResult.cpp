#include "foundation/types/LevelResult.h"

namespace Corvane {

bool IsVictory(LevelResult result) {
    switch (result) {
        case LevelResult::PLAYER_WON:
        case LevelResult::TIE:
        case LevelResult::OPPONENT_QUIT:
        case LevelResult::OPPONENT_DISCONNECTED:
            return true;
        default:
            return false;
    }
}

}  // namespace Corvane
