#pragma once
// When a screen or popup of a registry is made. Screens and popups share the words of their registry
// files; nothing in the game creates or destroys them on level events, so the level modes act like their
// nearest plain mode (see ScreenManager and PopupManager).
#include <string_view>

namespace Corvane {

enum class CreationMode : int {
    ON_INIT = 0,
    ON_INIT_OR_LEVEL_UNLOADED = 1,
    ON_LEVEL_LOADED = 2,
    ON_LEVEL_UNLOADED = 3,
    ON_SHOW = 4,
};

// The mode of a registry word, compared in its loose-keyword form ("On_Init", " ONINIT " read as
// ON_INIT); an empty or unlisted word is ON_INIT.
CreationMode ParseCreationMode(std::string_view word);
// True for the modes made when the manager starts.
bool CreatedAtStart(CreationMode mode);

}  // namespace Corvane
