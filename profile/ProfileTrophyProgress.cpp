/*
 * Holds three integers that start at zero and are written and read under the same three keys, with
 * the values taken as they come.
 */
#include "profile/ProfileTrophyProgress.h"

namespace Corvane {

ProfileTrophyProgress::ProfileTrophyProgress() {
    ProfileTrophyProgress::Reset();
}

void ProfileTrophyProgress::Reset() {
    m_currentTier = 0;
    m_progress = 0;
    m_pending = 0;
}

void ProfileTrophyProgress::Load(JsonView data, int /*version*/) {
    // An empty view leaves all three numbers as they are instead of zeroing them.
    if (!data) return;
    m_currentTier = data["currentTier"].AsInt();
    m_progress = data["progress"].AsInt();
    m_pending = data["pending"].AsInt();
}

Json ProfileTrophyProgress::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["currentTier"] = m_currentTier;
    out["progress"] = m_progress;
    out["pending"] = m_pending;
    return out;
}

}  // namespace Corvane
