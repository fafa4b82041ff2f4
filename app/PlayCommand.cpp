/*
 * Turns the command line into settings, opens a window host, runs the game runtime attached to it
 * and reports the outcome as an exit status. A screenshot path splits the run in two: with one,
 * the window is hidden and a bounded number of fixed-length frames is stepped before the picture
 * is saved; without one, frames run until the host ends the loop. The host is opened before the
 * runtime and released after it, so the closing steps must keep their order.
 */
#include "app/PlayCommand.h"

#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "boot/GameComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/window/WindowHost.h"

namespace Tessavale {

namespace {

// Seconds of game time per stepped frame: the default 120 frames advance the game by 2 seconds,
// however long they take to draw.
constexpr double SCREENSHOT_FRAME = 1.0 / 60.0;
constexpr int EXIT_NO_DISPLAY = 2;
constexpr int EXIT_USAGE = 2;  // as every other command line mistake

struct PlayArguments {
    std::string dataFolder;
    int width = 540;
    int height = 960;
    std::string screenshot;
    int frames = 120;
};

// Takes the whole text or nothing: "12x" stops at the x and is refused, and out keeps its old
// value. Empty text parses as 0, which the ranges used here exclude; a number too large for long
// is clamped by strtol and then fails the range test.
bool ParseInt(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "tessavale play: %s\n"
                 "usage: tessavale play [--data DIR] [--width W --height H] [--screenshot FILE.png --frames N]\n",
                 problem.c_str());
    return EXIT_USAGE;
}

}  // namespace

int RunPlay(int argc, char** argv) {
    PlayArguments args;
    args.dataFolder = App::DefaultDataFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        // Help stands before the missing-value test because it is the one flag that takes no
        // value.
        if (flag == "--help" || flag == "-h") {
            std::printf(
                "usage: tessavale play [--data DIR] [--width W --height H] [--screenshot FILE.png --frames N]\n");
            return 0;
        }
        if (!hasValue) return Usage("missing value after " + std::string(flag));
        // Moves i onto the value, so the loop's own increment lands on the next flag.
        const char* value = argv[++i];
        if (flag == "--data") {
            args.dataFolder = value;
        } else if (flag == "--width") {
            if (!ParseInt(value, 64, 8192, args.width)) return Usage("--width takes 64..8192");
        } else if (flag == "--height") {
            if (!ParseInt(value, 64, 8192, args.height)) return Usage("--height takes 64..8192");
        } else if (flag == "--screenshot") {
            args.screenshot = value;
        } else if (flag == "--frames") {
            if (!ParseInt(value, 1, 1000000, args.frames)) return Usage("--frames takes a whole number from 1");
        } else {
            return Usage("unknown option " + std::string(flag));
        }
    }
    const bool screenshot = !args.screenshot.empty();

    std::error_code error;
    // An existing folder is no error here; the error_code overload reports failure without
    // throwing.
    std::filesystem::create_directories(args.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "tessavale play: cannot use the data folder %s: %s\n", args.dataFolder.c_str(),
                     error.message().c_str());
        return 1;
    }

    Engine::WindowOptions windowOptions;
    windowOptions.width = args.width;
    windowOptions.height = args.height;
    windowOptions.hidden = screenshot;
    windowOptions.vsync = !screenshot;
    windowOptions.audio = !screenshot;
    std::string why;
    std::unique_ptr<Engine::WindowHost> host = Engine::WindowHost::Open(windowOptions, why);
    if (!host) {
        std::fprintf(stderr, "tessavale play: %s\n", why.c_str());
        return EXIT_NO_DISPLAY;
    }

    Engine::RuntimeOptions options;
    options.dataFolder = args.dataFolder;
    options.frameTime = SCREENSHOT_FRAME;
    // A screenshot run is reproducible: its calendar follows its frames. Play follows the real one.
    options.deviceClock = screenshot ? Engine::DeviceClockChoice::HEADLESS : Engine::DeviceClockChoice::SYSTEM;
    options.application = host->DisplaySettings(options.application);
    int status = 0;
    {
        // The inner block ends the runtime's life while the host it is attached to still exists.
        Engine::Runtime runtime(options);
        host->Attach(runtime);
        // Registered before the boot scene loads, so that its nodes can find the game's component
        // types.
        Corvane::RegisterGameComponents();
        Engine::Log::Info("tessavale play starting");
        if (!Engine::SceneManager::LoadScene("Boot")) {
            std::fprintf(stderr, "tessavale play: the boot scene did not load\n");
            status = 1;
        } else if (screenshot) {
            // Stops early when StepFrame returns false, even if frames remain.
            for (int frame = 0; frame < args.frames && host->StepFrame(SCREENSHOT_FRAME); ++frame) {
            }
            if (host->SaveScreenshot(args.screenshot)) {
                std::printf("tessavale play: wrote %s (%dx%d) after %d frames\n", args.screenshot.c_str(),
                            host->drawableWidth(), host->drawableHeight(), args.frames);
            } else {
                std::fprintf(stderr, "tessavale play: could not write %s\n", args.screenshot.c_str());
                status = 1;
            }
        } else {
            while (host->RunFrame()) {
            }
        }
        runtime.Shutdown();
    }
    host.reset();
    return status;
}

}  // namespace Tessavale
