#pragma once
// The profile section "freeBoosterBox": when the free booster box may next be claimed, in the device's
// local time of the trusted clock. Unset means it may be claimed now.
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileFreeBoosterBox final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "freeBoosterBox";

    ProfileFreeBoosterBox();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Local time; a UTC date given here is converted.
    const Engine::DateTime& nextClaimDate() const { return m_nextClaimDate; }
    void SetNextClaimDate(const Engine::DateTime& value);

private:
    Engine::DateTime m_nextClaimDate;
};

}  // namespace Corvane
