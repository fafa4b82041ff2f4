/*
 * Keeps one date in local time throughout: the reset default, the setter and the load all go
 * through ProfileDate, and saving encodes the stored value as it stands.
 */
#include "profile/ProfileSupport.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileSupport::ProfileSupport() {
    ProfileSupport::Reset();
}

void ProfileSupport::Reset() {
    m_lastSupportUIDate = ProfileDate::AsLocal(Engine::DateTime::MinValue);
}

void ProfileSupport::Load(JsonView data, int /*version*/) {
    // With no section to read, the date already held stays.
    if (!data) return;
    m_lastSupportUIDate = ProfileDate::DecodeLocal(data["lastSupportUIDate"]);
}

Json ProfileSupport::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["lastSupportUIDate"] = JSONUtils::EncodeDate(m_lastSupportUIDate);
    return out;
}

void ProfileSupport::SetLastSupportUIDate(const Engine::DateTime& value) {
    m_lastSupportUIDate = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
