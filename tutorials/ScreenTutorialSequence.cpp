/*
 * Lets a shown screen start a tutorial and supplies the waiting, watching and popup handling that
 * the concrete sequences build on. OnScreenShown stores the host and activates; Update then holds
 * step 0 until the host stops animating and OnSettled agrees. Later steps can switch on watching,
 * which remembers the step it was begun in, so that clicks and popup events arriving after that
 * step are ignored. BindMainScreen must run before a play-button step, because that step's hand,
 * shine and click test use the references it stores.
 */
#include "tutorials/ScreenTutorialSequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "profile/Profile.h"
#include "screens/MainScreen.h"
#include "ui/navigation/Popup.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

// ---- trigger -----------------------------------------------------------------------------------------------

void ScreenTutorialSequence::StartListening() {
    m_hostScreen = nullptr;
    m_onScreenShown = Screen::OnScreenShown.Subscribe(this, [this](Screen& screen) { OnScreenShown(screen); });
}

void ScreenTutorialSequence::StopListening() {
    m_onScreenShown.Reset();
}

void ScreenTutorialSequence::OnScreenShown(Screen& screen) {
    // A raise that began before the activation still reaches us: only a waiting sequence starts.
    if (m_state != State::WAITING_FOR_ACTIVATION || !Triggers(screen)) return;
    // Stored before Activate, since OnActivated overrides look up their screen from the host.
    m_hostScreen = &screen;
    Activate(DEFAULT_DELAY);
}

bool ScreenTutorialSequence::IsScreen(const Screen& screen, std::string_view id) {
    return screen.node().name() == id;
}

bool ScreenTutorialSequence::IsScreenAtLevel(const Screen& screen, std::string_view id, int level) {
    // With a level of 4, a player at 3 or 5 does not match.
    return IsScreen(screen, id) && Profile::instance().player().level() == level;
}

// ---- settling ----------------------------------------------------------------------------------------------

void ScreenTutorialSequence::Update() {
    TutorialSequence::Update();
    // Step 0 counts during its delay as well as while shown, so a screen that settles early moves
    // the sequence on without waiting for step 0 to appear.
    if (m_currentStep != 0 || (m_state != State::STEP_DELAY && m_state != State::STEP)) return;
    // A host that is gone does not hold the sequence up.
    if (const Screen* host = m_hostScreen.get(); host && host->animating()) return;
    // An override that returns false must leave step 0 or these states itself, otherwise it is
    // called again on the next Update.
    if (!OnSettled()) return;
    NextStep(SettleDelay());
}

// ---- binding -----------------------------------------------------------------------------------------------

MainScreen* ScreenTutorialSequence::mainScreen() const {
    return m_mainScreen.get();
}

Engine::Node* ScreenTutorialSequence::FindNamed(Engine::Node* root, std::string_view name) {
    return root ? root->FindInSubtree(name) : nullptr;
}

bool ScreenTutorialSequence::BindMainScreen() {
    MainScreen* screen = dynamic_cast<MainScreen*>(m_hostScreen.get());
    if (!screen) screen = Engine::SceneManager::FindComponentOfType<MainScreen>(true);
    m_mainScreen = screen;
    m_playButton = screen ? FindNamed(&screen->node(), PLAY_BUTTON) : nullptr;
    if (!screen)
        Engine::Log::Warning("Tutorial '" + Engine::Log::Printable(id()) + "' found no main screen");
    else if (!m_playButton)
        Engine::Log::Warning("Tutorial '" + Engine::Log::Printable(id()) + "' found no play button on the main screen");
    // A missing play button only warns; the result tells whether the screen was found.
    return screen != nullptr;
}

void ScreenTutorialSequence::SetPlayButtonEffect(bool on) const {
    if (MainScreen* screen = m_mainScreen.get()) screen->SetPlayButtonEffect(on);
}

void ScreenTutorialSequence::SetBackground(bool visible, bool blockClicks) const {
    SetDimmed(visible);
    SetBlockClicks(blockClicks);
}

void ScreenTutorialSequence::SetBlockClicks(bool blockClicks) const {
    if (TutorialBackground* back = background()) back->SetBlockClicks(blockClicks);
}

void ScreenTutorialSequence::SetDimmed(bool visible) const {
    if (TutorialBackground* back = background()) back->SetVisible(visible);
}

// ---- play-button step and popup pause ----------------------------------------------------------------------

bool ScreenTutorialSequence::IsPlayOrSettingsFrom(int playStep, std::string_view buttonName) const {
    // With a play step of 4, step 3 refuses every button; step 4 accepts SettingsButton and still
    // refuses PlayerAvatar.
    if (m_currentStep < playStep) return false;
    return buttonName == PLAY_BUTTON || buttonName == SETTINGS_BUTTON;
}

void ScreenTutorialSequence::BeginPlayButtonStep(std::vector<std::string> buttons) {
    // Must be called while the play step is current: the watched step number and the hand visual
    // are both read from the sequence's present step.
    WatchClicks(std::move(buttons));
    WatchPopups();
    const TutorialStep* current = currentStepObject();
    m_hand = current ? current->GetVisual(TutorialVisual::Type::HAND) : nullptr;
    if (TutorialVisual* visual = m_hand.get())
        visual->TrackUI(m_playButton.get(), PLAY_HAND_OFFSET_X, PLAY_HAND_OFFSET_Y);
    SetPlayButtonEffect(true);
}

void ScreenTutorialSequence::WatchClicks(std::vector<std::string> buttons) {
    m_watchedButtons = std::move(buttons);
    m_watchedStep = m_currentStep;
    m_onScreenButtonClicked = Screen::OnScreenButtonClicked.Subscribe(
        this, [this](Screen& screen, const std::string& name) { OnScreenButtonClicked(screen, name); });
}

void ScreenTutorialSequence::WatchPopups() {
    // Set here too, so the popup pause also works without WatchClicks; both share this one step
    // number.
    m_watchedStep = m_currentStep;
    m_popupPaused = false;
    m_onPopupHidden.Reset();
    m_onPopupShown = Popup::OnPopupShown.Subscribe(this, [this](Popup& popup) { OnPopupShown(popup); });
}

void ScreenTutorialSequence::StopWatching() {
    m_onScreenButtonClicked.Reset();
    m_onPopupShown.Reset();
    m_onPopupHidden.Reset();
    m_watchedButtons.clear();
    // With -1 the popup handlers return early if a raise already under way still reaches them.
    m_watchedStep = -1;
    m_popupPaused = false;
}

void ScreenTutorialSequence::OnScreenButtonClicked(Screen& screen, const std::string& buttonName) {
    // The watched step may have been left during this very raise.
    if (m_state != State::STEP || m_currentStep != m_watchedStep) return;
    const MainScreen* main = m_mainScreen.get();
    if (!main || screen.node().name() != main->node().name()) return;
    // If just PlayButton is watched, a click on SettingsButton is allowed by IsPlayOrSettingsFrom
    // yet leaves the step current.
    if (std::find(m_watchedButtons.begin(), m_watchedButtons.end(), buttonName) == m_watchedButtons.end()) return;
    OnWatchedClick(buttonName);
}

void ScreenTutorialSequence::OnWatchedClick(const std::string& buttonName) {
    (void)buttonName;
    NextStep(DEFAULT_DELAY);
}

void ScreenTutorialSequence::OnPopupShown(Popup& popup) {
    (void)popup;
    if (m_currentStep != m_watchedStep || m_watchedStep < 0) return;
    // The two popup subscriptions take turns, so a second popup opening during the pause does not
    // hide the step again.
    m_onPopupShown.Reset();
    m_onPopupHidden = Popup::OnPopupHidden.Subscribe(this, [this](Popup& hidden) { OnPopupHidden(hidden); });
    m_popupPaused = true;
    if (TutorialStep* current = currentStepObject()) current->Hide();
}

void ScreenTutorialSequence::OnPopupHidden(Popup& popup) {
    (void)popup;
    if (m_currentStep != m_watchedStep || m_watchedStep < 0) return;
    m_onPopupHidden.Reset();
    m_onPopupShown = Popup::OnPopupShown.Subscribe(this, [this](Popup& shown) { OnPopupShown(shown); });
    m_popupPaused = false;
    if (TutorialStep* current = currentStepObject()) current->Show();
}

// ---- popups of a step --------------------------------------------------------------------------------------

bool ScreenTutorialSequence::ShowLiftedPopup(const char* popupId, const Params& param,
                                             std::function<void(bool, const Params&)> closed) {
    PopupManager* popups = PopupManager::instance.get();
    if (popups) {
        // The closing may come after the sequence is gone, so the callback holds a Ref and tests
        // it instead of using this.
        const Engine::Ref<ScreenTutorialSequence> self(this);
        // Copied now for comparison: a popup opened in step 2 and closed in step 3 does not call
        // closed.
        const int step = m_currentStep;
        popups->Show(
            popupId,
            [self, step, closed = std::move(closed)](bool canceled, const Params& result) {
                ScreenTutorialSequence* sequence = self.get();
                if (!sequence || sequence->m_state != State::STEP || sequence->m_currentStep != step) return;
                closed(canceled, result);
            },
            param, false);
    }
    // Success is judged by the name of the current popup; without a manager the pointer stays null
    // and the same warning follows.
    Popup* shown = popups ? popups->GetCurrentPopup() : nullptr;
    if (!shown || shown->node().name() != popupId) {
        Engine::Log::Warning("Tutorial '" + Engine::Log::Printable(id()) + "' could not open the popup '" +
                             std::string(popupId) + "'");
        return false;
    }
    // The spotlight is not removed here when the popup closes; that falls to the caller's closed
    // handler.
    AddSpotlight(&shown->node(), false);
    return true;
}

}  // namespace Corvane
