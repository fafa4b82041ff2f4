#pragma once
// Component type names, as scene and template files write them, mapped to factories. Each library
// registers its own types from a function called at start-up (static registrars would be dropped by
// the linker from static libraries).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace Engine {

class Component;
class Node;

class ComponentRegistry {
public:
    using Factory = std::function<Component*(Node&)>;

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [](Node& node) -> Component* { return node.AddComponent<T>(); });
    }
    static void Add(std::string name, Factory factory);
    static bool Has(std::string_view name);
    // Adds a component of the named type to `node`; null (and a warning) for an unknown name.
    static Component* Create(std::string_view name, Node& node);
    static std::vector<std::string> Names();
};

}  // namespace Engine
