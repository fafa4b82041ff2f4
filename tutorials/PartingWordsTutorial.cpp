/*
 * Plays two speeches over one dim and then points at the play button. Touches pass until the
 * screen settles, are blocked during the speeches, and pass again once FRIEND_SPEECH is hidden.
 * Taps lead through the speeches, and a watched click ends the play step.
 */
#include "tutorials/PartingWordsTutorial.h"

#include "ui/navigation/Screen.h"

namespace Corvane {

bool PartingWordsTutorial::IsButtonAllowed(std::string_view buttonName) const {
    return IsPlayOrSettingsFrom(static_cast<int>(Step::CLICK_ON_PLAY), buttonName);
}

bool PartingWordsTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void PartingWordsTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool PartingWordsTutorial::OnSettled() {
    SetPlayButtonEffect(false);
    SetBlockClicks(true);
    return true;
}

void PartingWordsTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep == static_cast<int>(Step::AGENT_SPEECH))
        SetDimmed(true);
    else if (m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY))
        BeginPlayButtonStep({PLAY_BUTTON});
}

void PartingWordsTutorial::OnStepHidden() {
    // The dim stays from the agent's speech into the friend's.
    if (m_currentStep == static_cast<int>(Step::FRIEND_SPEECH)) {
        // Hiding the last speech must unblock the background as well as clear the dim, or it would
        // keep catching clicks in the step that waits for one.
        SetBackground(false, false);
        SetPlayButtonEffect(true);
    } else if (m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY)) {
        StopWatching();
    }
}

void PartingWordsTutorial::OnTapToContinue() {
    if (m_currentStep == static_cast<int>(Step::AGENT_SPEECH))
        NextStep(DEFAULT_DELAY);
    else if (m_currentStep == static_cast<int>(Step::FRIEND_SPEECH))
        NextStep(0.0f);
}

}  // namespace Corvane
