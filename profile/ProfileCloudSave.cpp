/*
 * Carries a single flag between memory and the section's JSON object, false after a reset.
 */
#include "profile/ProfileCloudSave.h"

namespace Corvane {

ProfileCloudSave::ProfileCloudSave() {
    ProfileCloudSave::Reset();
}

void ProfileCloudSave::Reset() {
    m_lastWritingFailed = false;
}

void ProfileCloudSave::Load(JsonView data, int /*version*/) {
    // Returning before the assignment leaves the flag as it was when the section is absent.
    if (!data) return;
    m_lastWritingFailed = data["lastWritingFailed"].AsBool();
}

Json ProfileCloudSave::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["lastWritingFailed"] = m_lastWritingFailed;
    return out;
}

}  // namespace Corvane
