/*
 * Decides whether a bonus day is waiting and grants it. The state lives in the profile as the last
 * claimed day and its date, and the configuration, the gate and the online clock decide whether it
 * counts. HandlePopup and Claim both go through rewardsPending, so the popup and the grant follow
 * the same rule.
 */
#include "progression/BonusFtueManager.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "foundation/Config.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/types/ProgressGate.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/RewardManager.h"
#include "ui/navigation/PopupManager.h"

namespace Corvane {

void BonusFtueManager::Awake() {
    if (!instance) instance = this;
}

void BonusFtueManager::Init() {
    m_initialized = true;
}

bool BonusFtueManager::isEnabled() const {
    return Config::instance().GetValue<bool>("bonusFtue.enabled", false);
}

bool BonusFtueManager::isUnlocked() const {
    return isEnabled() && ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE);
}

Engine::TimeSpan BonusFtueManager::timeRemaining() const {
    // The largest span keeps a locked or offline bonus from looking due, since zero means a day is
    // waiting. The clock is read only past this test.
    if (!isUnlocked() || !isOnline()) return Engine::TimeSpan::MaxValue;
    const Engine::DateTime& last = Profile::instance().bonusFtue().lastClaimedDate();
    if (last == Engine::DateTime::MinValue) return Engine::TimeSpan::Zero;
    // Counted from midnight of the claim date: after a claim at 23:50, ten minutes are left, and
    // at 00:10 the result of minus ten minutes becomes zero.
    const Engine::TimeSpan left = last.Date().AddDays(1) - OnlineTimeManager::instance->now();
    return left < Engine::TimeSpan::Zero ? Engine::TimeSpan::Zero : left;
}

bool BonusFtueManager::rewardsPending() const {
    if (!isUnlocked() || !isOnline()) return false;
    const ProfileBonusFtue& bonus = Profile::instance().bonusFtue();
    if (bonus.lastClaimedDay() >= MAX_DAYS) return false;
    return bonus.lastClaimedDate() == Engine::DateTime::MinValue || timeRemaining() <= Engine::TimeSpan::Zero;
}

bool BonusFtueManager::HandlePopup() {
    if (!rewardsPending()) return false;
    PopupManager* popups = PopupManager::instance.get();
    if (!popups) return false;
    popups->Show(POPUP);
    return true;
}

bool BonusFtueManager::IsLastRewardCollected() const {
    return Profile::instance().bonusFtue().lastClaimedDay() >= MAX_DAYS;
}

bool BonusFtueManager::Claim() {
    if (!rewardsPending()) return false;
    const RewardManager* catalogue = RewardManager::instance.get();
    ProfileBonusFtue& bonus = Profile::instance().bonusFtue();
    // Days are counted from claims, not from the calendar: with 2 claimed, the next is day 3 and
    // "bonusFtue3", however many days have passed.
    const int day = bonus.lastClaimedDay() + 1;
    const std::string id = "bonusFtue" + std::to_string(day);
    // The draw comes first: a day the catalogue cannot give must not count as claimed.
    std::vector<Reward> rewards;
    try {
        if (!catalogue) throw RewardError("there is no reward catalogue");
        rewards = catalogue->GetRewards(id);
    } catch (const std::exception& error) {
        Engine::Log::Warning("[BonusFtueManager] day " + std::to_string(day) + " cannot be claimed: " + error.what());
        return false;
    }
    // Date and day are recorded before the grant, so anything that asks during it finds this day
    // already claimed.
    bonus.SetLastClaimedDate(OnlineTimeManager::instance->now());
    bonus.SetLastClaimedDay(day);
    const AnalyticsParams extra{{"rewardTier", day}};
    RewardManager::Claim(rewards, "bonusFtue", &extra);
    // After day 7 the closed gate makes isUnlocked() false, which also ends the countdown and the
    // popup.
    if (IsLastRewardCollected()) ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, false);
    Profile::instance().Save();
    return true;
}

}  // namespace Corvane
