// The speed of AI-against-AI matches against their floor, the physics of the pile.
//
// BM_RawPilePhysics steps only the physics world of a simulated match's pile (the same board and seed,
// nothing else running), throwing every item up every five seconds (the between-turn shuffle throws the
// pile once a turn); BM_SimulatedMatch plays whole matches of the batch (the engine, the listeners, both AIs
// and the rules on top of the same physics, and each match's fresh runtime). Both report simulated seconds
// per wall second; the match should keep at least 0.8 of the raw figure. One core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ai/AISimulationBatch.h"
#include "ai/AISimulationManager.h"
#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "match/Board.h"
#include "match/Level.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::int64_t BATCH_SEED = 7;
constexpr int MATCHES = 4;  // per iteration, as a batch plays them

Corvane::AISimulationData Settings() {
    Corvane::AISimulationData data;
    data.randomLevel = true;
    data.players = {Corvane::PlayerPreset(Corvane::BoosterType::NONE, 7),
                    Corvane::PlayerPreset(Corvane::BoosterType::NONE, 9)};
    return data;
}

// A fresh runtime on the bench's data folder with the game's components registered; each match has its own.
std::unique_ptr<Engine::Runtime> GameRuntime(const TestSupport::TempFolder& folder) {
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    auto runtime = std::make_unique<Engine::Runtime>(options);
    Corvane::RegisterGameComponents();
    return runtime;
}

void BM_SimulatedMatch(benchmark::State& state) {
    TestSupport::TempFolder folder;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int index = 0;
    for (auto _ : state) {
        for (int i = 0; i < MATCHES; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const auto runtime = GameRuntime(folder);
            const Corvane::SimulatedMatch match =
                Corvane::AISimulationBatch::PlayMatch(Settings(), BATCH_SEED, index++);
            runtime->Shutdown();
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            gameSeconds += match.gameSeconds;
            if (!match.completed) state.SkipWithError("a match did not finish");
        }
    }
    state.counters["sim_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["matches_per_s"] = index / wallSeconds;
}

void BM_RawPilePhysics(benchmark::State& state) {
    TestSupport::TempFolder folder;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int index = 0;
    for (auto _ : state) {
        for (int i = 0; i < MATCHES; ++i) {
            const auto runtime = GameRuntime(folder);
            Corvane::AISimulationBatch::BuildMatchWorld();
            Corvane::AISimulationManager& manager = *Corvane::AISimulationManager::instance.get();
            manager.data = Settings();
            Engine::Random::InitState(Corvane::AISimulationBatch::MatchSeed(BATCH_SEED, index++));
            Corvane::Level* level = Engine::SceneManager::FindComponentOfType<Corvane::Level>(true);
            level->LoadSimualtion(manager.gameArea, manager.GenerateLevel(), manager.setup());
            Corvane::Board& board = *level->board();
            Engine::PhysicsSystem& physics = *Engine::PhysicsSystem::Current();
            constexpr float STEP = 0.02f;
            constexpr int STEPS = 50 * 60;  // a minute of match time
            const auto start = std::chrono::steady_clock::now();
            for (int step = 0; step < STEPS; ++step) {
                if (step % 250 == 0) {
                    for (const auto& item : board.items()) {
                        if (item && item->rigidbody()) {
                            item->rigidbody()->SetVelocity(Engine::Random::insideUnitSphere() * 4.0f +
                                                           Engine::Vector3(0, 3, 0));
                        }
                    }
                }
                physics.Step(STEP);
            }
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            gameSeconds += STEPS * STEP;
            runtime->Shutdown();
        }
    }
    state.counters["sim_s_per_wall_s"] = gameSeconds / wallSeconds;
}

}  // namespace

BENCHMARK(BM_RawPilePhysics)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
