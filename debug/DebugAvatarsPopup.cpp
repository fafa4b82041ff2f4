/*
 * Lists the catalogue's normal avatars and edits the profile's owned list through one switch per
 * avatar. The switches ask the profile each time they are read, while the two buttons replace the
 * whole list, save, and refresh the page. Without a catalogue the list is empty and no switch is
 * built.
 */
#include "debug/DebugAvatarsPopup.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "debug/DebugButtonControl.h"
#include "debug/DebugHeaderControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/AvatarManager.h"

namespace Corvane {

namespace {

ProfileAvatars& avatars() {
    return Profile::instance().avatars();
}

}  // namespace

void DebugAvatarsPopup::CreateControls(Engine::Transform* parent) {
    // The list is taken once, as the rows are built.
    auto listed = std::make_shared<std::vector<std::string>>();
    if (const AvatarManager* catalogue = AvatarManager::instance.get())
        for (const AvatarProperties& avatar : catalogue->properties())
            if (avatar.type == AvatarKind::NORMAL) listed->push_back(avatar.id);

    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            avatars().Reset();
            Profile::instance().Save();
            Refresh();
        },
        true, false);
    // The callback shares ownership of the list, because it can run long after CreateControls has
    // returned.
    DebugButtonControl::Create(
        parent, "Add All",
        [this, listed] {
            avatars().SetOwned(*listed);
            Profile::instance().Save();
            Refresh();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Owned Avatars");
    for (std::size_t i = 0; i < listed->size(); ++i) {
        // Each row captures its own copy of the id, so its callbacks depend on neither the loop
        // index nor the list.
        const std::string id = (*listed)[i];
        DebugToggleSwitchControl::Create(
            parent, Utils::ToTitleCase(id), [id] { return avatars().Owns(id); },
            [id](bool owned) {
                // This is the profile's own list, edited in place. The search keeps it consistent:
                // an id already owned is not added twice, and switching off one that is not owned
                // erases nothing.
                std::vector<std::string>& list = avatars().owned();
                const auto at = std::find(list.begin(), list.end(), id);
                if (owned && at == list.end()) list.push_back(id);
                if (!owned && at != list.end()) list.erase(at);
                Profile::instance().Save();
            },
            i == 0, i + 1 == listed->size());
    }
}

}  // namespace Corvane
