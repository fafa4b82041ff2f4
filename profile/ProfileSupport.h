#pragma once
// The profile section "support": when the player last opened the support-desk window, in the device's
// local time.
#include <string_view>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileSupport final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "support";

    ProfileSupport();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Local time; a UTC date given here is converted.
    const Engine::DateTime& lastSupportUIDate() const { return m_lastSupportUIDate; }
    void SetLastSupportUIDate(const Engine::DateTime& value);

private:
    Engine::DateTime m_lastSupportUIDate;
};

}  // namespace Corvane
