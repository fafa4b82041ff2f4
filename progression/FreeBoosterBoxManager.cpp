/*
 * Grants a free gift of boosters, then holds the next one back for a cooldown. A claim passes the
 * gate, online and cooldown checks, stores the next claim date, makes its draws and hands them to
 * RewardManager as grouped rewards. Each draw goes from the best unlocked rarity to a weight
 * group, from that group's weights to a rarity, and from the rarity to one unlocked booster. The
 * claim date and the unlocked boosters live in the profile, so this class keeps no copy of them.
 */
#include "progression/FreeBoosterBoxManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/Utils.h"
#include "foundation/types/ProgressGate.h"
#include "match/content/BoosterManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/RewardManager.h"

namespace Corvane {

void FreeBoosterBoxManager::Awake() {
    if (!instance) instance = this;
}

void FreeBoosterBoxManager::Init() {
    m_initialized = true;
}

bool FreeBoosterBoxManager::isEnabled() const {
    return Config::instance().GetValue<bool>("freeBoosterBox.enabled", false);
}

bool FreeBoosterBoxManager::isUnlocked() const {
    return ProgressGateManager::IsOpen(ProgressGate::FREE_BOOSTER_BOX);
}

Engine::TimeSpan FreeBoosterBoxManager::timeRemaining() const {
    if (!isUnlocked() || !isOnline()) return Engine::TimeSpan::MaxValue;
    return Profile::instance().freeBoosterBox().nextClaimDate() - OnlineTimeManager::instance->now();
}

bool FreeBoosterBoxManager::rewardsPending() const {
    if (!isUnlocked() || !isOnline()) return false;
    // The minimum date stands for a box that was never opened, so it is claimable without looking
    // at the clock.
    return Profile::instance().freeBoosterBox().nextClaimDate() == Engine::DateTime::MinValue ||
           timeRemaining() <= Engine::TimeSpan::Zero;
}

std::optional<FreeBoosterBoxManager::Draws> FreeBoosterBoxManager::Claim() {
    if (!rewardsPending()) return std::nullopt;
    Profile& profile = Profile::instance();
    const int cooldown = Config::instance().GetValue<int>("freeBoosterBox.cooldownMinutes", 0);
    // The cooldown starts before the draws, so a claim whose draws all find nothing still uses up
    // the box. With a cooldown of 30, a claim at 12:00 sets 12:30; the default 0 leaves the box
    // claimable at once.
    profile.freeBoosterBox().SetNextClaimDate(OnlineTimeManager::instance->now().AddMinutes(cooldown));

    Draws draws{};
    for (BoosterType& draw : draws) draw = Draw();

    // One reward per type drawn, in the order of its first draw.
    std::vector<std::pair<BoosterType, int>> counts;
    // Draws of FAN, MAGIC_WAND, FAN become (FAN, 2) and (MAGIC_WAND, 1).
    for (BoosterType draw : draws) {
        if (draw == BoosterType::NONE) continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == draw; });
        if (found == counts.end())
            counts.emplace_back(draw, 1);
        else
            ++found->second;
    }
    std::vector<Reward> rewards;
    // The weight is 0 because the choice is already made; claiming a list does not look at
    // weights.
    for (const auto& [type, count] : counts)
        rewards.emplace_back(Reward::Type::BOOSTER, JSONUtils::EnumToKey(type), count, 0.0f);
    if (!rewards.empty()) RewardManager::Claim(rewards, "freeBoosterBox");
    // RewardManager saves only when it grants something, so this save is what keeps the new claim
    // date when no booster was drawn.
    profile.Save();
    return draws;
}

BoosterRarity FreeBoosterBoxManager::BestUnlockedRarity() {
    BoosterRarity best = BoosterRarity::BRONZE;
    const BoosterManager* catalogue = BoosterManager::instance.get();
    if (!catalogue) return best;
    for (const auto& [type, entry] : Profile::instance().boosters().boosters()) {
        if (!entry.unlocked) continue;
        // An entry the catalogue does not know (a booster of an older build) has no rarity to count.
        const BoosterProperties* properties = catalogue->GetProperties(type);
        // Comparing with > relies on the rarity enumerators rising from BRONZE to GOLD.
        if (properties && properties->rarity > best) best = properties->rarity;
    }
    return best;
}

std::string FreeBoosterBoxManager::WeightGroup(BoosterRarity best) {
    switch (best) {
        case BoosterRarity::SILVER:
            return "silverUnlocked";
        case BoosterRarity::GOLD:
            return "goldUnlocked";
        default:
            return "bronzeUnlocked";
    }
}

// With SILVER as the best rarity, the weights are read from
// "freeBoosterBox.weights.silverUnlocked.bronze", ".silver" and ".gold". There is no step down to
// a lower rarity here, unlike RewardManager::GetRandomTypeByRarity.
BoosterType FreeBoosterBoxManager::Draw() {
    const std::string group = "freeBoosterBox.weights." + WeightGroup(BestUnlockedRarity());
    Config& config = Config::instance();
    const std::pair<BoosterRarity, float> weights[] = {
        {BoosterRarity::BRONZE, config.GetValue<float>(group + ".bronze", 0.0f)},
        {BoosterRarity::SILVER, config.GetValue<float>(group + ".silver", 0.0f)},
        {BoosterRarity::GOLD, config.GetValue<float>(group + ".gold", 0.0f)},
    };
    const BoosterRarity rarity =
        Utils::GetRandomElementByWeight(weights, [](const auto& entry) { return entry.second; }).first;

    const BoosterManager* catalogue = BoosterManager::instance.get();
    if (!catalogue) return BoosterType::NONE;
    const ProfileBoosters& boosters = Profile::instance().boosters();
    std::vector<BoosterType> candidates;
    for (const BoosterProperties& properties : catalogue->properties())
        if (properties.rarity == rarity && boosters.IsUnlocked(properties.type)) candidates.push_back(properties.type);
    return candidates.empty() ? BoosterType::NONE : Utils::GetRandomElement(candidates);
}

}  // namespace Corvane
