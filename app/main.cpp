// tessavale: runs the game headless. It boots from the boot scene through every loader state to the
// first screen, prints the states it passed with their times and the final progress, and ends. The
// optional argument caps the boot in seconds of game frames (default 60).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/PlayCommand.h"
#include "app/PortraitCommand.h"
#include "boot/BootTrace.h"
#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "boot/LoadingUI.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {

constexpr double FRAME_TIME = 1.0 / 60.0;

// The data folder: $TESSAVALE_DATA, else $XDG_DATA_HOME/tessavale, else ~/.local/share/tessavale.
std::string DataFolder() {
    if (const char* explicitFolder = std::getenv("TESSAVALE_DATA"); explicitFolder && *explicitFolder)
        return explicitFolder;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "tessavale").string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "play") return Tessavale::RunPlay(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "portraits") return Tessavale::RunPortraits(argc - 1, argv + 1);
    double limitSeconds = 60.0;
    if (argc > 1) limitSeconds = std::max(1.0, std::atof(argv[1]));

    Engine::RuntimeOptions options;
    options.dataFolder = DataFolder();
    options.frameTime = FRAME_TIME;
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "tessavale: cannot use the data folder %s: %s\n", options.dataFolder.c_str(),
                     error.message().c_str());
        return 1;
    }

    Engine::Runtime runtime(options);
    Corvane::RegisterGameComponents();
    bool reachedScreen = false;
    {
        Corvane::BootTrace trace;
        Engine::Log::Info("tessavale starting");
        if (!Engine::SceneManager::LoadScene("Boot")) {
            std::fprintf(stderr, "tessavale: the boot scene did not load\n");
            runtime.Shutdown();
            return 1;
        }
        Engine::Ref<Corvane::LoadingUI> bar = Engine::SceneManager::FindComponentOfType<Corvane::LoadingUI>(true);
        Engine::Ref<Corvane::Loader> loader = Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true);

        // The loader removes itself at the frame's end once it has shown the first screen.
        const auto limitFrames = static_cast<long long>(limitSeconds / FRAME_TIME);
        while (Engine::Time::frameCount() < limitFrames && !runtime.quitRequested()) {
            runtime.Step();
            if (trace.done() && !loader) break;
        }

        const Corvane::LoadingUI* shownBar = bar.get();
        const Engine::Image* fill = shownBar ? shownBar->progressFill() : nullptr;
        const float finalProgress = fill ? fill->fillAmount() : (loader ? loader->progress() : 1.0f);
        reachedScreen = trace.done() && !Corvane::BootTrace::CurrentScreen().empty();
        std::printf("tessavale: boot %s after %lld frames (%.4f s)\n",
                    reachedScreen ? "reached its first screen" : "did not finish",
                    static_cast<long long>(Engine::Time::frameCount()), Engine::Time::realtimeSinceStartup());
        std::printf(
            "%s",
            trace.Report(Engine::Time::realtimeSinceStartup(), Engine::Time::frameCount(), finalProgress).c_str());
        std::printf("tessavale: data in %s\n", options.dataFolder.c_str());
    }
    runtime.Shutdown();
    return reachedScreen ? 0 : 1;
}
