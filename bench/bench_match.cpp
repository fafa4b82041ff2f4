// Generating and settling a 120-item pile on the shipped board template, catalogue and configuration (the
// count set to 120 through "game.board.minItems" / "maxItems"; the shipped most is 75): the board loads a
// studio template, its items drop from the bottom of the generation box, and frames of 1/60 s run until
// every body has come to rest (asleep, or slower than 0.05 units and 0.1 radians a second). Two ways:
//   BM_PileSettle_Game     whole frames of the headless runtime (items, board bounds check, physics);
//   BM_PileSettle_Physics  the same pile stepped by the physics system alone, as many fixed steps.
// The program prints the frames to settle and the ratio of the game's time to the raw physics steps.
//
// Sections: the match world · benchmarks · report
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/MatchComponents.h"
#include "match/content/ItemManager.h"
#include "match/content/StageManager.h"
#include "profile/Profile.h"
#include "tests/support/TestRuntime.h"

namespace {

constexpr int ITEMS = 120;
constexpr int MAX_FRAMES = 60 * 20;
const Engine::Rect GAME_AREA(0, 360, 1080, 1260);

int g_settleFrames = 0;
int g_settleSteps = 0;

// ---- the match world

struct MatchWorld {
    TestSupport::TestRuntime runtime;
    Corvane::Board* board = nullptr;
    std::vector<std::string> pool;

    MatchWorld() {
        Corvane::RegisterMatchComponents();
        Corvane::Config::instance().Load();
        Corvane::Config::instance().Set("game.board.minItems", ITEMS);
        Corvane::Config::instance().Set("game.board.maxItems", ITEMS);
        Corvane::Config::instance().Set("game.board.dynamicComplexity.enabled", false);
        Corvane::ProfilePlayer& player = Corvane::Profile::instance().player();
        player.SetLevel(10);
        player.stats().stageLevelsPlayed = 10;
        const auto scene = nlohmann::ordered_json::parse(*Engine::Resources::LoadText("Scenes/Main"));
        for (auto& [name, index] : scene["settings"]["layers"].items())
            Engine::LayerMask::SetName(index.get<int>(), name);
        Engine::PhysicsSystem::Current()->ApplySceneSettings(scene["settings"]);
        Engine::Node::Create("ItemManager")->AddComponent<Corvane::ItemManager>()->Init();
        auto* stages = Engine::Node::Create("StageManager")->AddComponent<Corvane::StageManager>();
        stages->Init();
        pool = *stages->properties()[0].levels[0].items;
        Engine::Node* eye = Engine::Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 19, -9});
        eye->transform().SetEulerAngles({62, 0, 0});
        eye->AddComponent<Engine::Camera>()->SetFieldOfView(40);
        board = Engine::Resources::Instantiate("Prefabs/Game/Board")->GetComponent<Corvane::Board>();
        board->Init();
        board->SetGameArea(GAME_AREA);
    }
    // Every body asleep, or too slow to see move. (A dense pile is one island to the physics, and a single
    // body creeping among its neighbours keeps the whole island from falling asleep.)
    bool Asleep() const {
        for (const auto& ref : board->items()) {
            const Engine::RigidBody* body = ref ? ref->rigidbody() : nullptr;
            if (!body || body->IsSleeping()) continue;
            if (body->velocity().magnitude() >= 0.05f || body->angularVelocity().magnitude() >= 0.1f) return false;
        }
        return true;
    }
    int AsleepCount() const {
        int n = 0;
        for (const auto& ref : board->items()) n += ref && ref->rigidbody() && ref->rigidbody()->IsSleeping();
        return n;
    }
    void Load() {
        board->Load(pool, GAME_AREA);
        runtime.Step();  // the old pile goes at the end of this frame
    }
};

// ---- benchmarks

void BM_PileSettle_Game(benchmark::State& state) {
    MatchWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Load();
        state.ResumeTiming();
        int frames = 0;
        while (!world.Asleep() && frames < MAX_FRAMES) {
            world.runtime.Step();
            ++frames;
        }
        g_settleFrames = frames;
    }
    state.counters["frames"] = g_settleFrames;
    state.counters["items"] = world.board->count();
    state.counters["asleep"] = world.AsleepCount();
}

void BM_PileSettle_Physics(benchmark::State& state) {
    MatchWorld world;
    Engine::PhysicsSystem& physics = *Engine::PhysicsSystem::Current();
    for (auto _ : state) {
        state.PauseTiming();
        world.Load();
        state.ResumeTiming();
        int steps = 0;
        while (!world.Asleep() && steps < MAX_FRAMES) {
            physics.FixedStep();
            ++steps;
        }
        g_settleSteps = steps;
    }
    state.counters["steps"] = g_settleSteps;
    state.counters["items"] = world.board->count();
}

BENCHMARK(BM_PileSettle_Game)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PileSettle_Physics)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- report

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (name.find("_Game") != std::string::npos) game = run.GetAdjustedCPUTime();
            if (name.find("_Physics") != std::string::npos) physics = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("pile of %d items: %d frames of 1/60 s to settle (%.2f s of game time), %d raw physics steps\n",
                    ITEMS, g_settleFrames, g_settleFrames / 60.0, g_settleSteps);
        if (game > 0 && physics > 0)
            std::printf("CPU time to settle: game %.1f ms, raw physics %.1f ms, ratio %.2f\n", game, physics,
                        game / physics);
    }

private:
    double game = 0;
    double physics = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
