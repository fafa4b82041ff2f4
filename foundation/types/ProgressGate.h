#pragma once
// The feature gates that reveal parts of the game to a new player; all start closed.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class ProgressGate : int {
    MAIN_SCREEN = 0,
    PRE_MATCH = 1,
    MATCH_START_UI = 2,
    ROUND_FEEDBACK = 3,
    TURN_FEEDBACK = 4,
    BOOSTERS = 5,
    BONUS_ITEMS = 6,
    COMBO = 7,
    FREE_BOOSTER_BOX = 8,
    EMOTES = 9,
    BONUS_FTUE = 10,
    DAILY_TASKS = 11,
};

template <>
struct EnumMembers<ProgressGate> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(ProgressGate, MAIN_SCREEN),      CORVANE_ENUM_MEMBER(ProgressGate, PRE_MATCH),
        CORVANE_ENUM_MEMBER(ProgressGate, MATCH_START_UI),   CORVANE_ENUM_MEMBER(ProgressGate, ROUND_FEEDBACK),
        CORVANE_ENUM_MEMBER(ProgressGate, TURN_FEEDBACK),    CORVANE_ENUM_MEMBER(ProgressGate, BOOSTERS),
        CORVANE_ENUM_MEMBER(ProgressGate, BONUS_ITEMS),      CORVANE_ENUM_MEMBER(ProgressGate, COMBO),
        CORVANE_ENUM_MEMBER(ProgressGate, FREE_BOOSTER_BOX), CORVANE_ENUM_MEMBER(ProgressGate, EMOTES),
        CORVANE_ENUM_MEMBER(ProgressGate, BONUS_FTUE),       CORVANE_ENUM_MEMBER(ProgressGate, DAILY_TASKS),
    };
};

}  // namespace Corvane
