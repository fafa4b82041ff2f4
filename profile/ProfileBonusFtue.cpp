/*
 * Converts the login bonus state to and from JSON and keeps the claim time marked as local on each
 * way in: Reset and the setter go through AsLocal, Load through DecodeLocal.
 */
#include "profile/ProfileBonusFtue.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileBonusFtue::ProfileBonusFtue() {
    ProfileBonusFtue::Reset();
}

void ProfileBonusFtue::Reset() {
    // AsLocal marks the minimum date as local without shifting it, so "never claimed" stays the
    // minimum date.
    m_lastClaimedDate = ProfileDate::AsLocal(Engine::DateTime::MinValue);
    m_lastClaimedDay = 0;
}

void ProfileBonusFtue::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_lastClaimedDate = ProfileDate::DecodeLocal(data["lastClaimedDate"]);
    m_lastClaimedDay = data["lastClaimedDay"].AsInt();
}

Json ProfileBonusFtue::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["lastClaimedDate"] = JSONUtils::EncodeDate(m_lastClaimedDate);
    out["lastClaimedDay"] = m_lastClaimedDay;
    return out;
}

void ProfileBonusFtue::SetLastClaimedDate(const Engine::DateTime& value) {
    m_lastClaimedDate = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
