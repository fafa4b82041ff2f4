/*
 * Builds a page that resets, sets to the present or edits the next claim date in the player's
 * profile. The buttons save the profile before they refresh the page.
 */
#include "debug/DebugFreeBoosterBoxPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugDateTimeControl.h"
#include "debug/DebugSpacerControl.h"
#include "foundation/OnlineTimeManager.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// Looked up on each use, so the callbacks need to capture no reference to the profile.
ProfileFreeBoosterBox& box() {
    return Profile::instance().freeBoosterBox();
}

}  // namespace

void DebugFreeBoosterBoxPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            box().Reset();
            Profile::instance().Save();
            Refresh();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Set Claim To Now",
        [this] {
            // The present comes from the OnlineTimeManager. Without one the date stays as it was,
            // though the save and refresh still run.
            if (const OnlineTimeManager* clock = OnlineTimeManager::instance.get())
                box().SetNextClaimDate(clock->now());
            Profile::instance().Save();
            Refresh();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Next Claim Date", [] { return box().nextClaimDate(); },
        [](const Engine::DateTime& date) { box().SetNextClaimDate(date); }, true, true);
}

}  // namespace Corvane
