/*
 * Keeps the popup tied to its switches and to the match from OnShow until OnHide. A switch change
 * goes straight to the matching SoundSwitches call, while buttons and match completion end in
 * Close, whose flag tells a cancel from a quit.
 */
#include "screens/QuickSettingsPopup.h"

#include "engine/core/Node.h"
#include "match/Level.h"

namespace Corvane {

void QuickSettingsPopup::OnInit() {
    m_switches.Bind(&node());
}

void QuickSettingsPopup::OnShow(const Params& param) {
    (void)param;
    // Every showing reads the switches back from the profile.
    m_switches.Show();
    m_levelCompleted = Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); });
    // Attached after Show has read the profile, so these handlers are for changes made later.
    m_switches.Listen([this](bool on) { OnSoundToggleChanged(on); }, [this](bool on) { OnMusicToggleChanged(on); },
                      [this](bool on) { OnHapticsToggleChanged(on); });
}

void QuickSettingsPopup::OnHide() {
    // Dropped with the switch listeners, so a hidden popup does not answer a completed match;
    // OnShow subscribes anew.
    m_levelCompleted.Reset();
    m_switches.StopListening();
}

void QuickSettingsPopup::OnBackKey() {
    PressOnBackKeyUp("CloseButton");
}

void QuickSettingsPopup::OnButtonClicked(const std::string& name) {
    if (name == "CloseButton" || name == "CancelButton")
        Close(true);
    else if (name == "QuitButton")
        Close(false);
}

void QuickSettingsPopup::OnLevelCompleted(Level& level) {
    (void)level;
    Close(true);
}

void QuickSettingsPopup::OnSoundToggleChanged(bool isOn) {
    SoundSwitches::ApplySound(isOn);
}

void QuickSettingsPopup::OnMusicToggleChanged(bool isOn) {
    SoundSwitches::ApplyMusic(isOn);
}

void QuickSettingsPopup::OnHapticsToggleChanged(bool isOn) {
    SoundSwitches::ApplyHaptics(isOn);
}

}  // namespace Corvane
