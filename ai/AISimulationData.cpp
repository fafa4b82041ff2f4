/*
 * Converts the batch settings to and from JSON under the same keys. Values pass through as they
 * are; the simulation manager brings difficulty, board index and starting seat into range when it
 * uses them.
 */
#include "ai/AISimulationData.h"

namespace Corvane {

// Every field is set from the document, so the defaults in the class do not apply here.
AISimulationData::AISimulationData(JsonView json)
    : players{PlayerPreset(json["players"][0]), PlayerPreset(json["players"][1])},
      stage(json["stage"].Text()),
      speed(json["speed"].AsFloat()),
      randomLevel(json["randomLevel"].AsBool()),
      randomStage(json["randomStage"].AsBool()),
      randomStartingPlayer(json["randomStartingPlayer"].AsBool()),
      level(json["level"].AsInt()),
      matches(json["matches"].AsInt()),
      startingPlayer(json["startingPlayer"].AsInt()),
      rounds(json["rounds"].AsInt()) {}

// A new field must be added here and in the constructor to survive a round trip.
Json AISimulationData::Serialize() const {
    Json json = Json::object();
    json["players"] = Json::array({players[0].Serialize(), players[1].Serialize()});
    json["stage"] = stage;
    json["speed"] = speed;
    json["randomLevel"] = randomLevel;
    json["randomStage"] = randomStage;
    json["randomStartingPlayer"] = randomStartingPlayer;
    json["level"] = level;
    json["matches"] = matches;
    json["startingPlayer"] = startingPlayer;
    json["rounds"] = rounds;
    return json;
}

}  // namespace Corvane
