/*
 * Stores one date, the next claim time, and keeps it marked as local through reset, load and the
 * setter.
 */
#include "profile/ProfileFreeBoosterBox.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileFreeBoosterBox::ProfileFreeBoosterBox() {
    ProfileFreeBoosterBox::Reset();
}

void ProfileFreeBoosterBox::Reset() {
    m_nextClaimDate = ProfileDate::AsLocal(Engine::DateTime::MinValue);
}

void ProfileFreeBoosterBox::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_nextClaimDate = ProfileDate::DecodeLocal(data["nextClaimDate"]);
}

Json ProfileFreeBoosterBox::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["nextClaimDate"] = JSONUtils::EncodeDate(m_nextClaimDate);
    return out;
}

void ProfileFreeBoosterBox::SetNextClaimDate(const Engine::DateTime& value) {
    // A UTC value is shifted through the device clock; a local or unspecified one keeps its clock
    // reading.
    m_nextClaimDate = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
