#pragma once
// One match of an AI-against-AI batch, played headless in the runtime that is running: the match world
// (configuration, the catalogues the match needs, the AI tuning, the match scene) is built in it, the
// simulation manager plays the batch's match on a seed derived from the batch seed and the match index
// alone, and its "matchEnded" parameters come back as one CSV row. Every value of the row comes from game
// time and the seed (the match's random id is replaced by one derived from the same two numbers), so a
// match gives the same row in any process, alone or among others, as long as each match has a fresh
// runtime.
//
// The caller makes the runtime (with a scratch data folder) and registers the component types.
#include <cstdint>
#include <string>
#include <vector>

#include "ai/AISimulationData.h"
#include "ai/SimulationCsv.h"
#include "foundation/AnalyticsParams.h"

namespace Corvane {

struct SimulatedMatch {
    int index = 0;
    int seed = 0;
    std::string stage;
    int board = 0;
    bool completed = false;  // the match reached its end within the time allowed
    double gameSeconds = 0;  // scaled game time the match ran
    AnalyticsParams parameters;
};

class AISimulationBatch {
public:
    // Game time after which an unfinished match is abandoned (a match is a few minutes).
    static constexpr double MAX_MATCH_SECONDS = 3600.0;
    static constexpr double FRAME_TIME = 1.0 / 60.0;

    static int MatchSeed(std::int64_t batchSeed, int index);
    // A GUID-shaped id made from the two numbers.
    static std::string MatchId(std::int64_t batchSeed, int index);

    // The managers a match reads (configuration, sounds, effects, items, stages, boosters, AI tuning, the
    // simulation manager), started under one node, and the match scene; false when the scene is missing.
    static bool BuildMatchWorld();
    // Builds the match world in the current runtime and plays match `index` of a batch with these settings
    // (one match; data.matches is not read).
    static SimulatedMatch PlayMatch(const AISimulationData& data, std::int64_t batchSeed, int index);

    // The row's column names and values: "match", "seed", "stage", "board", then the parameters in order.
    static SimulationCsv::Record Header(const SimulatedMatch& match);
    static SimulationCsv::Record Row(const SimulatedMatch& match);
};

}  // namespace Corvane
