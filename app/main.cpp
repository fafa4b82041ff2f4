// tessavale: the game. Its commands are the table at the end of this file; `boot`, the default, boots
// headless from the boot scene through every loader state to the first screen, prints the states it
// passed with their game times and the final progress, and ends; `play` opens the desktop window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/PortraitCommand.h"
#include "app/SimulateCommand.h"
#include "app/ValidateCommand.h"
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
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {

// Serves twice in Boot: it is the game time the runtime gives each frame, and the divisor that
// turns `--seconds` into a number of frames. Both must use the same value, or the limit would no
// longer match the game time that is reported.
constexpr double FRAME_TIME = 1.0 / 60.0;
constexpr double DEFAULT_BOOT_SECONDS = 60.0;

// `boot`: the boot of one start, in game time, stopped after `--seconds` of frames at the latest.
int Boot(const App::Arguments& arguments) {
    // The default applies when the flag is absent. The flag's range of 1 to 86400 is declared with
    // the command in main, not checked here.
    const double limitSeconds = arguments.Number("--seconds", DEFAULT_BOOT_SECONDS);

    Engine::RuntimeOptions options;
    options.dataFolder = App::DefaultDataFolder();
    options.frameTime = FRAME_TIME;
    std::error_code error;
    // The error_code overload reports failure through `error` instead of throwing, and a folder
    // that already exists is no error. This runs before the runtime is built, so the early return
    // has nothing to shut down.
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "tessavale: cannot use the data folder %s: %s\n", options.dataFolder.c_str(),
                     error.message().c_str());
        return 1;
    }

    Engine::Runtime runtime(options);
    Corvane::RegisterGameComponents();
    // Declared outside the block because the exit code needs it after the trace is gone.
    bool reachedScreen = false;
    {
        // The trace exists before the boot scene loads, so it is there from the first loader
        // state. The block ends its life, and that of the two references, before the Shutdown that
        // follows the report.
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
        // The limit is a frame count, not a clock: 60 seconds at 1/60 s is about 3600 frames, with
        // any fraction dropped by the cast. A quit request also ends the loop.
        while (Engine::Time::frameCount() < limitFrames && !runtime.quitRequested()) {
            runtime.Step();
            // Both conditions are needed. A finished trace with the loader still present runs
            // further frames until the loader has gone, and a loader that vanishes before the
            // trace is done does not count as the end.
            if (trace.done() && !loader) break;
        }

        // Looked up again after the loop, since the bar may have been destroyed during the frames.
        // The raw pointers stay usable because no frame runs between here and their last use.
        const Corvane::LoadingUI* shownBar = bar.get();
        const Engine::Image* fill = shownBar ? shownBar->progressFill() : nullptr;
        // Takes the first source that still exists: what the bar shows, then the loader's own
        // figure, then 1 when both are gone.
        const float finalProgress = fill ? fill->fillAmount() : (loader ? loader->progress() : 1.0f);
        // Judged apart from how the loop ended, so a boot cut off by the limit still succeeds if
        // the trace is done and a screen is named.
        reachedScreen = trace.done() && !Corvane::BootTrace::CurrentScreen().empty();
        std::printf("tessavale: boot %s after %lld frames (%.4f s of game time)\n",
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

// A command that reads its own flags (the window's), handed its words with its own name first.
std::function<int(const std::vector<std::string>&)> OwnFlags(const char* name, int (*run)(int, char**)) {
    // Only the pointer to the name is captured, so the name must outlive the returned function;
    // the string literals passed in main do.
    return [name, run](const std::vector<std::string>& args) {
        std::vector<std::string> words{name};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // Pointers are taken only once `words` is complete, because adding a word could move the
        // strings and leave earlier pointers dangling. For `play --width 800` the count is 3 and
        // argv[3] is the null added below, which the count leaves out, as in main's own arguments.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        return run(static_cast<int>(words.size()), argv.data());
    };
}

}  // namespace

int main(int argc, char** argv) {
    const App::CommandLine commandLine(
        "tessavale", TESSAVALE_VERSION,
        {
            {"boot",
             "Boots the game headless from the boot scene to its first screen, prints every loader state\n"
             "with its time and frames, and ends; exit 0 once the first screen was shown.\n"
             "Times are game time (frames of 1/60 s), not seconds on the wall clock.",
             {{"--seconds", App::Flag::Kind::NUMBER, "SECONDS",
               "stop after this many seconds of game frames (1 to 86400; default 60)", 1.0, 86400.0}},
             Boot,
             nullptr,
             ""},
            Tessavale::SimulateCommand(),
            Tessavale::BalanceCommand(),
            Tessavale::ValidateCommand(),
            {"play",
             "Plays the game in a desktop window until it closes; with --screenshot, runs the frames\n"
             "without showing the window, writes the last one as a PNG and ends.",
             {{"--data", App::Flag::Kind::TEXT, "DIR", "the data folder (default as for boot)"},
              {"--width", App::Flag::Kind::NUMBER, "W", "the window's width in points (64 to 8192; default 540)"},
              {"--height", App::Flag::Kind::NUMBER, "H", "the window's height in points (64 to 8192; default 960)"},
              {"--screenshot", App::Flag::Kind::TEXT, "FILE.png", "write the last frame here and end"},
              {"--frames", App::Flag::Kind::NUMBER, "N", "with --screenshot: frames of 1/60 s to run (default 120)"}},
             nullptr,
             OwnFlags("play", Tessavale::RunPlay),
             ""},
            {"portraits",
             "Renders every catalogue item's picture from its template with the window's renderer and\n"
             "writes it where the catalogue names it.",
             {{"--out", App::Flag::Kind::TEXT, "DIR", "the resources folder to write under (default: the shipped one)"},
              {"--size", App::Flag::Kind::NUMBER, "N", "the picture's side in pixels (default 128)"}},
             nullptr,
             OwnFlags("portraits", Tessavale::RunPortraits),
             ""},
        },
        {
            "TESSAVALE_DATA        the data folder (default $XDG_DATA_HOME/tessavale, else ~/.local/share/tessavale)",
            "TESSAVALE_RESOURCES   the resources folder (default: the one the build was made from)",
            "TESSAVALE_SETTINGS    the build-settings file (default: settings/build-settings.json of the build)",
            "TESSAVALE_LOG         the lowest log level printed: debug, info, warning (default) or error",
            "TESSAVALE_<NAME>      one build setting, by its name in upper case (TESSAVALE_PROFILEKEY, ...)",
        });
    try {
        // Skips the program's name, so the list is empty when no command was typed.
        return commandLine.Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Engine::DataFolderInUse& e) {
        // Another game has the folder: this one has left it exactly as it was.
        std::fprintf(stderr, "tessavale: %s; only one game runs on a data folder at a time\n", e.what());
        return 1;
    }
}
