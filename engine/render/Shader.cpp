/*
 * Keeps one process-wide table of shaders by name, filled with the shipped names on first use.
 * Find and Register both go through it under its mutex, and Find adds the names it does not know.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

// Entries are added but not erased or replaced, which is what keeps the pointers handed out by
// Find valid.
struct Table {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;

    Table() {
        // The shaders our materials are written against.
        const std::pair<const char*, int> shipped[] = {
            {"Standard", 2000},
            {"Unlit/Color", 2000},
            {"Unlit/Texture", 2000},
            {"Custom/Item", 2000},
            {"Custom/Outline (On Top)", 4000},
            {"Particles/Standard Unlit", 3000},
            {"Legacy Shaders/Particles/Additive", 3000},
            {"Legacy Shaders/Particles/Alpha Blended", 3000},
            {"UI/Default", 3000},
            {"Sprites/Default", 3000},
        };
        for (auto& [name, queue] : shipped) shaders.emplace(name, std::make_unique<Shader>(name, queue));
    }
};

// Never destroyed: shader pointers may be held by static data until the process ends.
Table& table() {
    static Table* t = new Table();
    return *t;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    Table& t = table();
    // Held across both lookup and insertion, so two threads asking for the same new name get one
    // shader.
    std::lock_guard lock(t.mutex);
    if (auto it = t.shaders.find(name); it != t.shaders.end()) return it->second.get();
    Log::Debug("shader '" + std::string(name) + "' is not one the engine ships; using it by name");
    // Names with "/Particles/" or "Transparent" draw late like the shipped transparent ones.
    const bool late =
        name.find("Particles/") != std::string_view::npos || name.find("Transparent") != std::string_view::npos;
    auto shader = std::make_unique<Shader>(std::string(name), late ? 3000 : 2000);
    // Taken before the move below empties the unique_ptr.
    const Shader* raw = shader.get();
    t.shaders.emplace(std::string(name), std::move(shader));
    return raw;
}

void Shader::Register(std::string_view name, int renderQueue) {
    if (name.empty()) return;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    // An existing shader keeps its draw queue. A name that Find has already created is therefore
    // not changed, so Register has to come first for its renderQueue to count.
    if (t.shaders.find(name) != t.shaders.end()) return;
    t.shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name), renderQueue));
}

}  // namespace Engine
