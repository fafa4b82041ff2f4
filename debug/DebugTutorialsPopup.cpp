/*
 * Builds two buttons that act on every sequence, then one block of switches for each of two
 * sequence types. Switches read completion from the profile but change it through the tutorial
 * manager, and without a manager they change nothing.
 */
#include "debug/DebugTutorialsPopup.h"

#include <vector>

#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "tutorials/TutorialManager.h"

namespace Corvane {

namespace {

TutorialManager* tutorials() {
    return TutorialManager::instance.get();
}

// Both flags false gives every id, including types that get no block; both true would give none,
// since an entry has one type.
std::vector<std::string> Ids(bool mainOnly, bool reactiveOnly) {
    std::vector<std::string> ids;
    if (const TutorialManager* manager = tutorials())
        for (const TutorialSequenceProperties& entry : manager->properties()) {
            if (mainOnly && entry.type != TutorialSequenceType::MAIN) continue;
            if (reactiveOnly && entry.type != TutorialSequenceType::REACTIVE) continue;
            ids.push_back(entry.id);
        }
    return ids;
}

void Block(Engine::Transform* parent, const char* header, const std::vector<std::string>& ids) {
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, header);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Copied because the lambdas keep it after the loop and the list of ids are gone.
        const std::string id = ids[i];
        DebugToggleSwitchControl::Create(
            parent, Utils::ToTitleCase(id), [id] { return Profile::instance().tutorials().IsCompleted(id); },
            [id](bool completed) {
                if (!tutorials()) return;
                if (completed)
                    tutorials()->ForceSequenceComplete(id);
                else
                    tutorials()->ForceSequenceIncomplete(id);
            },
            i == 0, i + 1 == ids.size());
    }
}

}  // namespace

void DebugTutorialsPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Mark All Complete",
        [this] {
            for (const std::string& id : Ids(false, false))
                if (tutorials()) tutorials()->ForceSequenceComplete(id);
            // The switches below read the profile again, so they show the new state.
            Refresh();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Mark All Incomplete",
        [this] {
            for (const std::string& id : Ids(false, false))
                if (tutorials()) tutorials()->ForceSequenceIncomplete(id);
            Refresh();
        },
        false, true);
    Block(parent, "Main Sequences", Ids(true, false));
    Block(parent, "Reactive Sequences", Ids(false, true));
}

}  // namespace Corvane
