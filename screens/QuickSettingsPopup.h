#pragma once
// The pause sheet of the match ("quickSettings"): switches for sound effects, music and haptics that take
// effect and are saved at once, a way back to the match and a quit button that hands over to the quit
// confirmation. The match goes on underneath; the popup closes itself, as cancelled, when the match
// completes while it is open.
#include <string>

#include "engine/core/Event.h"
#include "screens/SoundSwitches.h"
#include "ui/navigation/Popup.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class Level;

class QuickSettingsPopup final : public Popup {
public:
    static constexpr const char* SOUND_SWITCH = SoundSwitches::SOUND_SWITCH;
    static constexpr const char* MUSIC_SWITCH = SoundSwitches::MUSIC_SWITCH;
    static constexpr const char* HAPTICS_SWITCH = SoundSwitches::HAPTICS_SWITCH;
    static constexpr const char* CLICK_SOUND_ID = SoundSwitches::CLICK_SOUND_ID;

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

    void OnSoundToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnHapticsToggleChanged(bool isOn);

    ToggleSwitch* soundSwitch() const { return m_switches.sound(); }
    ToggleSwitch* musicSwitch() const { return m_switches.music(); }
    ToggleSwitch* hapticsSwitch() const { return m_switches.haptics(); }

private:
    void OnLevelCompleted(Level& level);

    SoundSwitches m_switches;
    Engine::Subscription m_levelCompleted;
};

}  // namespace Corvane
