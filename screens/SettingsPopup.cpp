#include "screens/SettingsPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Event.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "progression/StoreManager.h"
#include "screens/TargetedAdsPopup.h"
#include "services/ads/AdvertisingManager.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "services/legal/Legal.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/PopupManager.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {
namespace {

// The answers the popup waits for. They outlive the popup on purpose (see the header); the runtime's end
// drops them with the events.
struct Waits {
    Engine::Subscription restored;
    Engine::Subscription login;
    Engine::Subscription loginFailed;
};

Waits& PendingWaits() {
    static Waits waits;
    return waits;
}

void HideBusyOverlay() {
    if (BusyOverlay::instance) BusyOverlay::instance->Hide();
}

}  // namespace

bool SettingsPopup::restorePending() {
    return PendingWaits().restored.active();
}

bool SettingsPopup::signInPending() {
    return PendingWaits().login.active() || PendingWaits().loginFailed.active();
}

void SettingsPopup::OnInit() {
    Engine::Node* root = &node();
    Utils::BindComponent(m_soundToggleSwitch, "SoundToggleSwitch", root);
    Utils::BindComponent(m_musicToggleSwitch, "MusicToggleSwitch", root);
    Utils::BindComponent(m_hapticsToggleSwitch, "HapticsToggleSwitch", root);
    Utils::BindObject(m_restorePurchasesButton, "RestorePurchasesButton", root);
    Utils::BindObject(m_signInButton, "SignInButton", root);
    Utils::BindComponent(m_targetedAdsToggle, "TargetedAdsToggle", root);
    Utils::BindObject(m_deleteAccountButton, "DeleteAccountButton", root);
    Utils::BindComponent(m_playerIDText, "PlayerIDText", root);
    Utils::BindComponent(m_versionText, "VersionText", root);
}

void SettingsPopup::OnShow(const Params& param) {
    (void)param;
    AttachListeners();
    Refresh();
}

void SettingsPopup::OnHide() {
    DetachListeners();
}

void SettingsPopup::AttachListeners() {
    DetachListeners();
    if (m_soundToggleSwitch)
        m_soundListener =
            m_soundToggleSwitch->onValueChanged.AddListener([this](bool on) { OnSoundToggleChanged(on); });
    if (m_musicToggleSwitch)
        m_musicListener =
            m_musicToggleSwitch->onValueChanged.AddListener([this](bool on) { OnMusicToggleChanged(on); });
    if (m_hapticsToggleSwitch)
        m_hapticsListener =
            m_hapticsToggleSwitch->onValueChanged.AddListener([this](bool on) { OnHapticsToggleChanged(on); });
    if (m_targetedAdsToggle)
        m_targetedAdsListener =
            m_targetedAdsToggle->onValueChanged.AddListener([this](bool on) { OnTargetedAdsToggleChanged(on); });
}

void SettingsPopup::DetachListeners() {
    auto detach = [](auto& widget, std::optional<ListenerId>& id) {
        if (widget && id) widget->onValueChanged.RemoveListener(*id);
        id.reset();
    };
    detach(m_soundToggleSwitch, m_soundListener);
    detach(m_musicToggleSwitch, m_musicListener);
    detach(m_hapticsToggleSwitch, m_hapticsListener);
    detach(m_targetedAdsToggle, m_targetedAdsListener);
}

void SettingsPopup::Refresh() {
    ProfileSettings& settings = Profile::instance().settings();
    using SwitchState = ToggleSwitch::State;
    auto show = [](const Engine::Ref<ToggleSwitch>& toggle, bool on) {
        if (toggle) toggle->SetState(on ? SwitchState::ON : SwitchState::OFF);
    };
    show(m_soundToggleSwitch, settings.audio().effectsVolume() > 0.0f);
    show(m_musicToggleSwitch, settings.audio().musicVolume() > 0.0f);
    show(m_hapticsToggleSwitch, settings.general().haptics());

    // Neither platform this game ships on offers a restore or a cloud sign-in from here.
    if (m_restorePurchasesButton) m_restorePurchasesButton->SetActive(false);
    if (m_signInButton) m_signInButton->SetActive(false);

    const Consent consent =
        AdvertisingManager::instance ? AdvertisingManager::instance->consent() : settings.general().consent();
    if (m_targetedAdsToggle) m_targetedAdsToggle->SetIsOnWithoutNotify(consent == Consent::GRANTED);

    if (m_deleteAccountButton)
        m_deleteAccountButton->SetActive(Config::instance().GetValue<bool>(DELETE_ACCOUNT_ENABLED_KEY, false));

    if (m_versionText) m_versionText->SetText("Ver. " + Engine::Application::version());
    if (m_playerIDText) {
        std::string id = AnalyticsManager::userID();
        std::transform(id.begin(), id.end(), id.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        m_playerIDText->SetText("ID: " + id);
    }
}

void SettingsPopup::OnBackKey() {
    PressOnBackKeyUp("CloseButton");
}

void SettingsPopup::OnButtonClicked(const std::string& name) {
    PopupManager* popups = PopupManager::instance.get();
    if (name == "CloseButton") {
        Close(true);
    } else if (name == "LanguageButton") {
        if (popups) popups->Show("languageSelection");
    } else if (name == "SupportCodeButton") {
        // Opened without a code: only the player's typing reaches the debug lock from here.
        if (popups) popups->Show("supportCode");
    } else if (name == "PrivacyButton" || name == "TermsButton") {
        // Coming back from the browser shows no advert.
        if (AdvertisingManager::instance) AdvertisingManager::instance->showInterstitialOnResume = false;
        const std::string& country = Profile::instance().segmentation().countryCode();
        if (name == "PrivacyButton")
            Legal::OpenPrivacyPolicy(country);
        else
            Legal::OpenTermsOfService(country);
    } else if (name == "FeedbackButton") {
        Utils::SendEmail(Engine::BuildSettings::Get(FEEDBACK_ADDRESS_SETTING), FEEDBACK_SUBJECT);
    } else if (name == "DeleteAccountButton") {
        const bool clockReady = OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
        if (popups) popups->Show(clockReady ? "deleteAccountWarning" : "deleteAccountConnection");
    } else if (name == "DebugButton") {
        if (DebugLockProvider::IsOpen() && popups) popups->Show("debug");
    } else if (name == "RestorePurchasesButton") {
        RestorePurchases();
    } else if (name == "SignInButton") {
        SignIn();
    }
}

void SettingsPopup::RestorePurchases() {
    if (BusyOverlay::instance) BusyOverlay::instance->Show();
    Engine::Ref<SettingsPopup> self = this;
    PendingWaits().restored =
        StoreManager::OnPurchaseRestored.Subscribe(nullptr, [self](bool success, const StoreManager::Context* context) {
            (void)success;
            (void)context;
            PendingWaits().restored.Reset();
            HideBusyOverlay();
            if (self) self->Refresh();
        });
    if (StoreManager::instance) {
        StoreManager::instance->RestorePurchases(nullptr);
    } else {
        // No store in this game: nothing will answer.
        PendingWaits().restored.Reset();
        HideBusyOverlay();
        Refresh();
    }
}

void SettingsPopup::SignIn() {
    Engine::Ref<SettingsPopup> self = this;
    auto finished = [self] {
        PendingWaits().login.Reset();
        PendingWaits().loginFailed.Reset();
        HideBusyOverlay();
        if (self) self->Refresh();
    };
    PendingWaits().login = CloudSaveManager::OnLogin.Subscribe(nullptr, finished);
    PendingWaits().loginFailed = CloudSaveManager::OnLoginFailed.Subscribe(nullptr, finished);
    if (BusyOverlay::instance) BusyOverlay::instance->Show();
    if (CloudSaveManager::instance)
        CloudSaveManager::instance->SignIn();
    else
        finished();
}

void SettingsPopup::OnSoundToggleChanged(bool isOn) {
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetEffectsVolume(isOn ? 1.0f : 0.0f);
    if (SoundEffectManager::instance) SoundEffectManager::instance->SetVolume(audio.effectsVolume());
    ReportOption("sfx", audio.effectsVolume() > 0.0f ? "on" : "off");
    Profile::instance().Save();
    // The click is the player's proof that sound is back; switched off there is nothing to hear.
    if (isOn && SoundEffectManager::instance) SoundEffectManager::instance->Play(CLICK_SOUND_ID);
}

void SettingsPopup::OnMusicToggleChanged(bool isOn) {
    ProfileSettings::Audio& audio = Profile::instance().settings().audio();
    audio.SetMusicVolume(isOn ? 1.0f : 0.0f);
    if (MusicManager::instance) MusicManager::instance->SetVolume(audio.musicVolume());
    ReportOption("music", audio.musicVolume() > 0.0f ? "on" : "off");
    Profile::instance().Save();
}

void SettingsPopup::OnHapticsToggleChanged(bool isOn) {
    ProfileSettings::General& general = Profile::instance().settings().general();
    general.SetHaptics(isOn);
    if (HapticsManager::instance) HapticsManager::instance->SetActive(general.haptics());
    ReportOption("haptics", general.haptics() ? "on" : "off");
    Profile::instance().Save();
}

void SettingsPopup::OnTargetedAdsToggleChanged(bool isOn) {
    if (isOn) {
        if (AdvertisingManager::instance) AdvertisingManager::instance->SetConsent(Consent::GRANTED);
        ReportOption("targetedAds", "on");
        return;
    }
    // Switching personalisation off asks first; the consent changes only if the player declines there.
    if (PopupManager::instance)
        PopupManager::instance->Show(
            "targetedAdsRewardedVideo",
            [self = Engine::Ref<SettingsPopup>(this)](bool canceled, const Params& param) {
                if (self) self->OnTargetedAdsPopupClosed(canceled, param);
            },
            "mode", std::any(TargetedAdsPopup::Mode::REWARDED_VIDEO));
}

void SettingsPopup::OnTargetedAdsPopupClosed(bool canceled, const Params& param) {
    (void)canceled;
    (void)param;
    if (AdvertisingManager::instance && AdvertisingManager::instance->consent() == Consent::DENIED)
        ReportOption("targetedAds", "off");
    Refresh();
}

void SettingsPopup::ReportOption(const char* option, const std::string& action) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->ReportEvent("options", "option", std::string(option), "action", action);
}

}  // namespace Corvane
