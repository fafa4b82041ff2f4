/*
 * Lifts the free booster box button above a dimmed main screen and waits for the box overlay to
 * open. OnActivated finds the button, OnStepShown spotlights it and subscribes to the overlay, and
 * OnStepHidden reverses both. Update checks on each frame of the box step that the box still has
 * rewards pending, and otherwise completes the sequence.
 */
#include "tutorials/FreeBoosterBoxTutorial.h"

#include "engine/ui/RectTransform.h"
#include "progression/FreeBoosterBoxManager.h"
#include "screens/FreeBoosterBoxOverlay.h"
#include "screens/MainScreen.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

bool FreeBoosterBoxTutorial::IsButtonAllowed(std::string_view buttonName) const {
    if (m_currentStep < static_cast<int>(Step::FREE_BOOSTER_BOX)) return false;
    const Engine::Node* button = m_freeBoosterBoxButton.get();
    // Compares with the name of the node that was found and falls back on the constant when there
    // is none.
    return buttonName == (button ? std::string_view(button->name()) : std::string_view(FREE_BOOSTER_BOX_BUTTON));
}

bool FreeBoosterBoxTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, TRIGGER_LEVEL);
}

void FreeBoosterBoxTutorial::OnActivated() {
    BindMainScreen();
    m_freeBoosterBoxButton = m_mainScreen ? FindNamed(&m_mainScreen->node(), FREE_BOOSTER_BOX_BUTTON) : nullptr;
    SetBlockClicks(false);
}

bool FreeBoosterBoxTutorial::OnSettled() {
    SetPlayButtonEffect(false);
    return true;
}

void FreeBoosterBoxTutorial::Update() {
    // Before the settling test, so the frame that makes the box step current does not watch it yet; from
    // the next one on it does, through the step's delay too.
    if (m_currentStep == static_cast<int>(Step::FREE_BOOSTER_BOX) &&
        (m_state == State::STEP_DELAY || m_state == State::STEP)) {
        // A missing manager counts as a box that is not ready.
        const FreeBoosterBoxManager* box = FreeBoosterBoxManager::instance.get();
        if (!box || !box->rewardsPending()) {
            Complete();  // a shown step is left first, so nothing of it outlives the sequence
            return;
        }
    }
    ScreenTutorialSequence::Update();
}

void FreeBoosterBoxTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep != static_cast<int>(Step::FREE_BOOSTER_BOX)) return;
    SetPlayButtonEffect(false);
    SetBackground(true, true);
    Engine::Node* button = m_freeBoosterBoxButton.get();
    AddSpotlight(button, false);
    const TutorialStep* current = currentStepObject();
    m_hand = current ? current->GetVisual(TutorialVisual::Type::HAND) : nullptr;
    if (TutorialVisual* visual = m_hand.get()) {
        const Engine::RectTransform* rect = button ? button->GetComponent<Engine::RectTransform>() : nullptr;
        const float width = rect ? rect->rect().width : 0.0f;
        const float height = rect ? rect->rect().height : 0.0f;
        // Half the size to the left and down leads from the centre to the lower-left corner, and
        // HAND_DROP goes further down. A 200 by 100 button gives (-100, -114); without a rect the
        // offset is just (0, -64).
        visual->TrackUI(button, -0.5f * width, -0.5f * height - HAND_DROP);
    }
    m_onOverlayShown = FreeBoosterBoxOverlay::OnShow.Subscribe(this, [this] { OnFreeBoosterBoxOverlayShown(); });
    WatchClicks({PLAY_BUTTON, PLAYER_AVATAR});
    WatchPopups();
}

void FreeBoosterBoxTutorial::OnFreeBoosterBoxOverlayShown() {
    // The overlay counts only while the box step is on show, not during its delay.
    if (m_state == State::STEP && m_currentStep == static_cast<int>(Step::FREE_BOOSTER_BOX)) NextStep(DEFAULT_DELAY);
}

void FreeBoosterBoxTutorial::OnStepHidden() {
    if (m_currentStep != static_cast<int>(Step::FREE_BOOSTER_BOX)) return;
    // Dropped first, so that an overlay opening later cannot reach a step that has been left.
    m_onOverlayShown.Reset();
    StopWatching();
    SetPlayButtonEffect(true);
    SetDimmed(false);
    SetBlockClicks(false);
    RemoveSpotlight(m_freeBoosterBoxButton.get());
}

}  // namespace Corvane
