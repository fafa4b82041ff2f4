#pragma once
// The profile section "segmentation": the player's three segments, country, rewarded videos watched, the
// install origin reported by attribution, and the duration measure of the first matches from which the
// skill segment is computed.
#include <string>
#include <string_view>

#include "foundation/types/HabitSegment.h"
#include "foundation/types/SkillSegment.h"
#include "foundation/types/SourceSegment.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileSegmentation final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "segmentation";

    ProfileSegmentation();

    void Reset() override;
    // Segments absent or under a key that names no segment read UNKNOWN; the rest absent read 0 or "".
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    SourceSegment sourceSegment() const { return m_sourceSegment; }
    void SetSourceSegment(SourceSegment value) { m_sourceSegment = value; }
    SkillSegment skillSegment() const { return m_skillSegment; }
    void SetSkillSegment(SkillSegment value) { m_skillSegment = value; }
    HabitSegment habitSegment() const { return m_habitSegment; }
    void SetHabitSegment(HabitSegment value) { m_habitSegment = value; }
    const std::string& countryCode() const { return m_countryCode; }
    void SetCountryCode(std::string value) { m_countryCode = std::move(value); }
    int rewardedVideosWatched() const { return m_rewardedVideosWatched; }
    void SetRewardedVideosWatched(int value) { m_rewardedVideosWatched = value; }
    const std::string& originChannel() const { return m_originChannel; }
    void SetOriginChannel(std::string value) { m_originChannel = std::move(value); }
    const std::string& originCampaign() const { return m_originCampaign; }
    void SetOriginCampaign(std::string value) { m_originCampaign = std::move(value); }
    float initialLevelsDuration() const { return m_initialLevelsDuration; }
    void SetInitialLevelsDuration(float value) { m_initialLevelsDuration = value; }

private:
    SourceSegment m_sourceSegment = SourceSegment::UNKNOWN;
    SkillSegment m_skillSegment = SkillSegment::UNKNOWN;
    HabitSegment m_habitSegment = HabitSegment::UNKNOWN;
    std::string m_countryCode;
    int m_rewardedVideosWatched = 0;
    std::string m_originChannel;
    std::string m_originCampaign;
    float m_initialLevelsDuration = 0.0f;
};

}  // namespace Corvane
