#pragma once
// Where the common analytics parameters come from. They describe the player (level, coins, stage,
// boosters, results), which the profile, the stage catalogue and the booster catalogue know, all of them
// above the analytics core. The layer that holds them registers one provider at start-up; every value it
// cannot give yet (its owner does not exist or has not loaded) is none, and the parameters made from it
// are left out of the event.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProviderSlot.h"
#include "foundation/types/BoosterType.h"
#include "foundation/types/LevelResult.h"
#include "foundation/types/SourceSegment.h"

namespace Corvane {

class AnalyticsParamsProvider {
public:
    // One booster the player has an entry for.
    struct BoosterHolding {
        BoosterType type = BoosterType::NONE;
        bool unlocked = false;
        int count = 0;
    };

    virtual ~AnalyticsParamsProvider() = default;

    // The profile's player section.
    virtual std::optional<int> playerLevel() const { return std::nullopt; }
    virtual std::optional<int> coins() const { return std::nullopt; }
    virtual std::optional<int> trophies() const { return std::nullopt; }
    virtual std::optional<int> matchesPlayed() const { return std::nullopt; }
    // The lifetime count of each match result (a result that is missing counts 0).
    virtual std::optional<std::map<LevelResult, int>> resultCounts() const { return std::nullopt; }
    virtual std::optional<std::string> currentStageId() const { return std::nullopt; }
    virtual std::optional<int> currentWinStreak() const { return std::nullopt; }
    virtual std::optional<std::string> nickname() const { return std::nullopt; }
    virtual std::optional<std::string> avatarId() const { return std::nullopt; }
    // The profile's segmentation section.
    virtual std::optional<SourceSegment> sourceSegment() const { return std::nullopt; }
    // The stage catalogue: the position (from 0) of a stage in it, -1 for a stage it does not know.
    virtual std::optional<int> stageIndex(const std::string& stageId) const {
        (void)stageId;
        return std::nullopt;
    }
    // The booster catalogue and the profile's boosters together: the catalogue's boosters in catalogue
    // order, each that has a profile entry with that entry's state.
    virtual std::optional<std::vector<BoosterHolding>> boosterHoldings() const { return std::nullopt; }

    // The registered provider, or null. The registration belongs to the running runtime.
    static AnalyticsParamsProvider* Current() { return s_current.get(); }
    static void SetCurrent(AnalyticsParamsProvider* provider) { s_current.Install(provider); }

private:
    static inline Engine::ProviderSlot<AnalyticsParamsProvider> s_current{"AnalyticsParamsProvider"};
};

}  // namespace Corvane
