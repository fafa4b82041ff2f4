/*
 * Turns reward ids of a JSON catalogue into concrete rewards and applies them to the player's
 * profile. Init loads the shipped catalogue, and remote entries can later be laid over it.
 * Claiming by id first draws one alternative per slot through GetRewards, then passes the result
 * to the list form of Claim, which filters it, applies and reports each grant, and saves once. The
 * list form makes no random choice, so a caller can draw rewards early, store them and claim
 * exactly those later.
 */
#include "progression/RewardManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/Utils.h"
#include "foundation/types/ProgressGate.h"
#include "match/content/BoosterManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {
namespace {

// The booster types in the booster catalogue's order, with the rarities the shipped catalogue gives them;
// the running catalogue's rarities (BoosterManager) take precedence.
constexpr std::array<std::pair<BoosterType, BoosterRarity>, 5> BOOSTERS = {{
    {BoosterType::LIGHTNING_STORM, BoosterRarity::BRONZE},
    {BoosterType::MAGIC_WAND, BoosterRarity::BRONZE},
    {BoosterType::LASER_BEAMS, BoosterRarity::SILVER},
    {BoosterType::MAGIC_TIME, BoosterRarity::SILVER},
    {BoosterType::FAN, BoosterRarity::GOLD},
}};

// The casts matter because tolower is undefined for negative char values. Texts of different
// length are never equal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The booster a reward id names in any letter case, or none ("none" and unknown words alike).
std::optional<BoosterType> BoosterOf(std::string_view id) {
    for (const auto& [type, rarity] : BOOSTERS)
        if (SameLetters(id, JSONUtils::EnumToKey(type))) return type;
    return std::nullopt;
}

std::optional<BoosterRarity> RarityNamed(std::string_view name) {
    for (BoosterRarity rarity : {BoosterRarity::BRONZE, BoosterRarity::SILVER, BoosterRarity::GOLD})
        if (SameLetters(name, JSONUtils::EnumToKey(rarity))) return rarity;
    return std::nullopt;
}

}  // namespace

void RewardManager::Awake() {
    if (!instance) instance = this;
}

void RewardManager::Init() {
    // Cleared first, so a repeated Init does not keep entries of an earlier load. On a failure it
    // returns before OnLoaded is raised.
    m_rewards.clear();
    try {
        const Json document = JSONUtils::LoadResource(PATH);
        if (!document.is_object()) {
            Engine::Log::Warning(std::string("reward catalogue '") + PATH + "' was not found or is not an object");
            return;
        }
        Load(document);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("reward catalogue '") + PATH + "' cannot be read: " + error.what());
        return;
    }
    m_initialized = true;
    OnLoaded.Raise();
}

// An entry is a list of slots, and a slot is a list of weighted alternatives: "id": [[{a}, {b}],
// [{c}]] grants a or b, and also c. An empty list of slots is accepted and gives no rewards.
void RewardManager::Load(const Json& node) {
    if (!node.is_object()) throw DataError("a reward catalogue is a JSON object");
    for (const auto& [id, slotsNode] : node.items()) {
        if (!slotsNode.is_array()) throw DataError("reward '" + id + "' is not a list of slots");
        std::vector<Slot> slots;
        for (const Json& slotNode : slotsNode) {
            // An empty slot is refused here because GetRewards has to pick one alternative from
            // every slot.
            if (!slotNode.is_array() || slotNode.empty())
                throw DataError("reward '" + id + "' has a slot that is not a list of alternatives");
            Slot slot;
            for (const Json& alternative : slotNode) {
                if (!alternative.is_object())
                    throw DataError("reward '" + id + "' has an alternative that is no object");
                slot.emplace_back(JsonView(alternative));
            }
            slots.push_back(std::move(slot));
        }
        // Stored only once all its slots are read, so a bad entry never replaces a good one of the
        // same id. A known id gets its whole slot list replaced, not merged; ids the node does not
        // mention stay.
        m_rewards.insert_or_assign(id, std::move(slots));
    }
}

void RewardManager::LoadRemote(std::string_view text) {
    // Remote entries are applied only on top of a shipped catalogue that has loaded.
    if (!m_initialized) return;
    try {
        Load(Json::parse(text));
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("remote rewards not applied: ") + error.what());
    }
}

// Each call draws afresh, so two calls with the same id can differ. An unknown id throws
// RewardError, while an entry whose picks are all empty returns an empty list.
std::vector<Reward> RewardManager::GetRewards(const std::string& id) const {
    const auto entry = m_rewards.find(id);
    if (entry == m_rewards.end()) throw RewardError("no reward '" + id + "' in the catalogue");
    std::vector<Reward> result;
    for (const Slot& slot : entry->second) {
        Reward pick = Utils::GetRandomElementByWeight(slot, [](const Reward& r) { return r.weight(); });
        // A rarity is turned into a concrete booster here because Claim skips this type. The
        // amount carries over. If no unlocked booster fits, the id is that of NONE, which Claim
        // later skips with a warning.
        if (pick.type() == Reward::Type::BOOSTER_RARITY) {
            const std::optional<BoosterRarity> rarity = RarityNamed(pick.id());
            if (!rarity) throw RewardError("reward '" + id + "' names no booster rarity '" + pick.id() + "'");
            pick = Reward(Reward::Type::BOOSTER, JSONUtils::EnumToKey(GetRandomTypeByRarity(*rarity)), pick.amount(),
                          0.0f);
        }
        // An alternative of type NONE is how a slot can come up empty; amounts of zero or less are
        // dropped the same way.
        if (pick.type() == Reward::Type::NONE || pick.amount() <= 0) continue;
        result.push_back(std::move(pick));
    }
    return result;
}

void RewardManager::Claim(const std::string& id, const std::string& source, const AnalyticsParams* extraParams) {
    // An unknown id throws out of GetRewards before the profile is touched.
    Claim(GetRewards(id), source, extraParams);
}

void RewardManager::Claim(const std::vector<Reward>& rewards, const std::string& source,
                          const AnalyticsParams* extraParams) {
    // Check the whole list first, so a bad booster id cannot leave half a claim applied and unsaved.
    std::vector<const Reward*> granted;
    for (const Reward& reward : rewards) {
        if (reward.type() == Reward::Type::NONE || reward.type() == Reward::Type::BOOSTER_RARITY) continue;
        if (reward.type() == Reward::Type::BOOSTER && !BoosterOf(reward.id())) {
            Engine::Log::Warning("[RewardManager] skipped the booster reward '" + reward.id() + "' from '" + source +
                                 "': no such booster");
            continue;
        }
        // The pointers refer into the caller's list, which outlives this call.
        granted.push_back(&reward);
    }
    // With nothing left to grant there is no analytics event and no save.
    if (granted.empty()) return;

    Profile& profile = Profile::instance();
    // One id for the whole claim, so the separate events of its rewards can be matched with each
    // other.
    const std::string eventID = Engine::Guid::NewGuid();
    for (const Reward* reward : granted) {
        std::string type;
        std::string name = reward->id();
        // Stays 1 for stages, avatars, emotes and features, whose cases do not use the reward's
        // amount.
        int amount = 1;
        switch (reward->type()) {
            case Reward::Type::COIN:
                profile.player().SetCoins(profile.player().coins() + reward->amount());
                type = "currency";
                name = "coins";
                amount = reward->amount();
                break;
            case Reward::Type::BOOSTER: {
                // The dereference relies on the filter above, which let through only booster ids
                // that BoosterOf knows.
                const BoosterType booster = *BoosterOf(reward->id());
                // Read before Add, so the test below sees the state from before this grant.
                const bool wasUnlocked = profile.boosters().IsUnlocked(booster);
                profile.boosters().Add(booster, reward->amount());
                if (!wasUnlocked && Config::instance().GetValue<bool>("game.boosters.selectWhenFirstUnlocked", false))
                    profile.boosters().SetSelected(booster);
                type = "booster";
                amount = reward->amount();
                break;
            }
            case Reward::Type::STAGE:
                if (StageManager* stages = StageManager::instance.get())
                    stages->UnlockStage(reward->id());
                else
                    Engine::Log::Warning("[RewardManager] no stage catalogue to unlock '" + reward->id() + "'");
                type = "stage";
                break;
            case Reward::Type::AVATAR:
                profile.avatars().owned().push_back(reward->id());
                type = "avatar";
                break;
            case Reward::Type::FREE_BOOSTER_BOX:
                ProgressGateManager::SetOpen(ProgressGate::FREE_BOOSTER_BOX, true);
                type = "feature";
                name = "freeBoosterBox";
                break;
            case Reward::Type::EMOTE:
                profile.emotes().Grant(reward->id());
                type = "emote";
                break;
            case Reward::Type::BONUS_FTUE:
                ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
                type = "feature";
                name = "bonusFtue";
                break;
            default:
                // Leaves the switch and the loop pass together, so a type without a case is not
                // reported either.
                continue;
        }
        const bool connected = OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
        AnalyticsParams parameters{{"rewardEventID", eventID}, {"rewardSource", source}, {"rewardType", type},
                                   {"rewardName", name},       {"rewardAmount", amount}, {"isConnected", connected}};
        if (extraParams)
            for (const auto& [key, value] : *extraParams) parameters.Set(key, value);
        if (AnalyticsManager::instance) AnalyticsManager::instance->ReportEvent("rewardReceived", &parameters);
    }
    // A single save after the loop stores all the grants of a claim together.
    profile.Save();
}

// Looks at the asked rarity first and then steps down, never up. Asking for GOLD when the only
// unlocked booster is a BRONZE one finds nothing at GOLD and SILVER and returns the BRONZE one.
// NONE means that no booster of that rarity or below is unlocked.
BoosterType RewardManager::GetRandomTypeByRarity(BoosterRarity rarity) {
    const ProfileBoosters& boosters = Profile::instance().boosters();
    for (int r = static_cast<int>(rarity); r >= 0; --r) {
        std::vector<BoosterType> group;
        for (const auto& [type, shipped] : BOOSTERS)
            if (static_cast<int>(RarityOf(type)) == r && boosters.IsUnlocked(type)) group.push_back(type);
        if (!group.empty()) return Utils::GetRandomElement(group);
    }
    return BoosterType::NONE;
}

// The table's rarity is handed over as the fallback for the running catalogue's own; a type
// outside the table counts as BRONZE.
BoosterRarity RewardManager::RarityOf(BoosterType type) {
    for (const auto& [booster, rarity] : BOOSTERS)
        if (booster == type) return BoosterManager::RarityOf(type, rarity);
    return BoosterRarity::BRONZE;
}

}  // namespace Corvane
