#pragma once
// The record of one match: its identity and timing, the result, and per seat what the player did. The
// level resets it at every load and fills it as the match runs; the post-match screen, progression and
// the AI read it afterwards.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "foundation/types/BoosterType.h"
#include "foundation/types/LevelResult.h"

namespace Corvane {

// One item the bar took during a seat's turn.
struct CollectedItemStats {
    CollectedItemStats() = default;
    CollectedItemStats(std::string id, float time, int round) : id(std::move(id)), time(time), round(round) {}
    explicit CollectedItemStats(JsonView json) { Deserialize(json); }

    // {"id", "time", "round"}.
    Json Serialize() const;
    void Deserialize(JsonView json);

    std::string id;
    float time = 0.0f;  // seconds since the start of the turn
    int round = 0;
};

class PlayerStats {
public:
    PlayerStats() = default;
    // Every number 0, every flag false, new empty lists and maps.
    void Reset();
    // An object keyed by the field names (the booster counts by booster key); the running disconnection
    // time is not kept. Nothing in the game reads it back.
    Json Serialize() const;
    void Deserialize(JsonView json);

    float duration = 0.0f;
    int score = 0;
    std::vector<int> turnScores;
    std::vector<int> difficulty;
    bool quit = false;
    bool disconnected = false;
    int itemsCollected = 0;
    int bonusItemsCollected = 0;
    int matches = 0;
    std::vector<int> turnCombos;
    float averageCombo = 0.0f;
    int highestCombo = 0;
    int boardsCleared = 0;
    int collectorFull = 0;
    int winStreakStart = 0;
    int winStreakEnd = 0;
    float disconnectionTime = 0.0f;
    std::map<BoosterType, int> boosters;
    std::map<std::string, int> emotes;
    std::vector<CollectedItemStats> collectedItemsStats;
};

class LevelStats {
public:
    LevelStats() { Reset(); }
    void Reset();
    // An object keyed by the field names: the result as its key, the start time as a date, the seats as
    // an array.
    Json Serialize() const;
    void Deserialize(JsonView json);

    std::string matchID;
    Engine::DateTime startTime;
    int boardSize = 0;
    float totalDuration = 0.0f;
    int totalFrames = 0;
    LevelResult result = LevelResult::NONE;
    int starsAwarded = 0;
    int trophiesDelta = 0;
    std::array<PlayerStats, 2> players;
    int hintsShown = 0;
};

}  // namespace Corvane
