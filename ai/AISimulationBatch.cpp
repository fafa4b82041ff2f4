/*
 * Plays one seeded match between two computer players and turns its result into a CSV row.
 * PlayMatch builds the world, hands the settings to the simulation manager, seeds the random
 * generator, starts a batch of one and steps the runtime until the manager is no longer active.
 * The seed and the id are hashes of the batch seed and the match index. Header and Row then read
 * the same SimulatedMatch, so their columns line up.
 */
#include "ai/AISimulationBatch.h"

#include <cstdio>

#include "ai/AIParametersManager.h"
#include "ai/AISimulationManager.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/content/BoosterManager.h"
#include "match/content/ItemManager.h"
#include "match/content/StageManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane {

namespace {

// Every step here (an addition, a shift with xor, a multiplication by an odd number) can be undone
// in 64 bits, so two different inputs never give the same result.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The batch seed is hashed before the index is added; with a plain sum, batch 1 match 2 and batch
// 2 match 1 would both start from 3. The salt gives the seed and the two halves of the id separate
// values for the same match.
std::uint64_t Mix(std::int64_t batchSeed, int index, std::uint64_t salt) {
    return SplitMix(SplitMix(static_cast<std::uint64_t>(batchSeed) ^ salt) + static_cast<std::uint64_t>(index));
}

}  // namespace

// A configuration that does not load is only logged; the scene alone decides the result.
bool AISimulationBatch::BuildMatchWorld() {
    if (!Config::instance().Load()) Engine::Log::Warning("AI simulation: the configuration did not load");
    Engine::Node* managers = Engine::Node::Create("Managers");
    managers->AddComponent<SoundEffectManager>()->Init();
    managers->AddComponent<VisualEffectManager>()->Init();
    managers->AddComponent<ItemManager>()->Init();
    managers->AddComponent<StageManager>()->Init();
    managers->AddComponent<BoosterManager>()->Init();
    managers->AddComponent<AIParametersManager>()->Init();
    managers->AddComponent<AISimulationManager>()->Init();
    return Engine::SceneManager::LoadScene("Match", Engine::LoadSceneMode::ADDITIVE);
}

int AISimulationBatch::MatchSeed(std::int64_t batchSeed, int index) {
    // The mask drops the sign bit and keeps the seed from 0 to 2147483647.
    return static_cast<int>(Mix(batchSeed, index, 0x5EEDull) & 0x7FFFFFFF);
}

std::string AISimulationBatch::MatchId(std::int64_t batchSeed, int index) {
    const std::uint64_t a = Mix(batchSeed, index, 0x1D1Dull);
    const std::uint64_t b = Mix(batchSeed, index, 0x2E2Eull);
    // 32 hex digits, 4 dashes and the closing zero take 37 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return text;
}

SimulatedMatch AISimulationBatch::PlayMatch(const AISimulationData& data, std::int64_t batchSeed, int index) {
    SimulatedMatch match;
    match.index = index;
    match.seed = MatchSeed(batchSeed, index);
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime || !BuildMatchWorld()) {
        Engine::Log::Error("AI simulation: the match world could not be built");
        return match;
    }
    AISimulationManager* manager = AISimulationManager::instance.get();
    // Building the world ran the manager's Init, which resets the settings, so they can only go in
    // now.
    manager->data = data;
    manager->data.matches = 1;
    // Seeded after the world is built, so draws made while building cannot shift the match, and
    // before the start, which may draw the stage and the board.
    Engine::Random::InitState(match.seed);
    if (!manager->StartSimulation()) return match;
    match.stage = manager->stageStarted();
    match.board = manager->levelStarted();
    const double start = Engine::Time::timeAsDouble();
    while (manager->active() && Engine::Time::timeAsDouble() - start < MAX_MATCH_SECONDS) runtime->Step(FRAME_TIME);
    match.gameSeconds = Engine::Time::timeAsDouble() - start;
    // Still active means the time limit ended the loop. EndSimulation puts the profile back; the
    // row keeps its stage, board and time but has no parameters.
    if (manager->active()) {
        Engine::Log::Error("AI simulation: match " + std::to_string(index) + " did not end; it is abandoned");
        manager->EndSimulation();
        return match;
    }
    if (!manager->matchEndedEvents().empty()) {
        match.parameters = manager->matchEndedEvents().front();
        match.parameters.Remove("stage");  // these two lead the row as "stage" and "board"
        match.parameters.Remove("level");
        // Replaced only where the match reported an id, so no column is added.
        if (match.parameters.Contains("matchID")) match.parameters.Set("matchID", MatchId(batchSeed, index));
        match.completed = true;
    }
    return match;
}

// A match that did not complete has no parameters and yields just the four leading columns.
SimulationCsv::Record AISimulationBatch::Header(const SimulatedMatch& match) {
    SimulationCsv::Record header{"match", "seed", "stage", "board"};
    for (const auto& [key, value] : match.parameters) header.push_back(key);
    return header;
}

SimulationCsv::Record AISimulationBatch::Row(const SimulatedMatch& match) {
    SimulationCsv::Record row{std::to_string(match.index), std::to_string(match.seed), match.stage,
                              std::to_string(match.board)};
    for (const auto& [key, value] : match.parameters) row.push_back(SimulationCsv::ValueText(value));
    return row;
}

}  // namespace Corvane
