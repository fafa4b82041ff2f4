#pragma once
// How the computer opponent's strength moves. Its difficulty is a row index of the tuning catalogue; the
// profile keeps a base across matches. At a match load the base comes from configuration during the
// player's first eight levels ("game.ai.difficultyLevel{n}", n = level + 1; a negative value keeps the
// stored base) and from the profile afterwards. After each match the base moves by the per-match table,
// and each AI turn from the second round on plays the base moved by the per-turn table; both look up how
// far the leader's score exceeds the other's.
#include <vector>

#include "ai/AIParameters.h"

namespace Corvane {

class AIDifficulty {
public:
    // value = higher / max(lower, 1) - 1 in floating point (a lower score of 0 divides as 1); the delta of
    // the first pair in list order whose ratio the value reaches, else 0 (an empty list included). With the
    // largest ratios first, the largest threshold reached applies.
    static int Lookup(const std::vector<DynamicDifficultyPair>& pairs, int higher, int lower);
    // The table's delta for the AI's score against the other seat's: "humanHigher" while the AI is behind,
    // "aiHigher" when it leads or the scores are level (0 to 0 looks up a value of -1).
    static int Delta(const AIDynamicDifficulty& table, int aiScore, int otherScore);
    // The base difficulty for a match at the player level: the configured value for levels 0 to 7 (at
    // most `maxDifficulty`) unless it is negative, else the stored base.
    static int ForPlayerLevel(int playerLevel, int storedBase, int maxDifficulty);
    // x limited to 0 ... maxDifficulty.
    static int Clamp(int difficulty, int maxDifficulty);
};

}  // namespace Corvane
