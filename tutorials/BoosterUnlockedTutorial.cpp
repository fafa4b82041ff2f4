/*
 * Binds the main screen on activation and opens the feature gates when the play step shows, just
 * before the hand points at play. The base class watches the clicks until OnStepHidden stops it.
 */
#include "tutorials/BoosterUnlockedTutorial.h"

#include "profile/ProgressGateManager.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

namespace {
// Shared by the play step and by completion, so both leave the same gates open.
void OpenBoosterGates() {
    ProgressGateManager::SetOpen(ProgressGate::BOOSTERS, true);
    ProgressGateManager::SetOpen(ProgressGate::PRE_MATCH, true);
    ProgressGateManager::SetOpen(ProgressGate::BONUS_ITEMS, true);
}
}  // namespace

bool BoosterUnlockedTutorial::IsButtonAllowed(std::string_view buttonName) const {
    return IsPlayOrSettingsFrom(static_cast<int>(Step::CLICK_ON_PLAY), buttonName);
}

bool BoosterUnlockedTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void BoosterUnlockedTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool BoosterUnlockedTutorial::OnSettled() {
    SetPlayButtonEffect(false);
    return true;
}

void BoosterUnlockedTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep != static_cast<int>(Step::CLICK_ON_PLAY)) return;
    // Pre-match is open before the click, so play leads there.
    OpenBoosterGates();
    BeginPlayButtonStep({PLAY_BUTTON});
    // Comes after BeginPlayButtonStep so that the unblocked state is the last one set for this
    // step.
    SetBlockClicks(false);
}

void BoosterUnlockedTutorial::OnStepHidden() {
    if (m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY)) StopWatching();
}

void BoosterUnlockedTutorial::OnCompleted() {
    // Covers a sequence that completes without having shown its play step.
    OpenBoosterGates();
}

}  // namespace Corvane
