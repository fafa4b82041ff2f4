/*
 * Shows a dimmed speech that a tap dismisses, then points the hand at play. The base class binds
 * the screen and watches the clicks, while the handlers here choose what each step needs by
 * m_currentStep.
 */
#include "tutorials/FinalMatchTutorial.h"

#include "ui/navigation/Screen.h"

namespace Corvane {

bool FinalMatchTutorial::IsButtonAllowed(std::string_view buttonName) const {
    return IsPlayOrSettingsFrom(static_cast<int>(Step::CLICK_ON_PLAY), buttonName);
}

bool FinalMatchTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void FinalMatchTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool FinalMatchTutorial::OnSettled() {
    // Clicks are left free from activation until the screen has settled, and are blocked only from
    // here.
    SetBlockClicks(true);
    SetPlayButtonEffect(false);
    return true;
}

void FinalMatchTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep == static_cast<int>(Step::FINAL_MATCH_INTRO))
        SetDimmed(true);
    else if (m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY))
        BeginPlayButtonStep({PLAY_BUTTON});
}

void FinalMatchTutorial::OnStepHidden() {
    // m_currentStep still names the step being left, so each branch undoes its own setup.
    if (m_currentStep == static_cast<int>(Step::FINAL_MATCH_INTRO))
        SetBackground(false, false);
    else if (m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY))
        StopWatching();
}

void FinalMatchTutorial::OnTapToContinue() {
    if (m_currentStep == static_cast<int>(Step::FINAL_MATCH_INTRO)) NextStep(0.0f);
}

}  // namespace Corvane
