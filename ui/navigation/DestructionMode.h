#pragma once
// When a screen or popup of a registry is destroyed: ON_HIDE ones whenever navigation leaves them (a
// popup: when it is closed); every other one lives until the application ends.
#include <string_view>

namespace Corvane {

enum class DestructionMode : int {
    ON_QUIT = 0,
    ON_LEVEL_LOADED = 1,
    ON_LEVEL_UNLOADED = 2,
    ON_HIDE = 3,
};

// The mode of a registry word in its loose-keyword form; an empty or unlisted word is ON_QUIT.
DestructionMode ParseDestructionMode(std::string_view word);

}  // namespace Corvane
