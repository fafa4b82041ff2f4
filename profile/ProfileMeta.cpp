/*
 * Tracks creation, modification and session times, taking "now" from the device clock in UTC. Save
 * also changes state: it moves the modification time, which NewSession takes as the end of the
 * previous session. NewSession therefore has to run after Load and before the next Save.
 */
#include "profile/ProfileMeta.h"

#include <limits>

#include "engine/time/DeviceClock.h"
#include "foundation/JSONUtils.h"

namespace Corvane {
namespace {

Engine::DateTime UtcNow() {
    return Engine::DeviceClock::Current().UtcNow();
}

}  // namespace

ProfileMeta::ProfileMeta() {
    ProfileMeta::Reset();
}

void ProfileMeta::Reset() {
    m_sessions = 0;
    m_createdTimestamp = UtcNow();
    // Copied instead of reading the clock again, so both times are identical in a fresh profile.
    m_modifiedTimestamp = m_createdTimestamp;
    m_currentSessionStart = Engine::DateTime::MinValue;
    m_previousSessionStart = Engine::DateTime::MinValue;
    m_previousSessionEnd = Engine::DateTime::MinValue;
}

void ProfileMeta::Load(JsonView data, int /*version*/) {
    if (!data) return;
    // An absent creation or modification time reads as unset, not as now.
    m_sessions = data["sessions"].AsInt();
    m_createdTimestamp = JSONUtils::DecodeDate(data["createdTimestamp"]);
    m_modifiedTimestamp = JSONUtils::DecodeDate(data["modifiedTimestamp"]);
    m_currentSessionStart = JSONUtils::DecodeDate(data["currentSessionStart"]);
    m_previousSessionStart = JSONUtils::DecodeDate(data["previousSessionStart"]);
    m_previousSessionEnd = JSONUtils::DecodeDate(data["previousSessionEnd"]);
}

Json ProfileMeta::Save(const Engine::DateTime& timestamp) {
    // Set before the object is built, so the written time and the one in memory agree.
    m_modifiedTimestamp = timestamp == Engine::DateTime::MinValue ? UtcNow() : timestamp;
    Json out = Json::object();
    out["sessions"] = m_sessions;
    out["createdTimestamp"] = JSONUtils::EncodeDate(m_createdTimestamp);
    out["modifiedTimestamp"] = JSONUtils::EncodeDate(m_modifiedTimestamp);
    out["currentSessionStart"] = JSONUtils::EncodeDate(m_currentSessionStart);
    out["previousSessionStart"] = JSONUtils::EncodeDate(m_previousSessionStart);
    out["previousSessionEnd"] = JSONUtils::EncodeDate(m_previousSessionEnd);
    return out;
}

void ProfileMeta::NewSession() {
    if (m_sessions < std::numeric_limits<int>::max()) ++m_sessions;
    // These copies must come before the current start is overwritten. With a start at 10:00, the
    // last save at 10:30 and now 12:00, the previous session becomes 10:00 to 10:30 and the new
    // one starts at 12:00.
    m_previousSessionEnd = m_modifiedTimestamp;
    m_previousSessionStart = m_currentSessionStart;
    m_currentSessionStart = UtcNow();
}

}  // namespace Corvane
