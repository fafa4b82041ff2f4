#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace Engine {
namespace {

// Type names are the same for every runtime: process-wide, never reset (like component types).
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& table() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> t;
    return t;
}

}  // namespace

void StateMachineBehaviour::Add(std::string name, Factory factory) {
    table()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

}  // namespace Engine
