/*
 * Runs a daily cycle of victory targets and drawn rewards, with its lasting state in the profile.
 * A victory first goes to pending, ApplyPending moves it into progress, and Claim pays each tier
 * that progress has reached. Update notices a new date and calls TryResetProgress, which draws the
 * rewards before it replaces the old day. The draw is seeded from date and player, and a date
 * whose draw failed is remembered so that it is not tried on every update.
 */
#include "progression/DailyTasksManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/types/ProgressGate.h"
#include "match/Level.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/RewardManager.h"

namespace Corvane {
namespace {

// 32-bit FNV-1a: each byte is mixed in by xor and then multiplied, with unsigned wraparound as
// part of the method. It depends only on the text, so the seed is the same in every run, which
// std::hash does not promise.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Puts the global generator back however the draw ends.
class RandomStateGuard {
public:
    // Must be constructed before the generator is seeded, or the seeded state would be the one put
    // back. Copying is disabled so that the state is restored once.
    RandomStateGuard() : m_state(Engine::Random::state()) {}
    ~RandomStateGuard() { Engine::Random::SetState(m_state); }
    RandomStateGuard(const RandomStateGuard&) = delete;
    RandomStateGuard& operator=(const RandomStateGuard&) = delete;

private:
    Engine::Random::State m_state;
};

std::string DateKey(const Engine::DateTime& date) {
    char text[16];
    // Zero padding gives each day its own key: year 2000, month 3, day 7 becomes "20000307".
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year(), date.Month(), date.Day());
    return text;
}

}  // namespace

void DailyTasksManager::Awake() {
    if (!instance) instance = this;
}

bool DailyTasksManager::isEnabled() const {
    return Config::instance().GetValue<bool>("dailyTasks.enabled", false);
}

bool DailyTasksManager::isUnlocked() const {
    return ProgressGateManager::IsOpen(ProgressGate::DAILY_TASKS);
}

bool DailyTasksManager::isOnline() const {
    const bool ready = OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
    // Without a connectivity manager the device counts as connected; without a ready clock it
    // counts as offline, because every date here comes from that clock.
    const bool connected = !ConnectivityManager::instance || ConnectivityManager::instance->connected();
    return ready && connected;
}

Engine::TimeSpan DailyTasksManager::timeRemaining() const {
    if (!isUnlocked() || !OnlineTimeManager::instance || !OnlineTimeManager::instance->ready())
        return Engine::TimeSpan::MaxValue;
    // Time until the midnight that ends the active day. It is not held at zero, so it can be
    // negative until the new day has been set up.
    return Profile::instance().dailyTasks().activeDate().AddDays(1) - OnlineTimeManager::instance->now();
}

bool DailyTasksManager::rewardsPending() const {
    const ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    // Compares two tier numbers: with tier 1 claimed and progress enough for tier 2, a reward is
    // waiting.
    return isUnlocked() && isOnline() && tasks.lastClaimedReward() < TargetsReached(tasks.progress());
}

bool DailyTasksManager::TryToUnlock() {
    if (!isEnabled() || isUnlocked()) return false;
    const StageManager* stages = StageManager::instance.get();
    if (!stages) return false;
    const auto& all = stages->properties();
    const std::string& current = Profile::instance().player().stage();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& stage) { return stage.id == current; });
    // The player must be past the first stage of the list; an id that is not in the list does not
    // unlock either.
    if (found == all.end() || found == all.begin()) return false;
    ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
    return true;
}

void DailyTasksManager::Init() {
    m_victory = Level::OnVictory.Subscribe(this, [this](Level&) { HandleVictory(); });
    m_stageUnlocked =
        StageManager::OnStageUnlocked.Subscribe(this, [this](const std::string&) { HandleStageUnlocked(); });
    // A newly loaded catalogue may succeed where the last one failed. MaxValue matches no real
    // day, so the next Update may draw again.
    m_rewardsLoaded = RewardManager::OnLoaded.Subscribe(this, [this] { m_failedDate = Engine::DateTime::MaxValue; });
    // Runs before m_initialized is set, so Update cannot start a reset of its own in the meantime.
    TryResetProgress();
    TryToUnlock();
    m_initialized = true;
}

void DailyTasksManager::Update() {
    if (!m_initialized || !isUnlocked() || !isOnline()) return;
    // After a failed draw the active date stays old and this call repeats on each update;
    // m_failedDate then ends it early.
    if (Profile::instance().dailyTasks().activeDate() != Today()) TryResetProgress();
}

Engine::DateTime DailyTasksManager::Today() const {
    return OnlineTimeManager::instance->now().Date();
}

int DailyTasksManager::TargetsReached(int progress) {
    int reached = 0;
    // Keeps the last target that is met, so TARGETS has to be in ascending order. Tiers count from
    // 1, and 0 means none: if the first two targets are met, the result is 2.
    for (std::size_t i = 0; i < TARGETS.size(); ++i)
        if (TARGETS[i] <= progress) reached = static_cast<int>(i) + 1;
    return reached;
}

bool DailyTasksManager::IsCompleted() const {
    return Profile::instance().dailyTasks().lastClaimedReward() >= static_cast<int>(TARGETS.size());
}

std::vector<int> DailyTasksManager::GetTiersToClaim() const {
    const ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    std::vector<int> tiers;
    // With tier 1 claimed and tier 3 reached, this yields 2 and 3; nothing when all reached tiers
    // are claimed.
    for (int tier = tasks.lastClaimedReward() + 1; tier <= TargetsReached(tasks.progress()); ++tier)
        tiers.push_back(tier);
    return tiers;
}

std::vector<Reward> DailyTasksManager::GetRewards(int tier) const {
    const auto& stored = Profile::instance().dailyTasks().rewards();
    // Tiers start at 1 and the stored list at 0. A tier outside the list gives no rewards instead
    // of reading past its end.
    if (tier < 1 || tier > static_cast<int>(stored.size())) return {};
    return stored[static_cast<std::size_t>(tier - 1)];
}

void DailyTasksManager::Claim() {
    ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    // The tiers are a copied list, so raising the last claimed tier inside the loop does not
    // change which ones are paid.
    for (int tier : GetTiersToClaim()) {
        // Marked before the grant, so the tier no longer counts as waiting while its rewards are
        // applied. The maximum keeps the mark from moving back.
        tasks.SetLastClaimedReward(std::max(tier, tasks.lastClaimedReward()));
        RewardManager::Claim(GetRewards(tier), "dailyTask" + std::to_string(tier));
    }
    Profile::instance().Save();
}

void DailyTasksManager::ApplyPending() {
    ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    if (tasks.pending() <= 0) return;
    // Added before pending is cleared, and saved once after both, so the saved profile holds these
    // victories in one place only.
    tasks.SetProgress(tasks.progress() + tasks.pending());
    tasks.SetPending(0);
    Profile::instance().Save();
}

std::uint32_t DailyTasksManager::Seed(const Engine::DateTime& date, std::string_view playerID) {
    // The same player gets the same seed all day, so a repeated draw starts from the same random
    // state; another date or player id normally changes it.
    return Fnv1a(DateKey(date)) ^ Fnv1a(playerID);
}

bool DailyTasksManager::Draw(const Engine::DateTime& date, std::vector<std::vector<Reward>>& out) const {
    const RewardManager* catalogue = RewardManager::instance.get();
    if (!catalogue) return false;
    RandomStateGuard guard;
    Engine::Random::InitState(static_cast<int>(Seed(date, AnalyticsManager::userID())));
    try {
        for (std::size_t tier = 1; tier <= TARGETS.size(); ++tier) {
            std::vector<Reward> drawn = catalogue->GetRewards("dailyTasksTier" + std::to_string(tier));
            // An empty tier fails the whole draw, which also guarantees that front() below has an
            // element.
            if (drawn.empty()) throw RewardError("dailyTasksTier" + std::to_string(tier) + " drew no reward");
            // A rarity pick that found no unlocked booster pays a Lightning Storm instead.
            if (drawn.front().type() == Reward::Type::BOOSTER && drawn.front().id() == "none")
                drawn.front() = Reward(Reward::Type::BOOSTER, "lightningStorm", drawn.front().amount(), 0.0f);
            out.push_back(std::move(drawn));
        }
    } catch (const std::exception& error) {
        // The callers set m_failedDate only after this returns, so the first failure for a date is
        // logged and repeats of it stay quiet. Tiers drawn before the failure remain in `out`;
        // both callers drop that list.
        if (m_failedDate != date)
            Engine::Log::Warning("[DailyTasksManager] the rewards of " + DateKey(date) +
                                 " cannot be drawn: " + error.what());
        return false;
    }
    return true;
}

bool DailyTasksManager::GenerateNewRewards() {
    ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    std::vector<std::vector<Reward>> drawn;
    // Redraws for the date already active, leaving progress and claimed tiers alone. On failure
    // the stored rewards stay.
    if (!Draw(tasks.activeDate(), drawn)) {
        m_failedDate = tasks.activeDate();
        return false;
    }
    tasks.SetRewards(std::move(drawn));
    Profile::instance().Save();
    return true;
}

void DailyTasksManager::TryResetProgress() {
    if (!isOnline()) return;
    ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    const Engine::DateTime today = Today();
    // MinValue stands for no active day yet, so it always goes on to a draw.
    if (tasks.activeDate() != Engine::DateTime::MinValue && tasks.activeDate() == today) return;
    if (m_failedDate == today) return;
    std::vector<std::vector<Reward>> drawn;
    // Drawn into a local list first: if this fails, the old day's progress, claims and rewards
    // remain whole.
    if (!Draw(today, drawn)) {
        m_failedDate = today;
        return;
    }
    // Pending victories are kept: they count for the new day.
    tasks.SetProgress(0);
    tasks.SetLastClaimedReward(0);
    tasks.SetActiveDate(today);
    tasks.SetRewards(std::move(drawn));
    Profile::instance().Save();
    // Raised last, so listeners find the new day already in the profile.
    OnReset.Raise();
}

void DailyTasksManager::HandleVictory() {
    if (TryToUnlock()) return;  // the victory that unlocks the tasks is not counted
    // Once every tier is claimed, further victories are not added to pending, so they do not carry
    // into the next day.
    if (!isUnlocked() || !isOnline() || IsCompleted()) return;
    ProfileDailyTasks& tasks = Profile::instance().dailyTasks();
    tasks.SetPending(tasks.pending() + 1);
    Profile::instance().Save();
}

void DailyTasksManager::HandleStageUnlocked() {
    TryToUnlock();
}

}  // namespace Corvane
