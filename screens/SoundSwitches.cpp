/*
 * Links three toggle switches to the profile's audio and haptics settings. Bind must come first,
 * since Show and Listen skip switches that are not bound. The static Apply methods need no bound
 * switch: each writes the profile, passes the stored value to its manager if there is one, reports
 * it and saves.
 */
#include "screens/SoundSwitches.h"

#include <utility>

#include "foundation/AnalyticsManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void SoundSwitches::Bind(Engine::Node* root) {
    Utils::BindComponent(m_sound, SOUND_SWITCH, root);
    Utils::BindComponent(m_music, MUSIC_SWITCH, root);
    Utils::BindComponent(m_haptics, HAPTICS_SWITCH, root);
}

void SoundSwitches::Show() const {
    ProfileSettings& settings = Profile::instance().settings();
    using SwitchState = ToggleSwitch::State;
    auto show = [](const Engine::Ref<ToggleSwitch>& toggle, bool on) {
        if (toggle) toggle->SetState(on ? SwitchState::ON : SwitchState::OFF);
    };
    // Any volume above zero counts as on, so a stored 0.3 shows as ON; switching off and on again
    // then stores 1.
    show(m_sound, settings.audio().effectsVolume() > 0.0f);
    show(m_music, settings.audio().musicVolume() > 0.0f);
    show(m_haptics, settings.general().haptics());
}

void SoundSwitches::Listen(Handler sound, Handler music, Handler haptics) {
    // The ids are about to be overwritten; without this, earlier handlers would stay attached with
    // no id left to remove them by.
    StopListening();
    if (m_sound) m_soundListener = m_sound->onValueChanged.AddListener(std::move(sound));
    if (m_music) m_musicListener = m_music->onValueChanged.AddListener(std::move(music));
    if (m_haptics) m_hapticsListener = m_haptics->onValueChanged.AddListener(std::move(haptics));
}

void SoundSwitches::StopListening() {
    auto remove = [](const Engine::Ref<ToggleSwitch>& toggle, std::optional<ListenerId>& id) {
        if (toggle && id) toggle->onValueChanged.RemoveListener(*id);
        // Cleared even when the switch is gone, so calling StopListening twice does no harm.
        id.reset();
    };
    remove(m_sound, m_soundListener);
    remove(m_music, m_musicListener);
    remove(m_haptics, m_hapticsListener);
}

void SoundSwitches::ApplySound(bool isOn) {
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetEffectsVolume(isOn ? 1.0f : 0.0f);
    // The manager gets the value read back from the profile, not isOn, so what is heard matches
    // what is saved.
    if (SoundEffectManager::instance) SoundEffectManager::instance->SetVolume(audio.effectsVolume());
    ReportOption("sfx", audio.effectsVolume() > 0.0f);
    Profile::instance().Save();
    // Switched off there is nothing to hear.
    if (isOn && SoundEffectManager::instance) SoundEffectManager::instance->Play(CLICK_SOUND_ID);
}

void SoundSwitches::ApplyMusic(bool isOn) {
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetMusicVolume(isOn ? 1.0f : 0.0f);
    if (MusicManager::instance) MusicManager::instance->SetVolume(audio.musicVolume());
    ReportOption("music", audio.musicVolume() > 0.0f);
    Profile::instance().Save();
}

void SoundSwitches::ApplyHaptics(bool isOn) {
    ProfileSettings::General& general = Profile::instance().settings().general();
    general.SetHaptics(isOn);
    if (HapticsManager::instance) HapticsManager::instance->SetActive(general.haptics());
    ReportOption("haptics", general.haptics());
    Profile::instance().Save();
}

void SoundSwitches::ReportOption(const char* option, bool on) {
    // Without an analytics manager only the report is skipped; the callers still apply and save
    // the setting.
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->ReportEvent("options", "option", std::string(option), "action",
                                            std::string(on ? "on" : "off"));
}

}  // namespace Corvane
