#pragma once
// What a reward grants.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class RewardType : int {
    NONE = 0,
    COIN = 1,
    BOOSTER = 2,
    STAGE = 3,
    AVATAR = 4,
    FREE_BOOSTER_BOX = 5,
    EMOTE = 6,
    BONUS_FTUE = 7,
    BOOSTER_RARITY = 8,
};

template <>
struct EnumMembers<RewardType> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(RewardType, NONE),           CORVANE_ENUM_MEMBER(RewardType, COIN),
        CORVANE_ENUM_MEMBER(RewardType, BOOSTER),        CORVANE_ENUM_MEMBER(RewardType, STAGE),
        CORVANE_ENUM_MEMBER(RewardType, AVATAR),         CORVANE_ENUM_MEMBER(RewardType, FREE_BOOSTER_BOX),
        CORVANE_ENUM_MEMBER(RewardType, EMOTE),          CORVANE_ENUM_MEMBER(RewardType, BONUS_FTUE),
        CORVANE_ENUM_MEMBER(RewardType, BOOSTER_RARITY),
    };
};

}  // namespace Corvane
