/*
 * Keeps one name-to-factory table for the process and builds components from it by name; an
 * unknown name costs a warning and a null result.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

// Type names are the same for every runtime, so the table is process-wide and never reset.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& table() {
    // Built on first use, so registering does not depend on the order of static initialisation.
    // std::less<> lets find take a string_view without building a string.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> t;
    return t;
}

}  // namespace

void ComponentRegistry::Add(std::string name, Factory factory) {
    // Registering a name again replaces its factory.
    table()[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) {
    return table().find(name) != table().end();
}

Component* ComponentRegistry::Create(std::string_view name, Node& node) {
    auto it = table().find(name);
    if (it == table().end()) {
        Log::Warning("unknown component type '" + std::string(name) + "' on '" + node.name() + "'");
        return nullptr;
    }
    return it->second(node);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : table()) names.push_back(name);
    return names;
}

}  // namespace Engine
