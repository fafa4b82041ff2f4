/*
 * Holds a URL and a date and copies both to and from JSON, with "" and MinValue as the reset
 * state.
 */
#include "profile/ProfileRemoteLevels.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

ProfileRemoteLevels::ProfileRemoteLevels() {
    ProfileRemoteLevels::Reset();
}

void ProfileRemoteLevels::Reset() {
    m_url.clear();
    m_downloadDate = Engine::DateTime::MinValue;
}

void ProfileRemoteLevels::Load(JsonView data, int /*version*/) {
    // Without data neither field is touched, so the values from before the call remain.
    if (!data) return;
    m_url = data["url"].Text();
    m_downloadDate = JSONUtils::DecodeDate(data["downloadDate"]);
}

Json ProfileRemoteLevels::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["url"] = m_url;
    out["downloadDate"] = JSONUtils::EncodeDate(m_downloadDate);
    return out;
}

}  // namespace Corvane
