/*
 * Converts the emote records between JSON and structs, one constructor and one Serialize per
 * record. A trigger record holds two response lists, which pass through ReadResponses and
 * WriteResponses element by element and keep their order. Each key is spelled once for reading and
 * once for writing, so a renamed key must change in both places or a round trip loses the value.
 */
#include "ai/AIEmoteData.h"

#include "foundation/JSONUtils.h"

namespace Corvane {

namespace {

std::vector<AIEmoteResponse> ReadResponses(JsonView array) {
    std::vector<AIEmoteResponse> responses;
    for (JsonView element : array.Elements()) responses.emplace_back(element);
    return responses;
}

// Starts from an explicit array so that an empty list is written as [] and not as null.
Json WriteResponses(const std::vector<AIEmoteResponse>& responses) {
    Json array = Json::array();
    for (const AIEmoteResponse& response : responses) array.push_back(response.Serialize());
    return array;
}

}  // namespace

AIEmotePersonality::AIEmotePersonality(JsonView json)
    : id(json["id"].Text()),
      verbosity(json["verbosity"].AsFloat()),
      relevance(json["relevance"].AsFloat()),
      positivity(json["positivity"].AsFloat()),
      sendWhilePlaying(json["sendWhilePlaying"].AsFloat()) {}

Json AIEmotePersonality::Serialize() const {
    Json json = Json::object();
    json["id"] = id;
    json["verbosity"] = verbosity;
    json["relevance"] = relevance;
    json["positivity"] = positivity;
    json["sendWhilePlaying"] = sendWhilePlaying;
    return json;
}

AIEmoteResponse::AIEmoteResponse(JsonView json) : emote(json["emote"].Text()), weight(json["weight"].AsFloat()) {}

Json AIEmoteResponse::Serialize() const {
    Json json = Json::object();
    json["emote"] = emote;
    json["weight"] = weight;
    return json;
}

// Since an unknown trigger name decodes to LEVEL_STARTED, such a record competes with the real
// LEVEL_STARTED entry in the catalogue, where the first one read stays.
AIEmoteTriggerProperties::AIEmoteTriggerProperties(JsonView json)
    : trigger(JSONUtils::DecodeEnum(json["trigger"], AIEmoteTrigger::LEVEL_STARTED)),
      chance(json["chance"].AsFloat()),
      minDelay(json["minDelay"].AsFloat()),
      maxDelay(json["maxDelay"].AsFloat()),
      positive(ReadResponses(json["positive"])),
      negative(ReadResponses(json["negative"])) {}

Json AIEmoteTriggerProperties::Serialize() const {
    Json json = Json::object();
    json["trigger"] = JSONUtils::EncodeEnum(trigger);
    json["chance"] = chance;
    json["minDelay"] = minDelay;
    json["maxDelay"] = maxDelay;
    json["positive"] = WriteResponses(positive);
    json["negative"] = WriteResponses(negative);
    return json;
}

}  // namespace Corvane
