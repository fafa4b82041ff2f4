#pragma once
// For tests of a screen on its own in the booted game: the tutorial sequences that would comment on it
// completed at once (recorded in the profile and saved), so none of them dims the screen or refuses its
// buttons. Whatever includes this links corvane_boot (the whole game), as GameFixture does.
#include <initializer_list>
#include <string_view>

#include "tutorials/TutorialManager.h"

namespace TestSupport {

inline void CompleteTutorials(std::initializer_list<std::string_view> ids) {
    Corvane::TutorialManager* manager = Corvane::TutorialManager::instance.get();
    if (!manager) return;
    for (std::string_view id : ids) manager->ForceSequenceComplete(id);
}

}  // namespace TestSupport
