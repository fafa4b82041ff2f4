#pragma once
// What the version check asks of the player: nothing, a suggested update or a mandatory one.
// Shared by the version-update service and the profile, which stores it as "none", "suggested-update" or
// "mandatory-update".
#include <string_view>

#include "foundation/types/EnumMembers.h"

namespace Corvane {

enum class UpdateAction : int {
    NONE = 0,
    SUGGESTED_UPDATE = 1,
    MANDATORY_UPDATE = 2,
};

template <>
struct EnumMembers<UpdateAction> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(UpdateAction, NONE),
        CORVANE_ENUM_MEMBER(UpdateAction, SUGGESTED_UPDATE),
        CORVANE_ENUM_MEMBER(UpdateAction, MANDATORY_UPDATE),
    };
};

// The stored form: the member name in lower case with "_" as "-"; a value outside the enumeration is
// written as "none".
std::string_view UpdateActionToText(UpdateAction action);

// Reads an action word from the version manifest or the profile, never failing: after keyword
// normalisation "suggested" and "suggestedupdate" give SUGGESTED_UPDATE, "mandatory", "mandatoryupdate" and
// "required" give MANDATORY_UPDATE, anything else (the empty text too) NONE.
UpdateAction ParseUpdateAction(std::string_view text);

}  // namespace Corvane
