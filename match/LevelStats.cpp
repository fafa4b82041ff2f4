/*
 * Turns the record of a match into JSON and back. Writing works from the inside out: collected
 * items go into their seat, and the seats go into the match. Reading clears the target first and
 * then takes the fields by the same names, so a field name has to change in both directions
 * together. Enumerations are stored as text keys, not numbers.
 */
#include "match/LevelStats.h"

#include "engine/platform/Log.h"
#include "foundation/DataError.h"
#include "foundation/JSONUtils.h"

namespace Corvane {

namespace {

Json IntArray(const std::vector<int>& values) {
    Json array = Json::array();
    for (int value : values) array.push_back(value);
    return array;
}

std::vector<int> ReadIntArray(JsonView json) {
    std::vector<int> values;
    // A value that is not an array, whatever else it holds, reads as an empty list.
    if (!json.IsArray()) return values;
    for (JsonView element : json.Elements()) values.push_back(element.AsInt());
    return values;
}

}  // namespace

Json CollectedItemStats::Serialize() const {
    return Json{{"id", id}, {"time", time}, {"round", round}};
}

void CollectedItemStats::Deserialize(JsonView json) {
    id = json["id"].Text();
    time = json["time"].AsFloat();
    round = json["round"].AsInt();
}

Json PlayerStats::Serialize() const {
    Json boosterCounts = Json::object();
    // The key is the enumerator's text, which Deserialize turns back with StringToEnum, so
    // renaming a booster's key cuts off the counts saved under the old one.
    for (const auto& [type, count] : boosters) boosterCounts[JSONUtils::EnumToKey(type)] = count;
    Json emoteCounts = Json::object();
    for (const auto& [id, count] : emotes) emoteCounts[id] = count;
    Json collected = Json::array();
    for (const CollectedItemStats& item : collectedItemsStats) collected.push_back(item.Serialize());
    return Json{{"duration", duration},
                {"score", score},
                {"turnScores", IntArray(turnScores)},
                {"difficulty", IntArray(difficulty)},
                {"quit", quit},
                {"disconnected", disconnected},
                {"itemsCollected", itemsCollected},
                {"bonusItemsCollected", bonusItemsCollected},
                {"matches", matches},
                {"turnCombos", IntArray(turnCombos)},
                {"averageCombo", averageCombo},
                {"highestCombo", highestCombo},
                {"boardsCleared", boardsCleared},
                {"collectorFull", collectorFull},
                {"winStreakStart", winStreakStart},
                {"winStreakEnd", winStreakEnd},
                {"boosters", boosterCounts},
                {"emotes", emoteCounts},
                {"collectedItemsStats", collected}};
}

void PlayerStats::Deserialize(JsonView json) {
    // The maps and the item list below are added to, not replaced. Without this reset, reading 3
    // collected items into a record that already has 3 would leave 6. It also returns
    // disconnectionTime, which is not in the JSON, to 0.
    Reset();
    duration = json["duration"].AsFloat();
    score = json["score"].AsInt();
    turnScores = ReadIntArray(json["turnScores"]);
    difficulty = ReadIntArray(json["difficulty"]);
    quit = json["quit"].AsBool();
    disconnected = json["disconnected"].AsBool();
    itemsCollected = json["itemsCollected"].AsInt();
    bonusItemsCollected = json["bonusItemsCollected"].AsInt();
    matches = json["matches"].AsInt();
    turnCombos = ReadIntArray(json["turnCombos"]);
    averageCombo = json["averageCombo"].AsFloat();
    highestCombo = json["highestCombo"].AsInt();
    boardsCleared = json["boardsCleared"].AsInt();
    collectorFull = json["collectorFull"].AsInt();
    winStreakStart = json["winStreakStart"].AsInt();
    winStreakEnd = json["winStreakEnd"].AsInt();
    for (auto [key, count] : json["boosters"].Members()) {
        // The try covers one entry at a time, so an unknown booster key loses its own count while
        // the other boosters, the emotes and the items are still read.
        try {
            boosters[JSONUtils::StringToEnum<BoosterType>(key)] = count.AsInt();
        } catch (const DataError&) {
            Engine::Log::Warning("match statistics: no booster '" + std::string(key) + "'; its count is skipped");
        }
    }
    for (auto [id, count] : json["emotes"].Members()) emotes[std::string(id)] = count.AsInt();
    for (JsonView item : json["collectedItemsStats"].Elements()) collectedItemsStats.emplace_back(item);
}

// Assigning a fresh object takes every value from the initializers in the class, so a new field is
// reset without a change here. LevelStats cannot do the same: its constructor calls Reset, and
// building a fresh object inside Reset would recurse without end. A field added there needs its
// own line in LevelStats::Reset.
void PlayerStats::Reset() {
    *this = PlayerStats();
}

void LevelStats::Reset() {
    matchID.clear();
    // The one field among these besides the text and the seats that has no initializer in the
    // class, so its starting value is set here.
    startTime = Engine::DateTime::MinValue;
    boardSize = 0;
    totalDuration = 0.0f;
    totalFrames = 0;
    result = LevelResult::NONE;
    starsAwarded = 0;
    trophiesDelta = 0;
    for (PlayerStats& seat : players) seat.Reset();
    hintsShown = 0;
}

Json LevelStats::Serialize() const {
    Json seats = Json::array();
    for (const PlayerStats& seat : players) seats.push_back(seat.Serialize());
    return Json{{"matchID", matchID},
                {"startTime", JSONUtils::EncodeDate(startTime)},
                {"boardSize", boardSize},
                {"totalDuration", totalDuration},
                {"totalFrames", totalFrames},
                {"result", JSONUtils::EnumToKey(result)},
                {"starsAwarded", starsAwarded},
                {"trophiesDelta", trophiesDelta},
                {"players", seats},
                {"hintsShown", hintsShown}};
}

void LevelStats::Deserialize(JsonView json) {
    Reset();
    matchID = json["matchID"].Text();
    startTime = JSONUtils::DecodeDate(json["startTime"]);
    boardSize = json["boardSize"].AsInt();
    totalDuration = json["totalDuration"].AsFloat();
    totalFrames = json["totalFrames"].AsInt();
    result = JSONUtils::DecodeEnum(json["result"], LevelResult::NONE);
    starsAwarded = json["starsAwarded"].AsInt();
    trophiesDelta = json["trophiesDelta"].AsInt();
    // Seats are matched by position, in the order Serialize wrote them. The array has a fixed size
    // of two, so further entries in the JSON are not read.
    for (std::size_t seat = 0; seat < players.size(); ++seat) players[seat].Deserialize(json["players"][seat]);
    hintsShown = json["hintsShown"].AsInt();
}

}  // namespace Corvane
