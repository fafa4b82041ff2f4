// The engine's own cost per component update: 10,000 nodes with one updating component each, one
// frame's Update pass, side by side with a plain loop calling the same virtual function.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"
#include "engine/host/Runtime.h"

namespace {

constexpr int COUNT = 10000;

struct Counter {
    virtual ~Counter() = default;
    virtual void Tick() { ++ticks; }
    long ticks = 0;
};

class Ticker : public Engine::Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> items;
    for (int i = 0; i < COUNT; ++i) items.push_back(std::make_unique<Counter>());
    for (auto _ : state) {
        for (auto& item : items) item->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}

void EngineUpdatePass(benchmark::State& state) {
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    Engine::Runtime runtime(options);
    for (int i = 0; i < COUNT; ++i) Engine::Node::Create("Node")->AddComponent<Ticker>();
    runtime.Step();  // Start runs
    Engine::World& world = runtime.world();
    for (auto _ : state) {
        world.RunUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
    runtime.Shutdown();
}

void EngineWholeFrame(benchmark::State& state) {
    TestSupport::TempFolder folder;
    Engine::RuntimeOptions options;
    options.dataFolder = folder.path();
    Engine::Runtime runtime(options);
    for (int i = 0; i < COUNT; ++i) Engine::Node::Create("Node")->AddComponent<Ticker>();
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
    runtime.Shutdown();
}

}  // namespace

BENCHMARK(PlainVirtualLoop);
BENCHMARK(EngineUpdatePass);
BENCHMARK(EngineWholeFrame);
BENCHMARK_MAIN();
