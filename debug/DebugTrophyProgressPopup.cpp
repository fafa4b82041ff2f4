/*
 * Offers two number rows that read and write the trophy progress in the profile directly. Setting
 * the tier also clears what was counted within the old one.
 */
#include "debug/DebugTrophyProgressPopup.h"

#include "debug/DebugSpacerControl.h"
#include "debug/DebugValueControl.h"
#include "profile/Profile.h"
#include "progression/TrophyProgressManager.h"

namespace Corvane {

namespace {

ProfileTrophyProgress& road() {
    return Profile::instance().trophyProgress();
}

}  // namespace

void DebugTrophyProgressPopup::CreateControls(Engine::Transform* parent) {
    DebugValueControl::Create(
        parent, "Current Tier", [] { return road().currentTier(); },
        [this](int tier) {
            road().SetCurrentTier(tier);
            // Progress and pending trophies belong to the tier left behind, so both restart at 0
            // before Refresh redraws the rows.
            road().SetProgress(0);
            road().SetPending(0);
            Refresh();
        },
        nullptr, 0, 999999, true, true);
    DebugSpacerControl::Create(parent);
    // The bound belongs to the tier current now; an empty road has no tier, and then nothing but 0 fits.
    const TrophyProgressManager* catalogue = TrophyProgressManager::instance.get();
    // Without a catalogue the tier is null as well, which makes the range 0 to 0.
    const TrophyProgressTier* tier = catalogue ? catalogue->GetTier(road().currentTier()) : nullptr;
    const int bound = tier ? tier->trophiesRequired : 0;
    DebugValueControl::Create(
        parent, "Progress in Tier", [] { return road().progress(); }, [](int value) { road().SetProgress(value); },
        [] { road().SetProgress(0); }, 0, bound, true, true);
}

}  // namespace Corvane
