/*
 * Runs the settings popup: binds its widgets once, listens to the switches while shown, and turns
 * button names into actions. OnShow attaches the listeners and then calls Refresh, which is also
 * the way back after a restore, a sign-in or the targeted adverts question. Restore and sign-in
 * keep their subscriptions in one static Waits object instead of in the popup, and their handlers
 * hold a Ref to the popup that they test before use. Sound, music and haptics changes are passed
 * on to SoundSwitches.
 */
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

namespace Corvane {
namespace {

// The answers the popup waits for. They outlive the popup on purpose (see the header); the runtime's end
// drops them with the events.
struct Waits {
    Engine::Subscription restored;
    Engine::Subscription login;
    Engine::Subscription loginFailed;
};

// One set for all popup instances, built on first use. Starting a second restore or sign-in
// assigns over the earlier subscription, so a single wait of each kind is kept.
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
    // Success and failure are separate events, and whichever comes first clears both
    // subscriptions, so either one being active means no answer has come yet.
    return PendingWaits().login.active() || PendingWaits().loginFailed.active();
}

void SettingsPopup::OnInit() {
    Engine::Node* root = &node();
    m_switches.Bind(root);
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
    // Detaching first keeps a repeated OnShow from adding a second targeted adverts listener,
    // which would handle one tap twice.
    DetachListeners();
    m_switches.Listen([this](bool on) { OnSoundToggleChanged(on); }, [this](bool on) { OnMusicToggleChanged(on); },
                      [this](bool on) { OnHapticsToggleChanged(on); });
    if (m_targetedAdsToggle)
        m_targetedAdsListener =
            m_targetedAdsToggle->onValueChanged.AddListener([this](bool on) { OnTargetedAdsToggleChanged(on); });
}

void SettingsPopup::DetachListeners() {
    m_switches.StopListening();
    if (m_targetedAdsToggle && m_targetedAdsListener)
        m_targetedAdsToggle->onValueChanged.RemoveListener(*m_targetedAdsListener);
    // The id is dropped even when the toggle is gone, so a later detach cannot use a stale one.
    m_targetedAdsListener.reset();
}

void SettingsPopup::Refresh() {
    m_switches.Show();

    // Neither platform this game ships on offers a restore or a cloud sign-in from here.
    if (m_restorePurchasesButton) m_restorePurchasesButton->SetActive(false);
    if (m_signInButton) m_signInButton->SetActive(false);

    // The advertising manager's consent wins when there is a manager; otherwise the value stored
    // in the profile is shown.
    const Consent consent = AdvertisingManager::instance ? AdvertisingManager::instance->consent()
                                                         : Profile::instance().settings().general().consent();
    // Any consent other than GRANTED shows as off. Setting it without notifying matters: the
    // listener is already attached, and a change to off would open the targeted adverts question
    // from a mere refresh.
    if (m_targetedAdsToggle) m_targetedAdsToggle->SetIsOnWithoutNotify(consent == Consent::GRANTED);

    if (m_deleteAccountButton)
        m_deleteAccountButton->SetActive(Config::instance().GetValue<bool>(DELETE_ACCOUNT_ENABLED_KEY, false));

    if (m_versionText) m_versionText->SetText("Ver. " + Engine::Application::version());
    if (m_playerIDText) {
        // Works on a copy, so only the displayed id is in capitals: "ab12" is shown as "ID: AB12".
        // The lambda takes unsigned char because toupper is undefined for negative char values.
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
    // May be null, so each branch that opens a popup tests it first.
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
        // A missing time manager counts as not ready and leads to the connection popup, not to the
        // deletion warning.
        const bool clockReady = OnlineTimeManager::instance && OnlineTimeManager::instance->ready();
        if (popups) popups->Show(clockReady ? "deleteAccountWarning" : "deleteAccountConnection");
    } else if (name == "DebugButton") {
        // The lock is tested at each press, so a visible debug button does nothing while the lock
        // is closed.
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
    // Subscribed before the request goes out, so an answer raised during the RestorePurchases call
    // is still caught. A failed restore ends the wait just as a successful one does.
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
    // Shared by both events and by the path without a cloud save manager. It must clear both
    // subscriptions: after a login, a leftover loginFailed would keep signInPending() true.
    auto finished = [self] {
        PendingWaits().login.Reset();
        PendingWaits().loginFailed.Reset();
        HideBusyOverlay();
        if (self) self->Refresh();
    };
    PendingWaits().login = CloudSaveManager::OnLogin.Subscribe(nullptr, finished);
    PendingWaits().loginFailed = CloudSaveManager::OnLoginFailed.Subscribe(nullptr, finished);
    // The overlay goes up before SignIn is called; shown afterwards, it would stay up if the
    // answer came during the call.
    if (BusyOverlay::instance) BusyOverlay::instance->Show();
    if (CloudSaveManager::instance)
        CloudSaveManager::instance->SignIn();
    else
        finished();
}

void SettingsPopup::OnSoundToggleChanged(bool isOn) {
    SoundSwitches::ApplySound(isOn);
}

void SettingsPopup::OnMusicToggleChanged(bool isOn) {
    SoundSwitches::ApplyMusic(isOn);
}

void SettingsPopup::OnHapticsToggleChanged(bool isOn) {
    SoundSwitches::ApplyHaptics(isOn);
}

void SettingsPopup::OnTargetedAdsToggleChanged(bool isOn) {
    if (isOn) {
        if (AdvertisingManager::instance) AdvertisingManager::instance->SetConsent(Consent::GRANTED);
        SoundSwitches::ReportOption("targetedAds", true);
        // Granting consent needs no question, so this path ends before the popup below.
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
    // The outcome is read from the consent itself, not from how the popup was closed, so "off" is
    // reported only when consent is really DENIED.
    if (AdvertisingManager::instance && AdvertisingManager::instance->consent() == Consent::DENIED)
        SoundSwitches::ReportOption("targetedAds", false);
    // The player's tap has already moved the toggle to off. If consent is still GRANTED, this puts
    // it back to on.
    Refresh();
}

}  // namespace Corvane
