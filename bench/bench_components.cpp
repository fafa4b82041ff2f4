// The engine's own cost per component update: 10,000 nodes with one updating component each, one
// frame's Update pass, side by side with plain loops making the same virtual call. The baselines are
// real indirect calls through pointers the compiler cannot see through (two overriders exist, so it can
// neither devirtualise nor inline them). Like the engine's pass they call one type; "packed" objects sit
// next to each other in memory, "interleaved" ones are allocated between other objects, as components
// are between their nodes. "Mixed" alternates the two types, for the cost of an unpredictable target.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int COUNT = 10000;

struct Counter {
    virtual ~Counter() = default;
    virtual void Tick() = 0;
    long ticks = 0;
};
struct CounterA final : Counter {
    void Tick() override { ++ticks; }
};
struct CounterB final : Counter {
    void Tick() override { ticks += 2; }
};

// The objects of a baseline, hidden from the optimiser.
std::vector<Counter*> Hide(std::vector<Counter*> items) {
    benchmark::DoNotOptimize(items.data());
    benchmark::ClobberMemory();
    return items;
}

class Ticker : public Engine::Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void RunBaseline(benchmark::State& state, const std::vector<Counter*>& items) {
    for (auto _ : state) {
        Counter* const* data = items.data();
        benchmark::DoNotOptimize(data);
        for (std::size_t i = 0; i < items.size(); ++i) data[i]->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}

// COUNT objects of CounterA, or of both types alternating, with `gap` bytes allocated before each.
std::vector<Counter*> MakeCounters(std::vector<std::unique_ptr<Counter>>& owned,
                                   std::vector<std::unique_ptr<char[]>>& between, bool mixed, std::size_t gap) {
    std::vector<Counter*> items;
    for (int i = 0; i < COUNT; ++i) {
        if (gap) between.push_back(std::make_unique<char[]>(gap));
        if (mixed && i % 2)
            owned.push_back(std::make_unique<CounterB>());
        else
            owned.push_back(std::make_unique<CounterA>());
        items.push_back(owned.back().get());
    }
    return Hide(std::move(items));
}

void PlainVirtualPacked(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> owned;
    std::vector<std::unique_ptr<char[]>> between;
    RunBaseline(state, MakeCounters(owned, between, false, 0));
}

void PlainVirtualInterleaved(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> owned;
    std::vector<std::unique_ptr<char[]>> between;  // about a node's worth of memory between two objects
    RunBaseline(state, MakeCounters(owned, between, false, 320));
}

void PlainVirtualMixed(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> owned;
    std::vector<std::unique_ptr<char[]>> between;
    RunBaseline(state, MakeCounters(owned, between, true, 320));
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

BENCHMARK(PlainVirtualPacked);
BENCHMARK(PlainVirtualInterleaved);
BENCHMARK(PlainVirtualMixed);
BENCHMARK(EngineUpdatePass);
BENCHMARK(EngineWholeFrame);
BENCHMARK_MAIN();
