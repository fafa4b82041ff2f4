#include "screens/QuickSettingsPopup.h"

#include "engine/core/Node.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Utils.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

void QuickSettingsPopup::OnInit() {
    Utils::BindComponent(m_soundToggleSwitch, SOUND_SWITCH, &node());
    Utils::BindComponent(m_musicToggleSwitch, MUSIC_SWITCH, &node());
    Utils::BindComponent(m_hapticsToggleSwitch, HAPTICS_SWITCH, &node());
}

void QuickSettingsPopup::OnShow(const Params& param) {
    (void)param;
    // Every showing reads the switches back from the profile, silently and without animation.
    ProfileSettings& settings = Profile::instance().settings();
    using SwitchState = ToggleSwitch::State;
    auto show = [](const Engine::Ref<ToggleSwitch>& toggle, bool on) {
        if (toggle) toggle->SetState(on ? SwitchState::ON : SwitchState::OFF);
    };
    show(m_soundToggleSwitch, settings.audio().effectsVolume() > 0.0f);
    show(m_musicToggleSwitch, settings.audio().musicVolume() > 0.0f);
    show(m_hapticsToggleSwitch, settings.general().haptics());

    m_levelCompleted = Level::OnCompleted.Subscribe(this, [this](Level& level) { OnLevelCompleted(level); });
    RemoveListeners();
    if (m_soundToggleSwitch)
        m_soundListener =
            m_soundToggleSwitch->onValueChanged.AddListener([this](bool on) { OnSoundToggleChanged(on); });
    if (m_musicToggleSwitch)
        m_musicListener =
            m_musicToggleSwitch->onValueChanged.AddListener([this](bool on) { OnMusicToggleChanged(on); });
    if (m_hapticsToggleSwitch)
        m_hapticsListener =
            m_hapticsToggleSwitch->onValueChanged.AddListener([this](bool on) { OnHapticsToggleChanged(on); });
}

void QuickSettingsPopup::OnHide() {
    m_levelCompleted.Reset();
    RemoveListeners();
}

void QuickSettingsPopup::RemoveListeners() {
    auto remove = [](const Engine::Ref<ToggleSwitch>& toggle, std::optional<Engine::UiEvent<bool>::ListenerId>& id) {
        if (toggle && id) toggle->onValueChanged.RemoveListener(*id);
        id.reset();
    };
    remove(m_soundToggleSwitch, m_soundListener);
    remove(m_musicToggleSwitch, m_musicListener);
    remove(m_hapticsToggleSwitch, m_hapticsListener);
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
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetEffectsVolume(isOn ? 1.0f : 0.0f);
    if (SoundEffectManager::instance) SoundEffectManager::instance->SetVolume(audio.effectsVolume());
    ReportOption("sfx", audio.effectsVolume() > 0.0f);
    Profile::instance().Save();
    // The click is the player's proof that sound is back; switched off there is nothing to hear.
    if (isOn && SoundEffectManager::instance) SoundEffectManager::instance->Play(CLICK_SOUND_ID);
}

void QuickSettingsPopup::OnMusicToggleChanged(bool isOn) {
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetMusicVolume(isOn ? 1.0f : 0.0f);
    if (MusicManager::instance) MusicManager::instance->SetVolume(audio.musicVolume());
    ReportOption("music", audio.musicVolume() > 0.0f);
    Profile::instance().Save();
}

void QuickSettingsPopup::OnHapticsToggleChanged(bool isOn) {
    ProfileSettings::General& general = Profile::instance().settings().general();
    general.SetHaptics(isOn);
    if (HapticsManager::instance) HapticsManager::instance->SetActive(general.haptics());
    ReportOption("haptics", general.haptics());
    Profile::instance().Save();
}

void QuickSettingsPopup::ReportOption(const char* option, bool on) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->ReportEvent("options", "option", std::string(option), "action",
                                            std::string(on ? "on" : "off"));
}

}  // namespace Corvane
