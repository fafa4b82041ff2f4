#pragma once
// The outcome of a match. The profile keeps one count per value, NONE included, under each value's key.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class LevelResult : int {
    NONE = -1,
    PLAYER_WON = 0,
    OPPONENT_WON = 1,
    TIE = 2,
    PLAYER_QUIT = 3,
    OPPONENT_QUIT = 4,
    PLAYER_DISCONNECTED = 5,
    OPPONENT_DISCONNECTED = 6,
};

template <>
struct EnumMembers<LevelResult> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(LevelResult, NONE),
        CORVANE_ENUM_MEMBER(LevelResult, PLAYER_WON),
        CORVANE_ENUM_MEMBER(LevelResult, OPPONENT_WON),
        CORVANE_ENUM_MEMBER(LevelResult, TIE),
        CORVANE_ENUM_MEMBER(LevelResult, PLAYER_QUIT),
        CORVANE_ENUM_MEMBER(LevelResult, OPPONENT_QUIT),
        CORVANE_ENUM_MEMBER(LevelResult, PLAYER_DISCONNECTED),
        CORVANE_ENUM_MEMBER(LevelResult, OPPONENT_DISCONNECTED),
    };
};

// True for the results that count as a victory for the local player: PLAYER_WON, TIE, OPPONENT_QUIT and
// OPPONENT_DISCONNECTED; false for every other value, also one outside the enumeration.
bool IsVictory(LevelResult result);

}  // namespace Corvane
