#pragma once
// Haptic feedback presets.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class HapticsType : int {
    SELECTION = 0,
    SUCCESS = 1,
    WARNING = 2,
    FAILURE = 3,
    LIGHT_IMPACT = 4,
    MEDIUM_IMPACT = 5,
    HEAVY_IMPACT = 6,
    RIGID_IMPACT = 7,
    SOFT_IMPACT = 8,
};

template <>
struct EnumMembers<HapticsType> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(HapticsType, SELECTION),    CORVANE_ENUM_MEMBER(HapticsType, SUCCESS),
        CORVANE_ENUM_MEMBER(HapticsType, WARNING),      CORVANE_ENUM_MEMBER(HapticsType, FAILURE),
        CORVANE_ENUM_MEMBER(HapticsType, LIGHT_IMPACT), CORVANE_ENUM_MEMBER(HapticsType, MEDIUM_IMPACT),
        CORVANE_ENUM_MEMBER(HapticsType, HEAVY_IMPACT), CORVANE_ENUM_MEMBER(HapticsType, RIGID_IMPACT),
        CORVANE_ENUM_MEMBER(HapticsType, SOFT_IMPACT),
    };
};

}  // namespace Corvane
