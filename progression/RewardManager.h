#pragma once
// The reward catalogue ("JSON/Rewards.json") and the one place where rewards reach the player. An entry is
// a list of slots, each a list of weighted alternatives; a draw picks one alternative per slot. Remote
// configuration may replace entries (the "rewards" value, in the file's form) but never removes one.
//
// A claim checks the whole list before it applies anything: a booster reward whose id names no booster
// ("none", left by a rarity pick that found no unlocked booster, included) is skipped with a warning. The
// rest is applied in order, each reported once as "rewardReceived" under one event id, and the profile is
// saved once after the last.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/BoosterRarity.h"
#include "foundation/types/BoosterType.h"
#include "profile/Reward.h"

namespace Corvane {

// A draw that cannot be made: an id the catalogue lacks, or a rarity pick naming no rarity.
class RewardError : public std::runtime_error {
public:
    explicit RewardError(const std::string& message) : std::runtime_error(message) {}
};

class RewardManager final : public ManagerBase {
public:
    static constexpr const char* PATH = "JSON/Rewards.json";
    using Slot = std::vector<Reward>;

    // The first catalogue that woke keeps the place.
    static inline Engine::InstanceSlot<RewardManager> instance;
    // After the local catalogue loaded (the remote-configuration client then applies its last value again).
    static inline Engine::Event<> OnLoaded;

    // The manager start: an empty catalogue filled from PATH; on success `initialized` and OnLoaded.
    void Init() override;
    // Adds the members of a catalogue object; an id already known has its whole entry replaced. A member
    // that cannot be read ends the load (throws DataError); the members before it stay.
    void Load(const Json& node);
    // The remote "rewards" value as JSON text. Every error is swallowed: text that does not parse changes
    // nothing, a fault part-way keeps the entries already replaced. Nothing before `initialized`.
    void LoadRemote(std::string_view text);

    // One fresh draw of an entry: one alternative per slot by weight, rarity picks turned into a booster of
    // that rarity (or the key "none"), NONE picks and amounts of 0 or less dropped. Throws RewardError for
    // an unknown id or rarity name.
    std::vector<Reward> GetRewards(const std::string& id) const;
    bool Contains(std::string_view id) const { return m_rewards.find(id) != m_rewards.end(); }

    // Draws the entry and grants it; a draw error reaches the caller before anything is granted.
    void Claim(const std::string& id, const std::string& source, const AnalyticsParams* extraParams = nullptr);
    // Grants a list (see the header comment). An empty list does nothing.
    static void Claim(const std::vector<Reward>& rewards, const std::string& source,
                      const AnalyticsParams* extraParams = nullptr);

    // A random unlocked booster of that rarity, falling back to lower rarities; NONE when none is unlocked.
    static BoosterType GetRandomTypeByRarity(BoosterRarity rarity);
    // The rarity of each booster, in catalogue order.
    static BoosterRarity RarityOf(BoosterType type);

protected:
    void Awake() override;

private:
    std::map<std::string, std::vector<Slot>, std::less<>> m_rewards;
};

}  // namespace Corvane
