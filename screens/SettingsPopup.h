#pragma once
// The settings popup ("settings"), opened from the main screen: switches for sound effects, music, haptics
// and personalised adverts, and buttons for the language, the legal pages, feedback by mail, the support
// code, account deletion, purchase restore, cloud sign-in and the debug menu; it shows the game's version
// and the player id.
//
// The popup keeps no value of its own: every showing (and every answer it waits for) reads what it shows
// back from the profile, the advertising consent, the configuration and the application. Every switch
// writes the profile's settings at once, applies the value, reports "options" and saves.
//
// A restore or a sign-in shows the busy overlay until its answer arrives. The wait belongs to the game,
// not to the popup: the answer hides the overlay even when the popup was closed or destroyed meanwhile,
// and refreshes the popup only while it still exists.
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "screens/SoundSwitches.h"
#include "ui/navigation/Popup.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

class SettingsPopup final : public Popup {
public:
    static constexpr const char* CLICK_SOUND_ID = SoundSwitches::CLICK_SOUND_ID;
    // The build setting that holds the address the feedback mail goes to.
    static constexpr const char* FEEDBACK_ADDRESS_SETTING = "feedbackEmail";
    static constexpr const char* FEEDBACK_SUBJECT = "Quorbel - Feedback";
    static constexpr const char* DELETE_ACCOUNT_ENABLED_KEY = "deleteAccount.enabled";

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;

    // Sets every shown value from its source, raising no change event.
    void Refresh();

    void OnSoundToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnHapticsToggleChanged(bool isOn);
    void OnTargetedAdsToggleChanged(bool isOn);
    void OnTargetedAdsPopupClosed(bool canceled, const Params& param);

    ToggleSwitch* soundSwitch() const { return m_switches.sound(); }
    ToggleSwitch* musicSwitch() const { return m_switches.music(); }
    ToggleSwitch* hapticsSwitch() const { return m_switches.haptics(); }
    Engine::Toggle* targetedAdsToggle() const { return m_targetedAdsToggle.get(); }

    // Whether a restore or a sign-in is still waiting for its answer (the busy overlay is up for it).
    static bool restorePending();
    static bool signInPending();

private:
    void AttachListeners();
    void DetachListeners();
    void RestorePurchases();
    void SignIn();

    SoundSwitches m_switches;
    Engine::Ref<Engine::Node> m_restorePurchasesButton;
    Engine::Ref<Engine::Node> m_signInButton;
    Engine::Ref<Engine::Toggle> m_targetedAdsToggle;
    Engine::Ref<Engine::Node> m_deleteAccountButton;
    Engine::Ref<Engine::Text> m_playerIDText;
    Engine::Ref<Engine::Text> m_versionText;

    std::optional<Engine::UiEvent<bool>::ListenerId> m_targetedAdsListener;
};

}  // namespace Corvane
