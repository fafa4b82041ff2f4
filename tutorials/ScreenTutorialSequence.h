#pragma once
// The base of the tutorials that run on a menu screen (main, pre-match, post-match). It holds the habits
// they share, written once:
//
// - Screen trigger: while waiting, every screen shown is offered to Triggers; the first that passes
//   becomes the host screen and the sequence activates with the default delay (INITIAL first).
// - Settling wait: from the first frame after activation, while the current step is INITIAL, the sequence
//   waits for the host screen to stop animating, then runs OnSettled (the settle actions) and moves on
//   after SettleDelay. INITIAL therefore shows only when the screen still animates once the activation
//   delay has run out. The host screen keeps its input until then: OnActivated usually lets touches
//   through the background.
// - Step report name: ReportShownStep<Step>() at the start of OnStepShown reports a step with visuals
//   under its member's name ("CLICK_ON_PLAY" -> "Click On Play"), an index without a member as its
//   number.
// - Play-button step: the hand follows the main screen's play button (200, 0) from it, the play shine goes
//   on, and a click the main screen reports on one of the watched buttons moves on after the default delay.
// - Popup pause: while such a step is current, a popup shown hides the step's visuals and the next popup
//   hidden shows them again.
//
// Whatever a step starts (watched clicks, the popup pause) the step's OnStepHidden ends with
// StopWatching, which also runs when the sequence is completed or reset from outside.
//
// Sections: trigger · settling · reports · play-button step and popup pause · fields
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "foundation/types/EnumMembers.h"
#include "screens/MainScreen.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialVisual.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class Popup;
class Screen;

class ScreenTutorialSequence : public TutorialSequence {
public:
    static constexpr const char* MAIN_SCREEN = "main";
    static constexpr const char* PRE_MATCH_SCREEN = "preMatch";
    static constexpr const char* POST_MATCH_SCREEN = "postMatch";
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* PLAYER_AVATAR = "PlayerAvatar";
    // Where the hand stands beside the play button.
    static constexpr float PLAY_HAND_OFFSET_X = 200.0f;
    static constexpr float PLAY_HAND_OFFSET_Y = 0.0f;

    // The screen the sequence was started on; null while waiting or once that screen is gone.
    Screen* hostScreen() const { return m_hostScreen.get(); }
    MainScreen* mainScreen() const;
    Engine::Node* playButton() const { return m_playButton.get(); }
    TutorialVisual* hand() const { return m_hand.get(); }

protected:
    // ---- trigger
    void StartListening() override;
    void StopListening() override;
    // Whether this screen, just shown, starts the sequence (read at that moment).
    virtual bool Triggers(const Screen& screen) const = 0;
    void OnScreenShown(Screen& screen);
    // Whether the shown screen is `id` and the player's level is exactly `level`.
    static bool IsScreenAtLevel(const Screen& screen, std::string_view id, int level);
    static bool IsScreen(const Screen& screen, std::string_view id);

    // ---- settling
    // The base timing, then the settling test.
    void Update() override;
    // The settle actions; false leaves the sequence where the actions put it (no step follows).
    virtual bool OnSettled() { return true; }
    virtual float SettleDelay() const { return DEFAULT_DELAY; }

    // ---- reports
    template <ReflectedEnum Step>
    void ReportShownStep() {
        const TutorialStep* current = currentStepObject();
        if (!current || current->empty()) return;
        const std::string_view member = EnumName(static_cast<Step>(m_currentStep));
        ReportStepEvent(member.empty() ? std::to_string(m_currentStep) : StepReportName(member));
    }

    // ---- binding
    // The main screen from the host (or the scene) and its play button; false without the screen.
    bool BindMainScreen();
    // The named node under `root`: the root itself first, then its descendants, inactive ones too.
    static Engine::Node* FindNamed(Engine::Node* root, std::string_view name);
    void SetPlayButtonEffect(bool on) const;
    void SetBackground(bool visible, bool blockClicks) const;
    void SetBlockClicks(bool blockClicks) const;
    void SetDimmed(bool visible) const;

    // ---- play-button step and popup pause
    // The hand of the current step follows the play button, the shine goes on, a click on one of
    // `buttons` reported by the main screen moves on, and popups pause the step.
    void BeginPlayButtonStep(std::vector<std::string> buttons);
    // The buttons a main-screen lesson with a play-button step allows: none before `playStep`, then only
    // play and settings.
    bool IsPlayOrSettingsFrom(int playStep, std::string_view buttonName) const;
    // A click reported by a screen named like the main screen on one of `buttons` calls OnWatchedClick.
    void WatchClicks(std::vector<std::string> buttons);
    // While the current step stays current, popups hide its visuals until the next one is hidden.
    void WatchPopups();
    // Ends the watched clicks and the popup pause.
    void StopWatching();
    virtual void OnWatchedClick(const std::string& buttonName);
    bool paused() const { return m_popupPaused; }

    // ---- popups of a step
    // Opens the popup (navigation kept) and lifts it above the background; its closing calls `closed`
    // while the step that opened it is still current. False (with a warning) when it did not open.
    bool ShowLiftedPopup(const char* popupId, const Params& param, std::function<void(bool, const Params&)> closed);

    // ---- fields
    Engine::Ref<Screen> m_hostScreen;
    Engine::Ref<MainScreen> m_mainScreen;
    Engine::Ref<Engine::Node> m_playButton;
    Engine::Ref<TutorialVisual> m_hand;

private:
    void OnScreenButtonClicked(Screen& screen, const std::string& buttonName);
    void OnPopupShown(Popup& popup);
    void OnPopupHidden(Popup& popup);

    Engine::Subscription m_onScreenShown;
    Engine::Subscription m_onScreenButtonClicked;
    Engine::Subscription m_onPopupShown;
    Engine::Subscription m_onPopupHidden;
    std::vector<std::string> m_watchedButtons;
    int m_watchedStep = -1;
    bool m_popupPaused = false;
};

}  // namespace Corvane
