/*
 * Maps registry words to creation modes through lists of accepted spellings, and tells which modes
 * are made at the start.
 */
#include "ui/navigation/CreationMode.h"

#include <string>

#include "foundation/Utils.h"

namespace Corvane {

CreationMode ParseCreationMode(std::string_view word) {
    // The words below are compared in normalized form, so a new one must be written in lower case
    // without underscores or it will not match.
    const std::string key = Utils::NormalizedString(word);
    if (key == "init" || key == "oninit") return CreationMode::ON_INIT;
    if (key == "initorunload" || key == "initorlevelunloaded" || key == "oninitorlevelunloaded")
        return CreationMode::ON_INIT_OR_LEVEL_UNLOADED;
    if (key == "levelstarted" || key == "onlevelstarted" || key == "levelloaded" || key == "onlevelloaded")
        return CreationMode::ON_LEVEL_LOADED;
    if (key == "levelunloaded" || key == "onlevelunloaded" || key == "levelended" || key == "onlevelended")
        return CreationMode::ON_LEVEL_UNLOADED;
    if (key == "show" || key == "onshow") return CreationMode::ON_SHOW;
    // A misspelt word is not reported; it ends up here and counts as made at the start.
    return CreationMode::ON_INIT;
}

bool CreatedAtStart(CreationMode mode) {
    return mode == CreationMode::ON_INIT || mode == CreationMode::ON_INIT_OR_LEVEL_UNLOADED;
}

}  // namespace Corvane
