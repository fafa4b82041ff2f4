// A cold start of the game, headless: from a clean data folder through every loader state to the screen
// "splash" (the boot's timed waits are virtual frames and cost no wall time). Measures the wall time of the
// work the boot really does: reading the configuration, making and saving the first profile, building
// the main scene and starting every manager. Target: under 0.5 s.
//
// Warm boots repeat in one process (caches, the allocator and the code already warm); the first boot of
// a fresh process is timed too, by running this program again with --one-boot for each iteration: the
// child times its own boot, and the parent times the whole process (start, boot, shutdown, exit).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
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

// One boot from a clean data folder to the splash screen; false when it did not get there.
bool BootOnce(std::int64_t& frames) {
    auto folder = std::make_unique<TestSupport::TempFolder>();
    Engine::RuntimeOptions options;
    options.dataFolder = folder->path();
    options.frameTime = 1.0 / 60.0;
    auto runtime = std::make_unique<Engine::Runtime>(options);
    Corvane::RegisterGameComponents();
    bool reached = false;
    {
        Corvane::BootTrace trace;
        Engine::SceneManager::LoadScene("Boot");
        Engine::Ref<Corvane::Loader> loader = FindLoader();
        while (loader && Engine::Time::frameCount() < 10000) runtime->Step();
        reached = !loader && Corvane::BootTrace::CurrentScreen() == "splash";
        frames = Engine::Time::frameCount();
    }
    runtime->Shutdown();
    return reached;
}

std::string g_self;  // this program's path, for the fresh processes

void BM_FirstBootInAFreshProcess(benchmark::State& state) {
    double bootSum = 0;
    const std::string report = std::string(P_tmpdir) + "/bench_boot_" + std::to_string(getpid()) + ".txt";
    for (auto _ : state) {
        std::string flag = "--one-boot=" + report;
        char* argv[] = {g_self.data(), flag.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, g_self.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("could not start a fresh process");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the fresh process did not reach the screen splash");
            break;
        }
        double boot = 0;
        std::ifstream(report) >> boot;
        bootSum += boot;
    }
    std::remove(report.c_str());
    state.counters["firstBoot_ms"] = benchmark::Counter(bootSum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstBootInAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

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

int main(int argc, char** argv) {
    g_self = argv[0];
    if (argc > 1 && std::strncmp(argv[1], "--one-boot=", 11) == 0) {
        Engine::Log::SetConsoleQuiet(true);
        const auto start = std::chrono::steady_clock::now();
        std::int64_t frames = 0;
        const bool reached = BootOnce(frames);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::ofstream(argv[1] + 11) << took.count() << "\n";
        return reached ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
