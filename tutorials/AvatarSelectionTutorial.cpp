/*
 * Leads the player through choosing an avatar on the main screen: an introduction, the selection
 * popup, a look at the new avatar, then a press on play. m_currentStep ties the methods together:
 * OnStepShown sets up the step it names and OnStepHidden undoes that or prepares the next. Taps
 * move on from the introduction and the feedback, while closing the popup moves on from the
 * selection.
 */
#include "tutorials/AvatarSelectionTutorial.h"

#include <charconv>
#include <string>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "screens/MainScreen.h"
#include "screens/PlayerAvatar.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

// Reads the level from the build settings on first use and keeps it; a negative m_triggerLevel
// means not read yet. The whole text must be a number from 0 up: "12" gives 12, while "12a", "-3",
// an empty text or an overflowing number gives the default. The default is kept too, so the
// warning is not repeated on each call.
int AvatarSelectionTutorial::triggerLevel() const {
    if (m_triggerLevel >= 0) return m_triggerLevel;
    const std::string text = Engine::BuildSettings::Get(LEVEL_SETTING);
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || level < 0) {
        Engine::Log::Warning(std::string("The build setting '") + LEVEL_SETTING + "' is no level (\"" +
                             Engine::Log::Printable(text) + "\"); the avatar tutorial starts at level " +
                             std::to_string(DEFAULT_LEVEL));
        level = DEFAULT_LEVEL;
    }
    m_triggerLevel = level;
    return level;
}

// No button is allowed before the play step, whatever its name. The comparison relies on the order
// of the Step values.
bool AvatarSelectionTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return m_currentStep >= static_cast<int>(Step::CLICK_ON_PLAY);
}

bool AvatarSelectionTutorial::Triggers(const Screen& screen) const {
    return IsScreenAtLevel(screen, MAIN_SCREEN, triggerLevel());
}

void AvatarSelectionTutorial::OnActivated() {
    // Must come first, as the avatar is searched for under m_mainScreen. Either may be absent, so
    // later steps check the avatar before using it.
    BindMainScreen();
    Engine::Node* avatar = m_mainScreen ? FindNamed(&m_mainScreen->node(), PLAYER_AVATAR) : nullptr;
    m_playerAvatar = avatar ? avatar->GetComponent<PlayerAvatar>() : nullptr;
    SetBlockClicks(false);
}

bool AvatarSelectionTutorial::OnSettled() {
    SetBlockClicks(true);  // the play shine stays as the screen set it
    return true;
}

void AvatarSelectionTutorial::OnStepShown() {
    ReportShownStep<Step>();
    switch (static_cast<Step>(m_currentStep)) {
        case Step::AVATAR_INTRO:
            SetDimmed(true);
            break;
        // If the popup cannot be shown, its close callback will not come, so the step moves on by
        // itself instead of stalling.
        case Step::AVATAR_SELECTION_POPUP:
            // Opened without its close button: only a choice leads on.
            if (!ShowLiftedPopup(POPUP_ID, Params{{CLOSE_ALLOWED, false}}, [this](bool canceled, const Params& param) {
                    OnAvatarSelectionPopupClosed(canceled, param);
                }))
                NextStep(DEFAULT_DELAY);
            break;
        case Step::AVATAR_FEEDBACK:
            if (PlayerAvatar* avatar = m_playerAvatar.get()) AddSpotlight(&avatar->node(), false);
            break;
        case Step::CLICK_ON_PLAY: {
            const PlayerAvatar* avatar = m_playerAvatar.get();
            // Falls back to the fixed names when the play button or the avatar was not found, so
            // the list always holds two entries.
            std::vector<std::string> buttons{m_playButton ? m_playButton->name() : std::string(PLAY_BUTTON)};
            buttons.push_back(avatar ? avatar->node().name() : std::string(PLAYER_AVATAR));
            if (avatar) RemoveSpotlight(&m_playerAvatar->node());
            BeginPlayButtonStep(std::move(buttons));
            break;
        }
        default:
            break;
    }
}

// Moves on however the popup was closed; the choice is not read here but picked up by the avatar's
// Refresh when the step is hidden.
void AvatarSelectionTutorial::OnAvatarSelectionPopupClosed(bool canceled, const Params& param) {
    (void)canceled;
    (void)param;
    RemoveAllSpotlights();
    NextStep(DEFAULT_DELAY);
}

void AvatarSelectionTutorial::OnStepHidden() {
    switch (static_cast<Step>(m_currentStep)) {
        case Step::AVATAR_INTRO:
            // Lets clicks through so the popup that follows can be used; they are blocked again
            // once that step is hidden.
            SetBlockClicks(false);
            break;
        case Step::AVATAR_SELECTION_POPUP:
            if (PlayerAvatar* avatar = m_playerAvatar.get()) avatar->Refresh();  // shows the choice just made
            SetBlockClicks(true);
            break;
        case Step::AVATAR_FEEDBACK:
            SetBackground(false, false);
            break;
        case Step::CLICK_ON_PLAY:
            StopWatching();
            break;
        default:
            break;
    }
}

// Taps during the popup and play steps do nothing, so the player cannot skip the choice by
// tapping.
void AvatarSelectionTutorial::OnTapToContinue() {
    if (m_currentStep == static_cast<int>(Step::AVATAR_INTRO))
        NextStep(DEFAULT_DELAY);
    else if (m_currentStep == static_cast<int>(Step::AVATAR_FEEDBACK))
        NextStep(0.0f);
}

void AvatarSelectionTutorial::OnCompleted() {
    RemoveAllSpotlights();
}

}  // namespace Corvane
