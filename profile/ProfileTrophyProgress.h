#pragma once
// The profile section "trophyProgress": how far the player has come on the trophy road.
#include <string_view>

#include "profile/ProfileEntry.h"

namespace Corvane {

class ProfileTrophyProgress final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "trophyProgress";

    ProfileTrophyProgress();

    void Reset() override;
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Index of the current tier of the trophy road.
    int currentTier() const { return m_currentTier; }
    void SetCurrentTier(int value) { m_currentTier = value; }
    // Trophies counted toward the current tier.
    int progress() const { return m_progress; }
    void SetProgress(int value) { m_progress = value; }
    // Trophies won and not yet moved into the progress.
    int pending() const { return m_pending; }
    void SetPending(int value) { m_pending = value; }

private:
    int m_currentTier = 0;
    int m_progress = 0;
    int m_pending = 0;
};

}  // namespace Corvane
