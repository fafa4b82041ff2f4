#pragma once
// The player's ad-personalisation consent, kept in the profile settings.
// Shared by several parts of the game, which alias it under their own names.
#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class Consent : int {
    UNKNOWN = 0,
    GRANTED = 1,
    DENIED = 2,
};

template <>
struct EnumMembers<Consent> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(Consent, UNKNOWN),
        CORVANE_ENUM_MEMBER(Consent, GRANTED),
        CORVANE_ENUM_MEMBER(Consent, DENIED),
    };
};

}  // namespace Corvane
