// A cold start of the game, headless: from a clean data folder through every loader state to the screen
// "splash" (the boot's timed waits are virtual frames and cost no wall time). Measures the wall time of the
// work the boot really does: reading the configuration, making and saving the first profile, building
// the main scene and starting every manager. Target: under 0.5 s.
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "tests/support/TempFolder.h"

namespace {

Corvane::Loader* FindLoader() {
    return Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true);
}

void BM_ColdBootToSplash(benchmark::State& state) {
    Engine::Log::SetConsoleQuiet(true);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<TestSupport::TempFolder>();
        state.ResumeTiming();

        Engine::RuntimeOptions options;
        options.dataFolder = folder->path();
        options.frameTime = 1.0 / 60.0;
        auto runtime = std::make_unique<Engine::Runtime>(options);
        Corvane::RegisterGameComponents();
        {
            Corvane::BootTrace trace;
            Engine::SceneManager::LoadScene("Boot");
            Engine::Ref<Corvane::Loader> loader = FindLoader();
            while (loader && Engine::Time::frameCount() < 10000) runtime->Step();
            if (loader || Corvane::BootTrace::CurrentScreen() != "splash") {
                state.SkipWithError("the boot did not reach the screen splash");
                break;
            }
            frames = Engine::Time::frameCount();
        }

        state.PauseTiming();
        runtime->Shutdown();
        runtime.reset();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    Engine::Log::SetConsoleQuiet(false);
}
BENCHMARK(BM_ColdBootToSplash)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
