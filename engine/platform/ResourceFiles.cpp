/*
 * Resolves resource names to files on disk and reads them. LoadText goes through Find, which
 * checks the path with IsSafe before joining it to the folder. The folder is worked out anew on
 * each call, from the override first, then the environment, then the build's default.
 */
#include "engine/platform/ResourceFiles.h"

#include <cstdlib>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

#ifndef TESSAVALE_DEFAULT_RESOURCES
// Used only when the build does not define a folder; being relative, it depends on the working
// directory.
#define TESSAVALE_DEFAULT_RESOURCES "resources"
#endif

namespace Engine {
namespace {

// Never destroyed, so look-ups during exit still work. An empty string means no override.
std::string& folderOverride() {
    static std::string* f = new std::string();
    return *f;
}

}  // namespace

std::string ResourceFiles::folder() {
    if (!folderOverride().empty()) return folderOverride();
    const char* env = std::getenv("TESSAVALE_RESOURCES");
    // A variable that is set but empty counts as unset.
    if (env && *env) return env;
    return TESSAVALE_DEFAULT_RESOURCES;
}

void ResourceFiles::SetFolder(const std::string& folder) {
    folderOverride() = folder;
}

void ResourceFiles::Reset() {
    folderOverride().clear();
}

bool ResourceFiles::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. The last segment ends
    // at the text's size, which moves start past it and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ResourceFiles::Find(std::string_view path) {
    if (!IsSafe(path)) {
        Log::Warning("ResourceFiles: refused the path \"" + Log::Printable(path) +
                     "\" (it must stay inside the resources folder)");
        return std::nullopt;
    }
    std::string base = FileSystem::Join(folder(), path);
    // The order decides between files of the same name: with both "a.json" and "a.txt" present,
    // "a" finds the first. A path that already has its extension matches on the last, empty entry.
    for (const char* extension : {".json", ".txt", ".png", ""}) {
        std::string candidate = base + extension;
        if (FileSystem::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFiles::LoadText(std::string_view path) {
    auto file = Find(path);
    // A refused path, a missing file and a failed read all give nullopt; only the refusal is sure
    // to be logged here.
    if (!file) return std::nullopt;
    std::string text;
    if (!FileSystem::ReadText(*file, text)) return std::nullopt;
    return text;
}

}  // namespace Engine
