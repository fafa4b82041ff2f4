/*
 * Edits the claimed day and date of the login bonus and keeps its progress gate in step with the
 * day. The "Reset" button and the day row's own reset share ResetBonus, which opens the gate,
 * clears the progress and saves.
 */
#include "debug/DebugBonusFtuePopup.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugDateTimeControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "progression/BonusFtueManager.h"

namespace Corvane {

namespace {

ProfileBonusFtue& bonus() {
    return Profile::instance().bonusFtue();
}

// Back to day 0 with the gate open, saved.
void ResetBonus() {
    ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, true);
    bonus().Reset();
    Profile::instance().Save();
}

}  // namespace

void DebugBonusFtuePopup::CreateControls(Engine::Transform* parent) {
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ResetBonus();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last Claimed Date", [] { return bonus().lastClaimedDate(); },
        [](const Engine::DateTime& date) { bonus().SetLastClaimedDate(date); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Last Claimed Day", [] { return bonus().lastClaimedDay(); },
        [](int day) {
            // The day is written before the feature is asked whether the last reward is collected,
            // so that the answer can take the new day into account.
            bonus().SetLastClaimedDay(day);
            const BonusFtueManager* feature = BonusFtueManager::instance.get();
            // Without the feature the day itself decides: MAX_DAYS counts as collected and closes
            // the gate, and a lower day opens it again.
            const bool collected = feature ? feature->IsLastRewardCollected() : day >= BonusFtueManager::MAX_DAYS;
            ProgressGateManager::SetOpen(ProgressGate::BONUS_FTUE, !collected);
            Profile::instance().Save();
        },
        ResetBonus, 0, BonusFtueManager::MAX_DAYS, true, true);
}

}  // namespace Corvane
