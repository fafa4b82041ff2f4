/*
 * Copies three enum segments and five plain values between fields and JSON members, computing
 * nothing itself. Reset, Load and Save each list every field by hand, so a new field has to be
 * added to all three: left out of Reset it would survive a reset, and left out of Save it would be
 * gone after the next start.
 */
#include "profile/ProfileSegmentation.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

ProfileSegmentation::ProfileSegmentation() {
    ProfileSegmentation::Reset();
}

void ProfileSegmentation::Reset() {
    m_sourceSegment = SourceSegment::UNKNOWN;
    m_skillSegment = SkillSegment::UNKNOWN;
    m_habitSegment = HabitSegment::UNKNOWN;
    m_countryCode.clear();
    m_rewardedVideosWatched = 0;
    m_originChannel.clear();
    m_originCampaign.clear();
    m_initialLevelsDuration = 0.0f;
}

void ProfileSegmentation::Load(JsonView data, int /*version*/) {
    // Missing data keeps the current values, whereas a present but empty object overwrites every
    // field.
    if (!data) return;
    m_sourceSegment = JSONUtils::DecodeEnum(data["sourceSegment"], SourceSegment::UNKNOWN);
    m_skillSegment = JSONUtils::DecodeEnum(data["skillSegment"], SkillSegment::UNKNOWN);
    m_habitSegment = JSONUtils::DecodeEnum(data["habitSegment"], HabitSegment::UNKNOWN);
    m_countryCode = data["countryCode"].Text();
    m_rewardedVideosWatched = data["rewardedVideosWatched"].AsInt();
    m_originChannel = data["originChannel"].Text();
    m_originCampaign = data["originCampaign"].Text();
    m_initialLevelsDuration = data["initialLevelsDuration"].AsFloat();
}

Json ProfileSegmentation::Save(const Engine::DateTime& /*timestamp*/) {
    Json out = Json::object();
    // Segments are written with EncodeEnum and read with DecodeEnum, so the two calls have to
    // change together.
    out["sourceSegment"] = JSONUtils::EncodeEnum(m_sourceSegment);
    out["skillSegment"] = JSONUtils::EncodeEnum(m_skillSegment);
    out["habitSegment"] = JSONUtils::EncodeEnum(m_habitSegment);
    out["countryCode"] = m_countryCode;
    out["rewardedVideosWatched"] = m_rewardedVideosWatched;
    out["originChannel"] = m_originChannel;
    out["originCampaign"] = m_originCampaign;
    out["initialLevelsDuration"] = m_initialLevelsDuration;
    return out;
}

}  // namespace Corvane
