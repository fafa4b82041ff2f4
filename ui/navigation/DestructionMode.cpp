/*
 * Maps registry words to destruction modes, comparing normalized spellings from top to bottom.
 */
#include "ui/navigation/DestructionMode.h"

#include <string>

#include "foundation/Utils.h"

namespace Corvane {

DestructionMode ParseDestructionMode(std::string_view word) {
    const std::string key = Utils::NormalizedString(word);
    // These words give the same mode as the fallback at the end; listing them shows that they are
    // accepted on purpose, while a misspelt "hide" reaches that fallback silently.
    if (key == "never" || key == "none" || key == "quit" || key == "onquit") return DestructionMode::ON_QUIT;
    if (key == "levelstarted" || key == "onlevelstarted" || key == "levelloaded" || key == "onlevelloaded")
        return DestructionMode::ON_LEVEL_LOADED;
    if (key == "levelunloaded" || key == "onlevelunloaded" || key == "levelended" || key == "onlevelended")
        return DestructionMode::ON_LEVEL_UNLOADED;
    if (key == "hide" || key == "onhide") return DestructionMode::ON_HIDE;
    return DestructionMode::ON_QUIT;
}

}  // namespace Corvane
