#pragma once
// Where the player came from (install source), kept in the profile's segmentation.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class SourceSegment : int {
    UNKNOWN = 0,
    CPI = 1,
    CPE = 2,
    CPB = 3,
    NET = 4,
    ROI = 5,
    ORG = 6,
    TOR = 7,
    PAY = 8,
};

template <>
struct EnumMembers<SourceSegment> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(SourceSegment, UNKNOWN), CORVANE_ENUM_MEMBER(SourceSegment, CPI),
        CORVANE_ENUM_MEMBER(SourceSegment, CPE),     CORVANE_ENUM_MEMBER(SourceSegment, CPB),
        CORVANE_ENUM_MEMBER(SourceSegment, NET),     CORVANE_ENUM_MEMBER(SourceSegment, ROI),
        CORVANE_ENUM_MEMBER(SourceSegment, ORG),     CORVANE_ENUM_MEMBER(SourceSegment, TOR),
        CORVANE_ENUM_MEMBER(SourceSegment, PAY),
    };
};

}  // namespace Corvane
