#pragma once
// The player's play-habit group.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class HabitSegment : int {
    UNKNOWN = 0,
    HABIT_1 = 1,
    HABIT_2 = 2,
    HABIT_3 = 3,
    HABIT_4 = 4,
    HABIT_5 = 5,
};

template <>
struct EnumMembers<HabitSegment> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(HabitSegment, UNKNOWN), CORVANE_ENUM_MEMBER(HabitSegment, HABIT_1),
        CORVANE_ENUM_MEMBER(HabitSegment, HABIT_2), CORVANE_ENUM_MEMBER(HabitSegment, HABIT_3),
        CORVANE_ENUM_MEMBER(HabitSegment, HABIT_4), CORVANE_ENUM_MEMBER(HabitSegment, HABIT_5),
    };
};

}  // namespace Corvane
