#pragma once
// One row of the AI tuning catalogue (the row index is the difficulty), and the two tables that move the
// difficulty with the score gap. Every JSON key is the field's name; a key that is absent reads as 0 (an
// empty list for the arrays).
#include <vector>

#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

struct AIParameters {
    // Tuning values that size a loop are clamped where they are read, so a remote row cannot make a
    // visibility test cost thousands of casts.
    static constexpr int MAX_SPHERE_CAST_COUNT = 16;

    float initialDelay = 0.0f;      // pause at the start of each turn, seconds (not sped up)
    float minSearchingTime = 0.0f;  // the thinking pause before each decision, seconds
    float maxSearchingTime = 0.0f;
    float minSelectingTime = 0.0f;  // the pause after each tap, seconds
    float maxSelectingTime = 0.0f;
    float selectBonusChance = 0.0f;           // per search: prefer items of unfinished bonus goals
    float sphereCastRadius = 0.0f;            // factor on the touch-picking radius for the visibility casts
    int sphereCastCount = 0;                  // extra casts around an item's screen point
    float mistakeChance = 0.0f;               // after a chosen triple on a full pile
    float haltOnMistake = 0.0f;               // a mistake drops the rest of the triple
    std::vector<float> correctMistakeChance;  // by free collector slots; the last value serves higher counts
    std::vector<float> streakChance;          // by round
    float boosterChance = 0.0f;               // per decision
    int lightningStormComboThreshold = 0;
    int lightningStormItemThreshold = 0;
    int magicWandItemThreshold = 0;
    int laserBeamsComboThreshold = 0;
    int laserBeamsItemThreshold = 0;
    int magicTimeItemThreshold = 0;
    int fanItemThreshold = 0;

    AIParameters() = default;
    explicit AIParameters(JsonView json);
    Json Serialize() const;

    // The chance at `index` of a tuning array; 0 for an index outside it.
    static float ChanceAt(const std::vector<float>& chances, int index);
    // The repair chance for `freeSlots` free slots (the last value for higher counts; 0 for an empty list).
    float CorrectMistakeChanceFor(int freeSlots) const;
    // The streak chance of a round (0 beyond the list).
    float StreakChanceFor(int round) const { return ChanceAt(streakChance, round); }
    int clampedSphereCastCount() const;
};

struct DynamicDifficultyPair {
    float ratio = 0.0f;
    int delta = 0;

    DynamicDifficultyPair() = default;
    DynamicDifficultyPair(float ratio, int delta) : ratio(ratio), delta(delta) {}
    explicit DynamicDifficultyPair(JsonView json);
    Json Serialize() const;
};

struct AIDynamicDifficulty {
    std::vector<DynamicDifficultyPair> aiHigher;     // the AI ahead or level
    std::vector<DynamicDifficultyPair> humanHigher;  // the other seat ahead

    AIDynamicDifficulty() = default;
    explicit AIDynamicDifficulty(JsonView json);
    // "humanHigher" first, then "aiHigher".
    Json Serialize() const;
};

}  // namespace Corvane
