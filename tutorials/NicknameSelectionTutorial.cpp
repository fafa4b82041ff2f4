/*
 * Drives the nickname lesson as a chain of steps, with m_currentStep telling the shared hooks what
 * to set up, take down or do on a tap. OnActivated lets touches through until the screen settles;
 * OnSettled then blocks them and the first step follows. A tap, the popup's closing or a watched
 * click calls NextStep. The dim is carried across steps, so hiding one step prepares the next.
 */
#include "tutorials/NicknameSelectionTutorial.h"

#include "ui/navigation/Screen.h"

namespace Corvane {

bool NicknameSelectionTutorial::IsButtonAllowed(std::string_view buttonName) const {
    return IsPlayOrSettingsFrom(static_cast<int>(Step::CLICK_ON_PLAY), buttonName);
}

bool NicknameSelectionTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void NicknameSelectionTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool NicknameSelectionTutorial::OnSettled() {
    SetPlayButtonEffect(false);
    SetBlockClicks(true);
    return true;
}

void NicknameSelectionTutorial::OnStepShown() {
    ReportShownStep<Step>();
    switch (static_cast<Step>(m_currentStep)) {
        case Step::NICKNAME_INTRO:
            SetDimmed(true);
            break;
        case Step::NICKNAME_SELECTION_POPUP:
            // Only the popup's own closing leads on; a popup that cannot open is passed over.
            if (!ShowLiftedPopup(POPUP_ID, Params(), [this](bool canceled, const Params& param) {
                    OnNicknameSelectionPopupClosed(canceled, param);
                }))
                NextStep(DEFAULT_DELAY);
            break;
        case Step::CLICK_ON_PLAY:
            BeginPlayButtonStep({PLAY_BUTTON});
            break;
        // NICKNAME_FEEDBACK lands here because the intro's dim is still on and hiding the popup
        // step has blocked clicks again.
        default:
            break;
    }
}

void NicknameSelectionTutorial::OnNicknameSelectionPopupClosed(bool canceled, const Params& param) {
    (void)canceled;
    (void)param;
    // Takes off the spotlight that ShowLiftedPopup put on the popup.
    RemoveAllSpotlights();
    NextStep(DEFAULT_DELAY);
}

void NicknameSelectionTutorial::OnStepHidden() {
    switch (static_cast<Step>(m_currentStep)) {
        case Step::NICKNAME_INTRO:
            SetBlockClicks(false);  // the dim stays for the popup
            break;
        case Step::NICKNAME_SELECTION_POPUP:
            SetBlockClicks(true);
            break;
        case Step::NICKNAME_FEEDBACK:
            SetBackground(false, false);
            break;
        case Step::CLICK_ON_PLAY:
            StopWatching();
            break;
        default:
            break;
    }
}

void NicknameSelectionTutorial::OnTapToContinue() {
    // Taps do nothing during the popup step, which ends by the popup's closing or its failure to
    // open.
    if (m_currentStep == static_cast<int>(Step::NICKNAME_INTRO))
        NextStep(DEFAULT_DELAY);
    else if (m_currentStep == static_cast<int>(Step::NICKNAME_FEEDBACK))
        NextStep(0.0f);
}

}  // namespace Corvane
