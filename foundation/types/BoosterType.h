#pragma once
// The five boosters; NONE for a player without one.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class BoosterType : int {
    NONE = -1,
    LIGHTNING_STORM = 0,
    MAGIC_WAND = 1,
    LASER_BEAMS = 2,
    MAGIC_TIME = 3,
    FAN = 4,
};

template <>
struct EnumMembers<BoosterType> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(BoosterType, NONE),       CORVANE_ENUM_MEMBER(BoosterType, LIGHTNING_STORM),
        CORVANE_ENUM_MEMBER(BoosterType, MAGIC_WAND), CORVANE_ENUM_MEMBER(BoosterType, LASER_BEAMS),
        CORVANE_ENUM_MEMBER(BoosterType, MAGIC_TIME), CORVANE_ENUM_MEMBER(BoosterType, FAN),
    };
};

}  // namespace Corvane
