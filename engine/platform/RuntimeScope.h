#pragma once
// Process-wide state that belongs to the current runtime.
//
// Static events, `instance` slots, caches and the like register a reset function here when they are
// first constructed; the runtime calls ResetAll() when it shuts down, so the next runtime in the same
// process starts from the same state as the first. Runtimes never overlap.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class RuntimeScope {
public:
    using Token = std::size_t;

    // Registers a reset function. `what` names the owner for leak reports ("Event", "instance Level").
    // `leaked` (optional) tells whether the owner still holds something from the runtime that ended.
    static Token Register(std::string what, std::function<void()> reset, std::function<bool()> leaked = {});
    // Owners that are destroyed before the process ends (events that are members of objects) unregister.
    static void Unregister(Token token);

    // Names of the registered owners that still hold something (listeners, instances).
    static std::vector<std::string> Leaks();
    // Calls every reset function, in registration order.
    static void ResetAll();
    // How many owners are registered (for diagnostics).
    static std::size_t Count();
};

}  // namespace Engine
