#pragma once
// The profile section "dailyTasks": the day the current win tasks belong to (device-local date of the
// trusted clock), the wins credited and not yet credited, the highest tier claimed, and the rewards drawn
// for each tier when the day began.
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "profile/ProfileEntry.h"
#include "profile/Reward.h"

namespace Corvane {

class ProfileDailyTasks final : public ProfileEntry {
public:
    static constexpr std::string_view KEY = "dailyTasks";
    // One list of rewards per tier, tier 1 first.
    using Tiers = std::vector<std::vector<Reward>>;

    ProfileDailyTasks();

    void Reset() override;
    // Counters absent read 0. Each element of "rewards" that is an array becomes one tier of the same
    // length; anything else is skipped. The stored amounts already carry the reward multiplier of the
    // day they were drawn, so they are taken as written rather than scaled a second time.
    void Load(JsonView data, int version) override;
    Json Save(const Engine::DateTime& timestamp) override;
    std::string_view key() const override { return KEY; }

    // Local time; a UTC date given here is converted.
    const Engine::DateTime& activeDate() const { return m_activeDate; }
    void SetActiveDate(const Engine::DateTime& value);
    int progress() const { return m_progress; }
    void SetProgress(int value) { m_progress = value; }
    int pending() const { return m_pending; }
    void SetPending(int value) { m_pending = value; }
    // 0 = no tier claimed yet.
    int lastClaimedReward() const { return m_lastClaimedReward; }
    void SetLastClaimedReward(int value) { m_lastClaimedReward = value; }
    const Tiers& rewards() const { return m_rewards; }
    void SetRewards(Tiers value) { m_rewards = std::move(value); }

private:
    Engine::DateTime m_activeDate;
    int m_progress = 0;
    int m_pending = 0;
    int m_lastClaimedReward = 0;
    Tiers m_rewards;
};

}  // namespace Corvane
