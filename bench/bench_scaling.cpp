// How engine costs grow with the scene, so that growth shows as a curve and not as one point:
//   - a whole frame for 100, 1,000 and 10,000 plain (non-UI) nodes, without UI and beside a HUD-sized
//     canvas (the UI share of the frame must stay flat as the plain nodes grow);
//   - the UI pass alone (UiSystem::UpdateCanvases) beside the same plain nodes, and a HUD frame with one
//     change (only what the change reaches is laid out again);
//   - a steady splash frame of the real game, booted from a clean data folder (its only allocations are
//     the offline clock's retries of the time service, two frames in 600);
//   - creating and destroying n siblings, destroying n updating components, and unloading a scene of n
//     roots (each must grow linearly: time per item flat);
//   - subscribing and unsubscribing n listeners of one event, and raising an event of 100 listeners.
// A counting allocator counts the heap allocations of each measured frame ("allocs" per iteration); a
// steady frame must make none. BENCH_TRACE_ALLOCATIONS=1 prints the call stack of each one.
#include <execinfo.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TempFolder.h"

// ---- the counting allocator
// The replacements stay out of line: inlined into a caller, GCC 12 takes free() after a new expression
// for a mismatched pair (-Wmismatched-new-delete), and the same for malloc() behind a delete.

namespace {
std::atomic<long> g_allocations{0};
// With BENCH_TRACE_ALLOCATIONS set, each allocation of a measured frame prints its call stack.
std::atomic<bool> g_tracing{false};
thread_local bool t_inTrace = false;

void Counted() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace) return;
    t_inTrace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "allocation in a measured frame:\n");
    backtrace_symbols_fd(frames, depth, 2);
    t_inTrace = false;
}
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    Counted();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    Counted();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Engine;

// Allocations made by `frame()` on average over the iterations of a benchmark.
class AllocationCount {
public:
    void Begin() {
        m_start = g_allocations.load(std::memory_order_relaxed);
        g_tracing = std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
    }
    void End(benchmark::State& state) {
        g_tracing = false;
        const long made = g_allocations.load(std::memory_order_relaxed) - m_start;
        state.counters["allocs"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    }

private:
    long m_start = 0;
};

std::unique_ptr<Runtime> MakeRuntime(const TestSupport::TempFolder& folder) {
    RegisterUiComponents();
    RuntimeOptions options;
    options.dataFolder = folder.path();
    options.application.displayWidth = 1080;
    options.application.displayHeight = 1920;
    options.frameTime = 1.0 / 60.0;
    return std::make_unique<Runtime>(options);
}

// Plain nodes as a 3D scene has them: a few roots with a transform each, some nested.
void MakePlainNodes(int count) {
    Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0) group = Node::Create("Group");
        Node* node = Node::Create("Item", group);
        node->transform().SetLocalPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
    }
}

// A HUD: a canvas with a column of 20 rows, each an image and a label, and 20 loose images.
void MakeHud() {
    Node* canvasNode = Node::Create("Hud");
    RectTransform::Of(*canvasNode);
    canvasNode->AddComponent<Canvas>();
    Node* column = Node::Create("Column", canvasNode);
    RectTransform* columnRect = RectTransform::Of(*column);
    columnRect->SetAnchors({0, 0}, {1, 1});
    columnRect->SetSizeDelta({0, 0});
    column->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 20; ++i) {
        Node* row = Node::Create("Row", column);
        RectTransform::Of(*row)->SetSizeDelta({400, 60});
        row->AddComponent<Image>();
        Node* label = Node::Create("Label", row);
        RectTransform::Of(*label)->SetSizeDelta({300, 40});
        label->AddComponent<Text>()->SetText("Row " + std::to_string(i));
    }
    for (int i = 0; i < 20; ++i) {
        Node* loose = Node::Create("Badge", canvasNode);
        RectTransform* rect = RectTransform::Of(*loose);
        rect->SetSizeDelta({64, 64});
        rect->SetAnchoredPosition({static_cast<float>(i * 70), 0});
        loose->AddComponent<Image>();
    }
}

// ---- frames

void BM_Frame(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    MakePlainNodes(static_cast<int>(state.range(0)));
    if (state.range(1)) MakeHud();
    for (int i = 0; i < 5; ++i) runtime->Step();  // starts, first layouts, storage reaches its size
    AllocationCount allocations;
    allocations.Begin();
    for (auto _ : state) runtime->Step();
    allocations.End(state);
    state.counters["nodes"] = static_cast<double>(state.range(0));
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"nodes", "ui"})
    ->Unit(benchmark::kMicrosecond);

void BM_UiPass(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    MakePlainNodes(static_cast<int>(state.range(0)));
    MakeHud();
    for (int i = 0; i < 5; ++i) runtime->Step();
    UiSystem* ui = UiSystem::Current();
    AllocationCount allocations;
    allocations.Begin();
    for (auto _ : state) ui->UpdateCanvases();
    allocations.End(state);
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_UiPass)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("nodes")->Unit(benchmark::kMicrosecond);

// A HUD frame with one change: a row's label gets another text (its row keeps its size, so nothing is
// laid out), or a row is given another height (its column is laid out again, and once more to find
// nothing moved). "layouts" counts the layout roots run per frame.
void BM_UiFrameOneChange(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    MakePlainNodes(static_cast<int>(state.range(0)));
    MakeHud();
    for (int i = 0; i < 5; ++i) runtime->Step();
    std::vector<Text*> labels;
    for (Canvas* canvas : Canvas::live())
        canvas->node().ForEachInSubtree([&](Node& node) {
            if (auto* text = node.GetComponent<Text>()) labels.push_back(text);
            return true;
        });
    const bool resize = state.range(1) != 0;
    const std::string texts[2] = {"Row", "A longer row"};  // both fit the small-string buffer
    const std::uint64_t runsBefore = UiSystem::Current()->layoutRuns();
    long frame = 0;
    for (auto _ : state) {
        Text* label = labels[static_cast<std::size_t>(frame % 20)];
        if (resize)
            RectTransform::Of(*label->node().parent())->SetSizeDelta({400, frame % 2 ? 61.0f : 60.0f});
        else
            label->SetText(texts[frame % 2]);
        ++frame;
        runtime->Step();
    }
    state.counters["layouts"] = benchmark::Counter(static_cast<double>(UiSystem::Current()->layoutRuns() - runsBefore),
                                                   benchmark::Counter::kAvgIterations);
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_UiFrameOneChange)
    ->ArgsProduct({{100, 10000}, {0, 1}})
    ->ArgNames({"nodes", "resize"})
    ->Unit(benchmark::kMicrosecond);

Corvane::Loader* FindLoader() {
    for (const auto& scene : World::Current().scenes().loaded())
        for (Node* root : scene->roots())
            if (auto* loader = root->GetComponentInChildren<Corvane::Loader>(true)) return loader;
    return nullptr;
}

void BM_SplashFrame(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    RuntimeOptions options;
    options.dataFolder = folder.path();
    options.frameTime = 1.0 / 60.0;
    auto runtime = std::make_unique<Runtime>(options);
    Corvane::RegisterGameComponents();
    {
        Corvane::BootTrace trace;
        SceneManager::LoadScene("Boot");
        Ref<Corvane::Loader> loader = FindLoader();
        while (loader && Time::frameCount() < 10000) runtime->Step();
        if (loader || Corvane::BootTrace::CurrentScreen() != "splash") {
            state.SkipWithError("the boot did not reach the screen splash");
            return;
        }
    }
    for (int i = 0; i < 60; ++i) runtime->Step();  // the splash settles
    AllocationCount allocations;
    allocations.Begin();
    // Offline, the trusted clock asks the time service again every 10 s, and a request allocates: the
    // frames that allocate must be those alone (the request's and its failure's), two in 600.
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        runtime->Step();
        allocatingFrames += g_allocations.load(std::memory_order_relaxed) != before;
    }
    allocations.End(state);
    state.counters["allocFrames"] = static_cast<double>(allocatingFrames);
    state.counters["framesPerAllocFrame"] =
        allocatingFrames ? static_cast<double>(state.iterations()) / static_cast<double>(allocatingFrames) : 0.0;
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMicrosecond);

// ---- growth with n

void BM_SiblingsCreateAndDestroy(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    const int count = static_cast<int>(state.range(0));
    Node* parent = Node::Create("Parent");
    std::vector<Node*> children(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) children[static_cast<std::size_t>(i)] = Node::Create("Child", parent);
        // In creation order: the hardest order for a list that closes up at each removal.
        for (Node* child : children) DestroyImmediate(child);
    }
    state.SetItemsProcessed(state.iterations() * count);
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_SiblingsCreateAndDestroy)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond);

class Ticker final : public Component {
protected:
    void Update() override { ++ticks; }

public:
    long ticks = 0;
};

void BM_DestroyUpdatingComponents(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    const int count = static_cast<int>(state.range(0));
    std::vector<Node*> nodes(static_cast<std::size_t>(count));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            nodes[static_cast<std::size_t>(i)] = Node::Create("Ticking");
            nodes[static_cast<std::size_t>(i)]->AddComponent<Ticker>();
        }
        runtime->Step();  // they start and join the update list
        state.ResumeTiming();
        for (Node* node : nodes) DestroyImmediate(node);
    }
    state.SetItemsProcessed(state.iterations() * count);
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_DestroyUpdatingComponents)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond);

void BM_UnloadScene(benchmark::State& state) {
    Log::SetConsoleQuiet(true);
    TestSupport::TempFolder folder;
    auto runtime = MakeRuntime(folder);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = SceneManager::CreateScene("Level");
        SceneManager::SetActiveScene(scene);
        for (int i = 0; i < count; ++i) Node::Create("Root")->AddComponent<Ticker>();
        runtime->Step();
        state.ResumeTiming();
        SceneManager::UnloadScene(scene);
    }
    state.SetItemsProcessed(state.iterations() * count);
    runtime->Shutdown();
    Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_UnloadScene)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond);

// ---- events

Event<int> g_event;

void BM_EventSubscribeAndUnsubscribe(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Subscription> subscriptions(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (auto& s : subscriptions) s = g_event.Subscribe(nullptr, [](int) {});
        for (auto& s : subscriptions) s.Reset();  // the oldest first
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EventSubscribeAndUnsubscribe)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);

void BM_EventRaise(benchmark::State& state) {
    long sum = 0;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 100; ++i) subscriptions.push_back(g_event.Subscribe(nullptr, [&sum](int v) { sum += v; }));
    AllocationCount allocations;
    allocations.Begin();
    for (auto _ : state) g_event.Raise(1);
    allocations.End(state);
    benchmark::DoNotOptimize(sum);
    subscriptions.clear();
}
BENCHMARK(BM_EventRaise);

}  // namespace

BENCHMARK_MAIN();
