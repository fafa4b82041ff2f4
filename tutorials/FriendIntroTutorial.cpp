/*
 * Greets the player with a dimmed speech, then opens the match features and points the hand at
 * play. A tap leads from the first step to the second, and each step's setup in OnStepShown has
 * its counterpart in OnStepHidden.
 */
#include "tutorials/FriendIntroTutorial.h"

#include "profile/ProgressGateManager.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

namespace {
// Called from the play step and again on completion, so the gates open even if that step was never
// shown.
void OpenMatchGates() {
    ProgressGateManager::SetOpen(ProgressGate::MATCH_START_UI, true);
    ProgressGateManager::SetOpen(ProgressGate::COMBO, true);
}
}  // namespace

bool FriendIntroTutorial::IsButtonAllowed(std::string_view buttonName) const {
    return IsPlayOrSettingsFrom(static_cast<int>(Step::CLICK_ON_PLAY), buttonName);
}

bool FriendIntroTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void FriendIntroTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool FriendIntroTutorial::OnSettled() {
    // Blocking starts only after the settle delay of 0.75 s; until then OnActivated leaves clicks
    // free.
    SetBlockClicks(true);
    SetPlayButtonEffect(false);
    return true;
}

void FriendIntroTutorial::OnStepShown() {
    ReportShownStep<Step>();
    switch (static_cast<Step>(m_currentStep)) {
        case Step::FRIEND_INTRO:
            SetDimmed(true);
            break;
        case Step::CLICK_ON_PLAY:
            // The gates open before the hand points at play, so they are already open when the
            // player taps it.
            OpenMatchGates();
            BeginPlayButtonStep({PLAY_BUTTON});
            break;
        default:
            break;
    }
}

void FriendIntroTutorial::OnStepHidden() {
    switch (static_cast<Step>(m_currentStep)) {
        case Step::FRIEND_INTRO:
            SetBackground(false, false);
            break;
        case Step::CLICK_ON_PLAY:
            StopWatching();
            break;
        default:
            break;
    }
}

void FriendIntroTutorial::OnTapToContinue() {
    // Taps count only during the speech; the play step is not left this way.
    if (m_currentStep == static_cast<int>(Step::FRIEND_INTRO)) NextStep(0.0f);
}

void FriendIntroTutorial::OnCompleted() {
    // However the sequence ends (also from the debug page), the match it leads to has both features.
    OpenMatchGates();
}

}  // namespace Corvane
