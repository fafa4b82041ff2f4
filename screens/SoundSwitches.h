#pragma once
// The sound-effect, music and haptics switches that the settings popup and the match's pause sheet both
// carry ("SoundToggleSwitch", "MusicToggleSwitch", "HapticsToggleSwitch"). Showing them reads their values
// back from the profile, silently and without animation; a change writes the profile's setting at once
// (a volume is exactly 1 or 0), applies it, reports "options" and saves. Sound switched on plays the click:
// the player's proof that sound is back.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class SoundSwitches {
public:
    static constexpr const char* SOUND_SWITCH = "SoundToggleSwitch";
    static constexpr const char* MUSIC_SWITCH = "MusicToggleSwitch";
    static constexpr const char* HAPTICS_SWITCH = "HapticsToggleSwitch";
    static constexpr const char* CLICK_SOUND_ID = "buttonClick";

    using Handler = std::function<void(bool)>;

    // Binds the three switches by name under `root` (a missing one stays null and is passed over).
    void Bind(Engine::Node* root);
    // Sets each switch from the profile's settings, raising no change event.
    void Show() const;
    // Calls the handlers with each switch's new value until StopListening (listening again replaces them).
    void Listen(Handler sound, Handler music, Handler haptics);
    void StopListening();

    ToggleSwitch* sound() const { return m_sound.get(); }
    ToggleSwitch* music() const { return m_music.get(); }
    ToggleSwitch* haptics() const { return m_haptics.get(); }

    // What a change of each switch does.
    static void ApplySound(bool isOn);
    static void ApplyMusic(bool isOn);
    static void ApplyHaptics(bool isOn);
    // The "options" event of a settings switch: its option and "on" or "off".
    static void ReportOption(const char* option, bool on);

private:
    using ListenerId = Engine::UiEvent<bool>::ListenerId;

    Engine::Ref<ToggleSwitch> m_sound;
    Engine::Ref<ToggleSwitch> m_music;
    Engine::Ref<ToggleSwitch> m_haptics;
    std::optional<ListenerId> m_soundListener;
    std::optional<ListenerId> m_musicListener;
    std::optional<ListenerId> m_hapticsListener;
};

}  // namespace Corvane
