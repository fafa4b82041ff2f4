#include "tutorials/ZeroBoostersTutorial.h"

#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

bool ZeroBoostersTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return false;
}

bool ZeroBoostersTutorial::TriggerHolds() {
    if (!ProgressGateManager::IsOpen(ProgressGate::BOOSTERS) ||
        ProgressGateManager::IsOpen(ProgressGate::FREE_BOOSTER_BOX))
        return false;
    long long total = 0;
    for (const auto& [type, entry] : Profile::instance().boosters().boosters()) total += entry.count;
    return total == 0;
}

bool ZeroBoostersTutorial::Triggers(const Screen& screen) const {
    return IsScreen(screen, MAIN_SCREEN) && TriggerHolds();
}

void ZeroBoostersTutorial::OnActivated() {
    BindMainScreen();
    SetBlockClicks(false);
}

bool ZeroBoostersTutorial::OnSettled() {
    SetBlockClicks(true);
    return true;
}

void ZeroBoostersTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep == static_cast<int>(Step::ZERO_BOOSTERS))
        SetDimmed(true);
    else if (m_currentStep == static_cast<int>(Step::FINAL))
        Reset();  // back to waiting: the next empty-handed visit runs it again
}

void ZeroBoostersTutorial::OnStepHidden() {
    if (m_currentStep == static_cast<int>(Step::ZERO_BOOSTERS)) SetBackground(false, false);
}

void ZeroBoostersTutorial::OnTapToContinue() {
    if (m_currentStep != static_cast<int>(Step::ZERO_BOOSTERS)) return;
    NextStep(DEFAULT_DELAY);
    // Granted only when the player has read the step: a run cut short (the game closed, the debug page)
    // gives nothing.
    Profile& profile = Profile::instance();
    profile.boosters().Add(BoosterType::LIGHTNING_STORM, GRANTED_BOOSTERS);
    profile.Save();
}

}  // namespace Corvane
