#pragma once
// The profile section "bonusFtue": the seven-day login bonus, as the time of the last claim (device-local
// time of the trusted clock; unset before the first claim) and the number of days claimed so far (0 to 7).
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileBonusFtue final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "bonusFtue";

    ProfileBonusFtue();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Local time; a UTC date given here is converted.
    const Engine::DateTime& lastClaimedDate() const { return m_lastClaimedDate; }
    void SetLastClaimedDate(const Engine::DateTime& value);
    int lastClaimedDay() const { return m_lastClaimedDay; }
    void SetLastClaimedDay(int value) { m_lastClaimedDay = value; }

private:
    Engine::DateTime m_lastClaimedDate;
    int m_lastClaimedDay = 0;
};

}  // namespace Corvane
