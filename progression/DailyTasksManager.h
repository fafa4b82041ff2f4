#pragma once
// The daily win tasks: each calendar day of the trusted clock (in the device's time zone) has three reward
// tiers, reached at 3, 6 and 9 victories. The day's rewards are drawn when the day starts, from a generator
// seeded by the date and the player id, and kept in the profile. Victories queue as pending until the main
// screen's widget moves them into the progress; reached tiers are then claimed through the reward catalogue.
//
// A day change draws into a temporary while the global generator is saved and restored around it, and only
// a complete draw is committed (with one save). A draw that fails changes nothing, is reported once for its
// date, and is tried again when the reward catalogue loads again or the date changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/time/DateTime.h"
#include "foundation/FeatureManagerBase.h"
#include "profile/Reward.h"

namespace Corvane {

class DailyTasksManager final : public FeatureManagerBase {
public:
    // The victories needed for tiers 1, 2 and 3.
    static inline const std::vector<int> TARGETS = {3, 6, 9};

    static inline Engine::InstanceSlot<DailyTasksManager> instance;
    // After the progress was reset for a new day.
    static inline Engine::Event<> OnReset;

    // "dailyTasks.enabled".
    bool isEnabled() const override;
    // The gate DAILY_TASKS is open.
    bool isUnlocked() const override;
    // The trusted clock is ready and the game is connected.
    bool isOnline() const override;
    // Until the end of the active day on the trusted clock (negative once it passed, until the reset runs);
    // the largest span while locked or not synchronised.
    Engine::TimeSpan timeRemaining() const override;
    bool rewardsPending() const override;
    // Opens the gate once enabled and past the first stage of the catalogue.
    bool TryToUnlock() override;

    void Init() override;

    int max() const { return TARGETS.back(); }
    bool IsCompleted() const;
    std::vector<int> GetTiersToClaim() const;
    // The stored rewards of a tier, 1 first; empty when none are stored.
    std::vector<Reward> GetRewards(int tier) const;
    void Claim();
    void ApplyPending();

    // The day change: a new day starts once online and the date of the trusted clock differs.
    void TryResetProgress();
    // Draws the three tiers for the active date; false (nothing stored) when the draw failed.
    bool GenerateNewRewards();

    // A victory of the player (a tie counts).
    void HandleVictory();
    void HandleStageUnlocked();

    // FNV-1a (32-bit) of the date as "yyyyMMdd" XOR FNV-1a of the player id text.
    static std::uint32_t Seed(const Engine::DateTime& date, std::string_view playerID);
    // Victories p reach this many tiers.
    static int TargetsReached(int progress);

protected:
    void Awake() override;
    void Update() override;

private:
    // The three tiers drawn for a date, or false when the catalogue cannot draw them.
    bool Draw(const Engine::DateTime& date, std::vector<std::vector<Reward>>& out) const;
    Engine::DateTime Today() const;

    Engine::Subscription m_victory;
    Engine::Subscription m_stageUnlocked;
    Engine::Subscription m_rewardsLoaded;
    // The date whose draw failed; no new try until it changes or the catalogue loads again.
    Engine::DateTime m_failedDate = Engine::DateTime::MaxValue;
};

}  // namespace Corvane
