#pragma once
// The player-state block that the analytics back ends append to every event: balances, level, results and
// identity from the profile, the position of the current stage from the stage catalogue, and the booster
// stock in the booster catalogue's order. The boot installs one at start-up (Install); each value is
// none while its source is missing (the profile not loaded yet, no catalogue), and its keys are then left
// out.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AnalyticsParamsProvider.h"

namespace Corvane {

class PlayerAnalyticsParams final : public AnalyticsParamsProvider {
public:
    // Installs the one process-wide provider for the running runtime.
    static void Install();

    std::optional<int> playerLevel() const override;
    std::optional<int> coins() const override;
    std::optional<int> trophies() const override;
    std::optional<int> matchesPlayed() const override;
    std::optional<std::map<LevelResult, int>> resultCounts() const override;
    std::optional<std::string> currentStageId() const override;
    std::optional<int> currentWinStreak() const override;
    std::optional<std::string> nickname() const override;
    std::optional<std::string> avatarId() const override;
    std::optional<SourceSegment> sourceSegment() const override;
    // -1 for a stage the catalogue does not hold; none before the catalogue exists.
    std::optional<int> stageIndex(const std::string& stageId) const override;
    // The booster catalogue's boosters in its order, each the profile holds an entry for; none without the
    // booster catalogue.
    std::optional<std::vector<BoosterHolding>> boosterHoldings() const override;
};

}  // namespace Corvane
