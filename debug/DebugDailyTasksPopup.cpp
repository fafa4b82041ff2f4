/*
 * Builds the daily tasks page: a reset button, a spacer and two number rows for progress and the
 * last claimed tier. Each row reads and writes the profile's daily tasks through callbacks, and
 * each write is followed by a save.
 */
#include "debug/DebugDailyTasksPopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/DailyTasksManager.h"

namespace Corvane {

namespace {

// Fetched anew on each call, so the callbacks keep no reference to the daily tasks between uses.
ProfileDailyTasks& tasks() {
    return Profile::instance().dailyTasks();
}

}  // namespace

void DebugDailyTasksPopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The gate is opened as well, so a reset also leaves the feature's gate open.
            ProgressGateManager::SetOpen(ProgressGate::DAILY_TASKS, true);
            tasks().Reset();
            Profile::instance().Save();
            // The number rows below show data that this button has just changed.
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    const DailyTasksManager* feature = DailyTasksManager::instance.get();
    // Fixed when the page is built: the live feature's maximum if there is one, otherwise the last
    // target.
    const int most = feature ? feature->max() : DailyTasksManager::TARGETS.back();
    DebugValueControl::Create(
        parent, "Progress", [] { return tasks().progress(); },
        [](int value) {
            tasks().SetProgress(value);
            Profile::instance().Save();
        },
        [] {
            tasks().SetProgress(0);
            Profile::instance().Save();
        },
        0, most, true, false);
    DebugValueControl::Create(
        parent, "Last Tier Claimed", [] { return tasks().lastClaimedReward(); },
        [](int value) {
            tasks().SetLastClaimedReward(value);
            Profile::instance().Save();
        },
        [] {
            tasks().SetLastClaimedReward(0);
            // Runs from 0 to the number of targets; this row closes the card that the progress row
            // opens.
            Profile::instance().Save();
        },
        0, static_cast<int>(DailyTasksManager::TARGETS.size()), false, true);
}

}  // namespace Corvane
