// tessavale: runs the game headless. For now it boots an empty host, steps a few hundred frames and
// prints a one-line summary; the game's boot scene takes over here as it arrives.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Node.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace {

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
    int frames = 300;
    if (argc > 1) frames = std::max(1, std::atoi(argv[1]));

    Engine::RuntimeOptions options;
    options.dataFolder = DataFolder();
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "tessavale: cannot use the data folder %s: %s\n", options.dataFolder.c_str(),
                     error.message().c_str());
        return 1;
    }

    Engine::Runtime runtime(options);
    Engine::Log::Info("tessavale starting");
    runtime.Run(frames);
    std::printf("tessavale: %lld frames, %.2f s of game time, %zu objects alive, data in %s\n",
                static_cast<long long>(Engine::Time::frameCount()), Engine::Time::time(),
                Engine::Object::liveCount(), options.dataFolder.c_str());
    runtime.Shutdown();
    return 0;
}
