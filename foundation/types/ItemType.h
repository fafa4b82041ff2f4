#pragma once
// The kind of a pile item.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class ItemType : int {
    NORMAL = 0,
    BOOSTER = 1,
    STAR_WIN = 2,
    STAR_LOSE = 3,
    RESERVED = 4,
};

template <>
struct EnumMembers<ItemType> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(ItemType, NORMAL),   CORVANE_ENUM_MEMBER(ItemType, BOOSTER),
        CORVANE_ENUM_MEMBER(ItemType, STAR_WIN), CORVANE_ENUM_MEMBER(ItemType, STAR_LOSE),
        CORVANE_ENUM_MEMBER(ItemType, RESERVED),
    };
};

}  // namespace Corvane
