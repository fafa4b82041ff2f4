/*
 * Points the player at the play button of the Lightning Storm tile on the pre-match screen.
 * OnActivated finds the tile and its button, OnSettled checks that the button can be seen, and
 * CLICK_ON_PLAY then lifts it with a spotlight and sends the hand there. The step ends when a
 * screen is hidden. If no button is visible the sequence resets itself and waits for another
 * showing.
 */
#include "tutorials/BoosterSelectionTutorial.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "screens/PreMatchBoosterElement.h"
#include "screens/PreMatchScreen.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

bool BoosterSelectionTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return false;
}

bool BoosterSelectionTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, PRE_MATCH_SCREEN, TRIGGER_LEVEL);
}

void BoosterSelectionTutorial::OnActivated() {
    PreMatchScreen* screen = dynamic_cast<PreMatchScreen*>(hostScreen());
    if (!screen) screen = Engine::SceneManager::FindComponentOfType<PreMatchScreen>(true);
    m_preMatchScreen = screen;
    // Cleared first because OnSettled can reset the sequence and a later showing activates it
    // again; an old tile must not survive a search that finds none.
    m_boosterElement = nullptr;
    m_playButton = nullptr;
    if (screen) {
        // The first active Lightning Storm tile, in hierarchy order.
        for (PreMatchBoosterElement* element : screen->node().GetComponentsInChildren<PreMatchBoosterElement>(false)) {
            if (element->booster().type != BoosterType::LIGHTNING_STORM) continue;
            m_boosterElement = element;
            m_playButton = FindNamed(&element->node(), PLAY_BUTTON);
            break;
        }
    }
    // Until the screen is idle its own buttons do not act anyway; without a tile there is nothing to teach.
    SetBlockClicks(m_playButton.get() != nullptr);
}

bool BoosterSelectionTutorial::PlayButtonShown() const {
    const Engine::Node* button = m_playButton.get();
    // The button must exist and be active together with all its parents.
    return button && button->activeInHierarchy();
}

bool BoosterSelectionTutorial::OnSettled() {
    if (PlayButtonShown()) return true;
    // Nothing to lift: leave the screen usable and teach at the next showing.
    Engine::Log::Info("Tutorial '" + Engine::Log::Printable(id()) +
                      "' found no Lightning Storm play button on the pre-match screen; it waits for the next showing");
    Reset();
    return false;
}

void BoosterSelectionTutorial::OnStepShown() {
    ReportShownStep<Step>();
    if (m_currentStep != static_cast<int>(Step::CLICK_ON_PLAY)) return;
    const TutorialStep* current = currentStepObject();
    m_hand = current ? current->GetVisual(TutorialVisual::Type::HAND) : nullptr;
    if (TutorialVisual* visual = m_hand.get()) visual->TrackUI(m_playButton.get(), HAND_OFFSET_X, HAND_OFFSET_Y);
    AddSpotlight(m_playButton.get(), false);
    // Held only while this step shows; OnStepHidden drops it.
    m_onScreenHidden = Screen::OnScreenHidden.Subscribe(this, [this](Screen& screen) { OnScreenHidden(screen); });
}

void BoosterSelectionTutorial::OnScreenHidden(Screen& screen) {
    (void)screen;
    // The screen is not compared, so any screen that hides during this step counts as the player
    // moving on.
    if (m_state == State::STEP && m_currentStep == static_cast<int>(Step::CLICK_ON_PLAY)) NextStep(DEFAULT_DELAY);
}

void BoosterSelectionTutorial::OnStepHidden() {
    if (m_currentStep != static_cast<int>(Step::CLICK_ON_PLAY)) return;
    m_onScreenHidden.Reset();
    RemoveSpotlight(m_playButton.get());
}

}  // namespace Corvane
