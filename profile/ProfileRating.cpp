/*
 * Keeps the state of the rating prompt and fills in members that a stored section lacks. Save
 * writes all six members, so the fallbacks in Load matter only until the profile is next saved.
 */
#include "profile/ProfileRating.h"

#include "foundation/JSONUtils.h"
#include "profile/ProfileDate.h"

namespace Corvane {

ProfileRating::ProfileRating() {
    ProfileRating::Reset();
}

void ProfileRating::Reset() {
    m_rated = false;
    m_promptCounter = 0;
    // Passed through AsLocal so that the field is local from the start, as it is after Load and
    // SetLastPrompt.
    m_lastPrompt = ProfileDate::AsLocal(Engine::DateTime::MinValue);
    m_ratedCounter = 0;
    m_starsRated = 0;
    m_lastRatedLevel = 0;
}

void ProfileRating::Load(JsonView data, int /*version*/) {
    if (!data) return;
    m_rated = data["rated"].AsBool();
    m_promptCounter = data["promptCounter"].AsInt();
    m_lastPrompt = ProfileDate::DecodeLocal(data["lastPrompt"]);
    // The three fallbacks read m_rated, so it must be loaded before them. They differ from Reset:
    // a new section has ratedCounter 0, while loading {"rated": false} gives 1.
    m_ratedCounter = data.Has("ratedCounter") ? data["ratedCounter"].AsInt() : (m_rated ? 0 : 1);
    m_starsRated = data.Has("starsRated") ? data["starsRated"].AsInt() : (m_rated ? NONE_RECORDED : 0);
    m_lastRatedLevel = data.Has("lastRatedLevel") ? data["lastRatedLevel"].AsInt() : (m_rated ? NONE_RECORDED : 0);
}

Json ProfileRating::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    out["rated"] = m_rated;
    out["promptCounter"] = m_promptCounter;
    out["lastPrompt"] = JSONUtils::EncodeDate(m_lastPrompt);
    out["ratedCounter"] = m_ratedCounter;
    out["starsRated"] = m_starsRated;
    out["lastRatedLevel"] = m_lastRatedLevel;
    return out;
}

void ProfileRating::SetLastPrompt(const Engine::DateTime& value) {
    m_lastPrompt = ProfileDate::AsLocal(value);
}

}  // namespace Corvane
