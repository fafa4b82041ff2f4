/*
 * Counts trophies won in matches along a road of reward tiers. A completed level reaches
 * HandleLevelEnded, which only queues the gain; ApplyPending later turns the queue into progress
 * and may step to the next tier. Pending, progress and tier index live in the profile, while this
 * class holds just the loaded tiers and its subscriptions. Init must load the tiers before it
 * subscribes the repair of missed rewards, which walks them.
 */
#include "progression/TrophyProgressManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "foundation/InitializationManager.h"
#include "foundation/JSONUtils.h"
#include "foundation/types/ProgressGate.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/RewardManager.h"

namespace Corvane {

TrophyProgressTier TrophyProgressTier::Deserialize(JsonView json) {
    TrophyProgressTier tier;
    tier.trophiesRequired = json["trophiesRequired"].AsInt();
    tier.reward = json["reward"].Text();
    return tier;
}

Json TrophyProgressTier::Serialize() const {
    return Json{{"trophiesRequired", trophiesRequired}, {"reward", reward}};
}

void TrophyProgressManager::Awake() {
    if (!instance) instance = this;
}

void TrophyProgressManager::OnEnable() {
    // Queued as soon as the match's trophies are final and saved on the player, not 2.5 s later at its
    // end: a game ended in between would keep the trophies and never count them on the road.
    m_levelEnded =
        Level::OnCompleted.Subscribe(this, [this](Level& level) { HandleLevelEnded(level.stats().trophiesDelta); });
}

void TrophyProgressManager::OnDisable() {
    // The callback captures this object, so the subscription must not outlive its enabled time.
    m_levelEnded.Reset();
}

// Both failures return before the subscription and before m_initialized is set, so the repair is
// never scheduled without tiers.
void TrophyProgressManager::Init() {
    try {
        const Json document = JSONUtils::LoadResource(PATH);
        if (!LoadTiers(JsonView(document))) {
            Engine::Log::Warning(std::string("trophy road '") + PATH + "' has no tiers");
            return;
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("trophy road '") + PATH + "' cannot be read: " + error.what());
        return;
    }
    m_managersInitialized =
        InitializationManager::OnManagersInitialized.Subscribe(this, [this] { HandleMissedRewards(); });
    m_initialized = true;
}

bool TrophyProgressManager::LoadTiers(JsonView document) {
    // Cleared first, so a second load replaces the road instead of extending it. Pointers handed
    // out by GetTier are invalid from here on.
    m_tiers.clear();
    for (JsonView tier : document["tiers"].Elements()) m_tiers.push_back(TrophyProgressTier::Deserialize(tier));
    return !m_tiers.empty();
}

const TrophyProgressTier* TrophyProgressManager::GetTier(int index) const {
    if (m_tiers.empty()) return nullptr;
    // With 5 tiers, index 7 gives the tier at 4 and index -1 the one at 0. This clamp is what
    // makes the last tier repeat, because the profile's tier index keeps growing past the end.
    return &m_tiers[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_tiers.size()) - 1))];
}

const TrophyProgressTier* TrophyProgressManager::GetCurrentTier() const {
    return GetTier(Profile::instance().trophyProgress().currentTier());
}

void TrophyProgressManager::HandleLevelEnded(int trophiesDelta) {
    // A lost match does not take anything off the road.
    if (trophiesDelta <= 0) return;
    ProfileTrophyProgress& road = Profile::instance().trophyProgress();
    road.SetPending(road.pending() + trophiesDelta);
    Profile::instance().Save();
}

void TrophyProgressManager::ApplyPending() {
    ProfileTrophyProgress& road = Profile::instance().trophyProgress();
    if (road.pending() <= 0) return;
    // The queue is emptied right after it is added, so a second call finds nothing and returns
    // early. For a tier needing 10, progress 8 and pending 5 make 13: the tier index goes up by
    // one, progress restarts at 0 and the extra 3 are gone.
    road.SetProgress(road.progress() + road.pending());
    road.SetPending(0);
    const TrophyProgressTier* tier = GetCurrentTier();
    // Trophies beyond the requirement are dropped, and one call passes one tier at most.
    if (tier && road.progress() >= tier->trophiesRequired) {
        // Only the index moves; the tier's reward is not claimed here.
        road.SetCurrentTier(road.currentTier() + 1);
        road.SetProgress(0);
    }
    Profile::instance().Save();
}

void TrophyProgressManager::HandleMissedRewards() {
    // Dropping the subscription makes this a one-time check per start.
    m_managersInitialized.Reset();
    try {
        RewardManager* catalogue = RewardManager::instance.get();
        if (!catalogue) throw RewardError("no reward catalogue");
        Profile& profile = Profile::instance();
        // The profile's index can exceed the road once the last tier repeats. The cap leaves those
        // repeats unchecked and guarantees that GetTier(i - 1) below is never null.
        const int passed = std::min(profile.trophyProgress().currentTier(), static_cast<int>(m_tiers.size()));
        std::string stage;
        for (int i = 1; i <= passed; ++i) {
            // Tier i is the one passed i-th, the tier at index i - 1.
            const std::vector<Reward> drawn = catalogue->GetRewards(GetTier(i - 1)->reward);
            // Throwing ends the whole repair, the stage check included; claims made for earlier
            // tiers stand.
            if (drawn.empty()) throw RewardError("tier " + std::to_string(i) + " draws no reward");
            // The first reward decides for the whole draw: if the profile lacks it, everything
            // drawn for the tier is claimed.
            const Reward& first = drawn.front();
            bool missing = false;
            switch (first.type()) {
                case Reward::Type::BOOSTER: {
                    const BoosterType type = JSONUtils::DecodeEnum<BoosterType>(Json(first.id()), BoosterType::NONE);
                    missing = !profile.boosters().IsUnlocked(type);
                    break;
                }
                case Reward::Type::AVATAR:
                    missing = !profile.avatars().Owns(first.id());
                    break;
                case Reward::Type::FREE_BOOSTER_BOX:
                    // This reward leaves no item to look up, so a gate still closed is the sign
                    // that it was never received.
                    missing = !ProgressGateManager::IsOpen(ProgressGate::FREE_BOOSTER_BOX);
                    break;
                case Reward::Type::EMOTE:
                    missing = !profile.emotes().Owns(first.id());
                    break;
                case Reward::Type::BONUS_FTUE:
                    // Either an open gate or a claimed day proves the bonus was received, so both
                    // must be absent.
                    missing = !ProgressGateManager::IsOpen(ProgressGate::BONUS_FTUE) &&
                              profile.bonusFtue().lastClaimedDay() == 0;
                    break;
                case Reward::Type::STAGE:
                    // Each later stage overwrites the earlier one, so after the loop only the last
                    // stage passed is compared with the player's.
                    stage = first.id();
                    break;
                // Other reward types have no check here and are not granted again.
                default:
                    break;
            }
            if (missing) RewardManager::Claim(drawn, "trophyMissed" + std::to_string(i));
        }
        // Claimed once after the loop, since claiming stage by stage would set a player back to
        // older ones. With 4 tiers passed the claim is labelled "trophyMissed5", apart from the
        // labels of the tiers themselves.
        if (!stage.empty() && stage != profile.player().stage())
            RewardManager::Claim({Reward(Reward::Type::STAGE, stage, 1)}, "trophyMissed" + std::to_string(passed + 1));
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[TrophyProgressManager] failed during HandleMissedReward : ") + error.what() +
                             " ");
    }
}

}  // namespace Corvane
