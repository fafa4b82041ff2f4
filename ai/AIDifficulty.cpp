/*
 * Turns scores and player level into difficulty numbers without keeping state: Delta picks a table
 * and passes the leader's score first to Lookup, while ForPlayerLevel reads configuration and
 * Clamp bounds a result.
 */
#include "ai/AIDifficulty.h"

#include <algorithm>
#include <string>

#include "foundation/Config.h"

namespace Corvane {

int AIDifficulty::Lookup(const std::vector<DynamicDifficultyPair>& pairs, int higher, int lower) {
    // Scores of 150 and 100 give 0.5, so pairs of (1.0, 2) and (0.4, 1) yield 1.
    const float value = static_cast<float>(higher) / static_cast<float>(std::max(lower, 1)) - 1.0f;
    for (const DynamicDifficultyPair& pair : pairs) {
        if (value >= pair.ratio) return pair.delta;
    }
    return 0;
}

int AIDifficulty::Delta(const AIDynamicDifficulty& table, int aiScore, int otherScore) {
    if (aiScore < otherScore) return Lookup(table.humanHigher, otherScore, aiScore);
    return Lookup(table.aiHigher, aiScore, otherScore);
}

int AIDifficulty::ForPlayerLevel(int playerLevel, int storedBase, int maxDifficulty) {
    if (playerLevel >= 0 && playerLevel <= 7) {
        const std::string key = "game.ai.difficultyLevel" + std::to_string(playerLevel + 1);
        // A missing key reads as 0 and so selects row 0, not the stored base.
        const int configured = Config::instance().GetValue<int>(key, 0);
        if (configured >= 0) return std::min(configured, maxDifficulty);
    }
    return storedBase;
}

int AIDifficulty::Clamp(int difficulty, int maxDifficulty) {
    // The inner max keeps the bounds in order, which std::clamp requires.
    return std::clamp(difficulty, 0, std::max(maxDifficulty, 0));
}

}  // namespace Corvane
