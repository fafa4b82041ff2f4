#pragma once
// How strong a booster is; it also sets its price.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class BoosterRarity : int {
    BRONZE = 0,
    SILVER = 1,
    GOLD = 2,
};

template <>
struct EnumMembers<BoosterRarity> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(BoosterRarity, BRONZE),
        CORVANE_ENUM_MEMBER(BoosterRarity, SILVER),
        CORVANE_ENUM_MEMBER(BoosterRarity, GOLD),
    };
};

}  // namespace Corvane
