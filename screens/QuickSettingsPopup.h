#pragma once
// The pause sheet of the match ("quickSettings"): switches for sound effects, music and haptics that take
// effect and are saved at once, a way back to the match and a quit button that hands over to the quit
// confirmation. The match goes on underneath; the popup closes itself, as cancelled, when the match
// completes while it is open.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/navigation/Popup.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class Level;

class QuickSettingsPopup final : public Popup {
public:
    static constexpr const char* SOUND_SWITCH = "SoundToggleSwitch";
    static constexpr const char* MUSIC_SWITCH = "MusicToggleSwitch";
    static constexpr const char* HAPTICS_SWITCH = "HapticsToggleSwitch";
    static constexpr const char* CLICK_SOUND_ID = "buttonClick";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

    void OnSoundToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnHapticsToggleChanged(bool isOn);

    ToggleSwitch* soundSwitch() const { return m_soundToggleSwitch.get(); }
    ToggleSwitch* musicSwitch() const { return m_musicToggleSwitch.get(); }
    ToggleSwitch* hapticsSwitch() const { return m_hapticsToggleSwitch.get(); }

private:
    void OnLevelCompleted(Level& level);
    static void ReportOption(const char* option, bool on);
    void RemoveListeners();

    Engine::Ref<ToggleSwitch> m_soundToggleSwitch;
    Engine::Ref<ToggleSwitch> m_musicToggleSwitch;
    Engine::Ref<ToggleSwitch> m_hapticsToggleSwitch;
    std::optional<Engine::UiEvent<bool>::ListenerId> m_soundListener;
    std::optional<Engine::UiEvent<bool>::ListenerId> m_musicListener;
    std::optional<Engine::UiEvent<bool>::ListenerId> m_hapticsListener;
    Engine::Subscription m_levelCompleted;
};

}  // namespace Corvane
