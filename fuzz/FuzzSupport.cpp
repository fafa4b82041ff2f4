#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"

namespace FuzzSupport {
namespace {
const std::string* ScratchFolderPath() {
    return &ScratchFolder();
}
}  // namespace

std::unique_ptr<Engine::Runtime> MakeRuntime(const std::string& resources) {
    Engine::Log::SetConsoleQuiet(true);
    Engine::RuntimeOptions options;
    options.resourcesFolder = resources;  // empty: the shipped resources
    options.randomSeed = 1;
    return std::make_unique<Engine::Runtime>(options);
}

std::string ShippedResources() {
    Engine::ResourceFiles::Reset();
    return Engine::ResourceFiles::folder();
}

const std::string& ScratchFolder() {
    // Never destroyed: the removal at exit runs after static objects may have gone.
    static const std::string* folder = [] {
        // In memory where the system has such a folder: a disk busy with other work must not make a
        // loader that reads its file look hung.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path path =
            base / ("tessavale-fuzz-" + std::to_string(static_cast<long long>(getpid())));
        std::filesystem::create_directories(path);
        auto* made = new std::string(path.string());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*ScratchFolderPath(), ignored);
        });
        return made;
    }();
    return *folder;
}

void WriteScratch(std::string_view relativePath, std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(ScratchFolder()) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace FuzzSupport
