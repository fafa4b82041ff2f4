#pragma once
// The player's skill group, computed from how long the first levels took.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class SkillSegment : int {
    UNKNOWN = 0,
    GROUP_1 = 1,
    GROUP_2 = 2,
    GROUP_3 = 3,
    GROUP_4 = 4,
    GROUP_5 = 5,
};

template <>
struct EnumMembers<SkillSegment> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(SkillSegment, UNKNOWN), CORVANE_ENUM_MEMBER(SkillSegment, GROUP_1),
        CORVANE_ENUM_MEMBER(SkillSegment, GROUP_2), CORVANE_ENUM_MEMBER(SkillSegment, GROUP_3),
        CORVANE_ENUM_MEMBER(SkillSegment, GROUP_4), CORVANE_ENUM_MEMBER(SkillSegment, GROUP_5),
    };
};

}  // namespace Corvane
