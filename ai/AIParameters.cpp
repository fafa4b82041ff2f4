/*
 * Reads and writes the tuning rows and the score-gap tables, and answers the few lookups that need
 * bounds. The constructors copy JSON values unchecked and Serialize writes the same raw values
 * back, so limits apply only in the accessors. Callers should therefore go through ChanceAt,
 * CorrectMistakeChanceFor and clampedSphereCastCount and not index or loop on the fields directly.
 */
#include "ai/AIParameters.h"

#include <algorithm>

namespace Corvane {

namespace {

// Keeps the array's order and length, because the position in the list is the free-slot count or
// the round it applies to.
std::vector<float> ReadFloats(JsonView array) {
    std::vector<float> values;
    for (JsonView element : array.Elements()) values.push_back(element.AsFloat());
    return values;
}

Json WriteFloats(const std::vector<float>& values) {
    Json array = Json::array();
    for (float value : values) array.push_back(value);
    return array;
}

// The order must survive reading, since the difficulty lookup stops at the first pair whose ratio
// is reached.
std::vector<DynamicDifficultyPair> ReadPairs(JsonView array) {
    std::vector<DynamicDifficultyPair> pairs;
    for (JsonView element : array.Elements()) pairs.emplace_back(element);
    return pairs;
}

Json WritePairs(const std::vector<DynamicDifficultyPair>& pairs) {
    Json array = Json::array();
    for (const DynamicDifficultyPair& pair : pairs) array.push_back(pair.Serialize());
    return array;
}

}  // namespace

// No relation between fields is enforced: a minimum above its maximum, or a chance outside 0 to 1,
// is stored as it came. A new field needs a line here and one in Serialize under the same key.
AIParameters::AIParameters(JsonView json)
    : initialDelay(json["initialDelay"].AsFloat()),
      minSearchingTime(json["minSearchingTime"].AsFloat()),
      maxSearchingTime(json["maxSearchingTime"].AsFloat()),
      minSelectingTime(json["minSelectingTime"].AsFloat()),
      maxSelectingTime(json["maxSelectingTime"].AsFloat()),
      selectBonusChance(json["selectBonusChance"].AsFloat()),
      sphereCastRadius(json["sphereCastRadius"].AsFloat()),
      sphereCastCount(json["sphereCastCount"].AsInt()),
      mistakeChance(json["mistakeChance"].AsFloat()),
      haltOnMistake(json["haltOnMistake"].AsFloat()),
      correctMistakeChance(ReadFloats(json["correctMistakeChance"])),
      streakChance(ReadFloats(json["streakChance"])),
      boosterChance(json["boosterChance"].AsFloat()),
      lightningStormComboThreshold(json["lightningStormComboThreshold"].AsInt()),
      lightningStormItemThreshold(json["lightningStormItemThreshold"].AsInt()),
      magicWandItemThreshold(json["magicWandItemThreshold"].AsInt()),
      laserBeamsComboThreshold(json["laserBeamsComboThreshold"].AsInt()),
      laserBeamsItemThreshold(json["laserBeamsItemThreshold"].AsInt()),
      magicTimeItemThreshold(json["magicTimeItemThreshold"].AsInt()),
      fanItemThreshold(json["fanItemThreshold"].AsInt()) {}

Json AIParameters::Serialize() const {
    Json json = Json::object();
    json["initialDelay"] = initialDelay;
    json["minSearchingTime"] = minSearchingTime;
    json["maxSearchingTime"] = maxSearchingTime;
    json["minSelectingTime"] = minSelectingTime;
    json["maxSelectingTime"] = maxSelectingTime;
    json["selectBonusChance"] = selectBonusChance;
    json["sphereCastRadius"] = sphereCastRadius;
    // The unclamped count is written, so saving a row does not change its tuning.
    json["sphereCastCount"] = sphereCastCount;
    json["mistakeChance"] = mistakeChance;
    json["haltOnMistake"] = haltOnMistake;
    json["correctMistakeChance"] = WriteFloats(correctMistakeChance);
    json["streakChance"] = WriteFloats(streakChance);
    json["boosterChance"] = boosterChance;
    json["lightningStormComboThreshold"] = lightningStormComboThreshold;
    json["lightningStormItemThreshold"] = lightningStormItemThreshold;
    json["magicWandItemThreshold"] = magicWandItemThreshold;
    json["laserBeamsComboThreshold"] = laserBeamsComboThreshold;
    json["laserBeamsItemThreshold"] = laserBeamsItemThreshold;
    json["magicTimeItemThreshold"] = magicTimeItemThreshold;
    json["fanItemThreshold"] = fanItemThreshold;
    return json;
}

// The range test comes before the cast, as a negative index turned into size_t would become a huge
// one. A list of three answers indexes 0 to 2 and gives 0 for index 3.
float AIParameters::ChanceAt(const std::vector<float>& chances, int index) {
    if (index < 0 || index >= static_cast<int>(chances.size())) return 0.0f;
    return chances[static_cast<std::size_t>(index)];
}

// Unlike the streak chance, which falls to 0 past its list, this one holds its last value: with
// {0.2, 0.5, 0.9}, five free slots clamp to index 2 and give 0.9. A negative count uses the first
// value.
float AIParameters::CorrectMistakeChanceFor(int freeSlots) const {
    // Must come first: for an empty list the last index would be -1, and std::clamp needs an upper
    // bound no lower than 0.
    if (correctMistakeChance.empty()) return 0.0f;
    const int last = static_cast<int>(correctMistakeChance.size()) - 1;
    return ChanceAt(correctMistakeChance, std::clamp(freeSlots, 0, last));
}

int AIParameters::clampedSphereCastCount() const {
    // A count of 5000 becomes 16 and -1 becomes 0, so a loop over the result is always bounded.
    return std::clamp(sphereCastCount, 0, MAX_SPHERE_CAST_COUNT);
}

DynamicDifficultyPair::DynamicDifficultyPair(JsonView json)
    : ratio(json["ratio"].AsFloat()), delta(json["delta"].AsInt()) {}

Json DynamicDifficultyPair::Serialize() const {
    Json json = Json::object();
    json["ratio"] = ratio;
    json["delta"] = delta;
    return json;
}

// A missing table reads as two empty lists, which makes every lookup in it return a delta of 0.
AIDynamicDifficulty::AIDynamicDifficulty(JsonView json)
    : aiHigher(ReadPairs(json["aiHigher"])), humanHigher(ReadPairs(json["humanHigher"])) {}

Json AIDynamicDifficulty::Serialize() const {
    Json json = Json::object();
    json["humanHigher"] = WritePairs(humanHigher);
    json["aiHigher"] = WritePairs(aiHigher);
    return json;
}

}  // namespace Corvane
