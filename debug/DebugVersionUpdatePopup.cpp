/*
 * Fills the page with a reset button, two buttons that simulate an update, and labels showing the
 * version record kept in the profile. The labels get callbacks that fetch the record when they
 * run, so they hold no copy that a reset could leave behind. The simulations go through
 * VersionUpdateManager and then leave for the splash screen.
 */
#include "debug/DebugVersionUpdatePopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "profile/Profile.h"
#include "services/versionupdate/VersionUpdateManager.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"

namespace Corvane {

namespace {

ProfileVersionUpdate& stored() {
    return Profile::instance().versionUpdate();
}

}  // namespace

void DebugVersionUpdatePopup::ReturnToSplash() {
    // Each manager is checked by itself, so the popups still close when there is no ScreenManager.
    if (ScreenManager* screens = ScreenManager::instance.get()) screens->SetScreen("splash", Params(), true);
    if (PopupManager* popups = PopupManager::instance.get()) popups->Close();
}

void DebugVersionUpdatePopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast(RESET_MESSAGE);
            stored().Reset();
            // Saved after the reset, so that the cleared record is what gets written.
            Profile::instance().Save();
        },
        true, true);
    // Spacers separate the groups. The two flags ending each row mark the group's first and last
    // row, so the lone reset button passes true for both.
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Simulate Suggested Update",
        [this] {
            ShowToast(SUGGESTED_MESSAGE);
            // Requested before the splash screen is set, so that the request is already in place
            // when that screen starts.
            if (VersionUpdateManager* service = VersionUpdateManager::instance.get()) service->SimulateSuggested();
            ReturnToSplash();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Simulate Mandatory Update",
        [this] {
            ShowToast(MANDATORY_MESSAGE);
            if (VersionUpdateManager* service = VersionUpdateManager::instance.get()) service->SimulateMandatory();
            ReturnToSplash();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Last Checked", [] { return DebugLabelControl::FormatDate(stored().checkTime()); }, true, false);
    DebugLabelControl::Create(
        parent, "Result", [] { return DebugPageText::EnumTitle(stored().result()); }, false, false);
    DebugLabelControl::Create(
        parent, "Checked Version", [] { return stored().version().empty() ? std::string("None") : stored().version(); },
        false, false);
    DebugLabelControl::Create(
        parent, "Popup Shown", [] { return DebugLabelControl::FormatDate(stored().messageShownTime()); }, false, true);
}

}  // namespace Corvane
