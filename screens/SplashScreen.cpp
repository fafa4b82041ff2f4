/*
 * Runs the start-up sequence as a state machine: OnShow enters INITIAL, Update polls the states
 * that wait for something, and SetState performs the entry action of the state it moves to. A
 * player whose advert consent is unknown passes through the country lookup first, which leads
 * either to the fade of the progress bar or to the consent popup; other players go directly to the
 * connection wait. Answers from the lookup and the popups may arrive later, so their handlers test
 * m_state before they act. The terms button and the consent popup meet in AcceptTerms, and
 * EnterDone chooses the next screen.
 */
#include "screens/SplashScreen.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/Utils.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/AdConsent.h"
#include "screens/PointerInput.h"
#include "screens/TargetedAdsPopup.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/ads/AdvertisingManager.h"
#include "services/cloudservices/ServicesAnalytics.h"
#include "services/legal/Legal.h"
#include "services/segmentation/UserCountryFinder.h"
#include "services/versionupdate/VersionUpdateManager.h"
#include "ui/navigation/ConnectionErrorOverlay.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/navigation/ScreenTransition.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

namespace {

void Report(const std::string& eventID, const std::string& key0, const std::string& value0, const std::string& key1,
            const std::string& value1, const std::string& key2, const std::string& value2) {
    // Without an analytics manager the event is dropped, so callers in this file need no check of
    // their own.
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->ReportEvent(eventID, key0, value0, key1, value1, key2, value2);
}

}  // namespace

// ---- types and constants -----------------------------------------------------------------------------------

bool SplashScreen::IsConsentCountry(std::string_view code) {
    return std::find(CONSENT_COUNTRIES.begin(), CONSENT_COUNTRIES.end(), code) != CONSENT_COUNTRIES.end();
}

float SplashScreen::ProgressAlpha(float timer, float duration) {
    // The two early returns pin the ends of the fade to exactly 1 and 0 and keep a zero duration
    // out of the easing. In between the curve drops fast at first: 0.125 s into a 0.25 s fade
    // OUT_CUBIC gives 0.875, so the alpha is already 0.125.
    if (timer <= 0.0f) return 1.0f;
    if (duration <= 0.0f || timer >= duration) return 0.0f;
    return 1.0f - Easing::Apply(0.0f, 1.0f, timer, duration, Easing::Type::OUT_CUBIC);
}

// ---- screen callbacks ----------------------------------------------------------------------------------------

void SplashScreen::OnInit() {
    Utils::BindComponent(m_progressContainer, PROGRESS_CONTAINER, &node());
    Utils::BindObject(m_termsContainer, TERMS_CONTAINER, &node());
    // The text is searched for under the terms container, so without the container it stays
    // unbound and CheckTermsLinkClicks does nothing.
    if (m_termsContainer) Utils::BindComponent(m_termsText, TERMS_TEXT, m_termsContainer.get());
}

void SplashScreen::OnShow(const Params& param) {
    (void)param;
    // From here on the bar is this screen's own, drawn where the loader's was: the loader's canvas goes, so
    // that nothing of it stays behind the screens that follow (the match draws over the pile).
    if (Engine::Node* loading = Utils::FindObject(LOADING_CANVAS)) loading->SetActive(false);
    // Raised before any state is entered, so that the number the country lookup captures belongs
    // to this showing and an answer to an earlier one no longer matches.
    ++m_showing;
    // Taken once, when the screen appears: the "totalLoadingTime" that EnterDone reports therefore
    // leaves out the time the player spends on this screen.
    m_loadingTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
    // Both resets must come before SetState, which appends INITIAL to the list.
    m_statesEntered.clear();
    m_countryLookupRefused = false;
    SetState(State::INITIAL);
}

void SplashScreen::OnButtonClicked(const std::string& name) {
    if (!IsInputEnabled() || name != ACCEPT_BUTTON) return;
    // Only the terms container's own accept counts: a second accept (or one on another path) would raise
    // OnTermsAccepted again and restart the version check.
    if (m_state != State::TERMS_OF_SERVICE_CONFIRMATION) return;
    AcceptTerms();
}

void SplashScreen::AcceptTerms() {
    // The event handlers and services called below may destroy the screen, so self is tested again
    // before members are used.
    Engine::Ref<SplashScreen> self = this;
    // The acceptance is stored and saved before the event is raised, so a listener already finds
    // it in the profile.
    Profile::instance().player().SetTermsAccepted(true);
    Profile::instance().Save();
    OnTermsAccepted.Raise();
    if (!self) return;
    if (ServicesAnalytics::instance) ServicesAnalytics::instance->TryInitialize();
    if (!self) return;
    Report("uiInteraction", "UIType", "button", "UIName", "Accept", "UILocation", locationName());
    // The terms container stays until the screen is left.
    SetState(State::VERSION_UPDATE);
}

// ---- per frame -----------------------------------------------------------------------------------------------

void SplashScreen::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    // Read for the state the frame began in. The enum value is the index, so a new state needs its
    // own entry in STATE_DURATION.
    const float duration = STATE_DURATION[static_cast<int>(m_state)];
    switch (m_state) {
        // Leaving INITIAL is left to the first Update, so OnShow returns before any lookup or
        // popup starts.
        case State::INITIAL:
            SetState(AdConsent::Get() == Consent::UNKNOWN ? State::DETECTING_USER_COUNTRY
                                                          : State::WAITING_FOR_CONNECTION);
            break;
        case State::DETECTING_USER_COUNTRY:
            // The lookup ends this state; one that was refused answers as an unknown country.
            if (m_countryLookupRefused) OnCountryFound("");
            break;
        case State::PROGRESS_BAR_FADING_OUT:
            SetProgressAlpha(ProgressAlpha(m_timer, duration));
            // The alpha has already been set to 0 by this point, since ProgressAlpha returns 0
            // once the timer reaches the duration.
            if (m_timer >= duration) SetState(State::PROGRESS_BAR_FADING_OUT_DELAY);
            break;
        case State::PROGRESS_BAR_FADING_OUT_DELAY:
            // The duration here is 0, so the condition holds on the first Update after the fade:
            // the empty bar stays for one frame.
            if (m_timer >= duration) SetState(State::WAITING_FOR_CONNECTION);
            break;
        case State::WAITING_FOR_CONNECTION: {
            // The status reads connected at all times; without the service the game counts as online too.
            const bool connected = !ConnectivityManager::instance || ConnectivityManager::instance->connected();
            // There is no timeout: the state is polled again each frame until the connection is
            // there.
            if (!connected) break;
            if (ConnectionErrorOverlay::instance) ConnectionErrorOverlay::instance->Hide();
            // Terms accepted in an earlier run are remembered in the profile, so a returning
            // player skips the terms container.
            SetState(Profile::instance().player().termsAccepted() ? State::VERSION_UPDATE
                                                                  : State::TERMS_OF_SERVICE_CONFIRMATION);
            break;
        }
        case State::TERMS_OF_SERVICE_CONFIRMATION:
            CheckTermsLinkClicks();
            break;
        case State::CONSENT_POPUP:
        case State::CONSENT_ATT:
        case State::VERSION_UPDATE:
        case State::DONE:
            break;
    }
}

void SplashScreen::OnApplicationFocus(bool focused) {
    // The store page was opened for an update: coming back means the player has left the game for it.
    if (focused && m_versionUpdateClicked) Engine::Application::Quit();
}

void SplashScreen::CheckTermsLinkClicks() {
    if (!IsInputEnabled() || !m_termsText) return;
    Engine::Vector2 point;
    // Leaves before the link lookup unless the pointer went down; point is filled in by this call.
    if (!PointerInput::PrimaryPointerDown(point)) return;
    const int link = m_termsText->FindIntersectingLink(point);
    const std::string& country = Profile::instance().segmentation().countryCode();
    // The links are told apart by their index in the text, so the terms must stay the first link
    // and the privacy policy the second. Other indices open nothing.
    if (link == 0)
        Legal::OpenTermsOfService(country);
    else if (link == 1)
        Legal::OpenPrivacyPolicy(country);
}

// ---- internals -----------------------------------------------------------------------------------------------

void SplashScreen::SetState(State state) {
    // State and timer are set before the entry action because that action may call SetState again
    // (VERSION_UPDATE goes on to DONE when there is no update) and because the callbacks compare
    // m_state. For a returning player with known consent and no update, the list ends up as
    // INITIAL, WAITING_FOR_CONNECTION, VERSION_UPDATE, DONE.
    m_state = state;
    m_timer = 0.0f;
    m_statesEntered.push_back(state);
    switch (state) {
        case State::INITIAL:
            if (m_termsContainer) m_termsContainer->SetActive(false);
            break;
        case State::DETECTING_USER_COUNTRY: {
            Engine::Ref<SplashScreen> self = this;
            // The answer is accepted only if the screen still exists, is in the same showing and
            // is still waiting for it; a late or second answer would otherwise restart the
            // sequence from the middle.
            const int showing = m_showing;
            auto* finder = GetComponent<UserCountryFinder>();
            const bool asked = finder && finder->GetCountry([self, showing](const std::string& country) {
                if (self && self->m_showing == showing && self->m_state == State::DETECTING_USER_COUNTRY)
                    self->OnCountryFound(country);
            });
            if (!asked) {
                Engine::Log::Warning(finder ? "SplashScreen: the country lookup was refused; asking for consent"
                                            : "SplashScreen: no country finder; asking for consent");
                // Only noted here; the next Update turns it into an unknown country, so the state
                // is not changed from within its own entry action.
                m_countryLookupRefused = true;
            }
            break;
        }
        case State::PROGRESS_BAR_FADING_OUT:
            SetProgressAlpha(1.0f);
            break;
        case State::PROGRESS_BAR_FADING_OUT_DELAY:
            SetProgressAlpha(0.0f);
            break;
        case State::TERMS_OF_SERVICE_CONFIRMATION:
            if (m_termsContainer) m_termsContainer->SetActive(true);
            OnTermsShown.Raise();
            break;
        case State::CONSENT_POPUP: {
            Engine::Ref<SplashScreen> self = this;
            const bool opened = OpenPopup(
                CONSENT_POPUP_ID,
                [self](bool) {
                    if (self) self->OnConsentPopupClosed();
                },
                Params::Of("mode", TargetedAdsPopup::Mode::CONSENT));
            // Opening the popup and raising the event both run outside code, so the screen is
            // checked after each.
            if (!self) return;
            OnTermsShown.Raise();
            if (!self) return;
            if (!opened) {
                // Without the popup nobody could ever answer; the consent stays unknown and the game goes on.
                Engine::Log::Warning("SplashScreen: the consent popup could not be opened");
                OnConsentPopupClosed();
            }
            break;
        }
        case State::VERSION_UPDATE:
            EnterVersionUpdate();
            break;
        case State::DONE:
            EnterDone();
            break;
        case State::WAITING_FOR_CONNECTION:
        case State::CONSENT_ATT:
            break;
    }
}

void SplashScreen::OnCountryFound(const std::string& country) {
    // Whatever the lookup hands over counts only as a two-letter code, compared in upper case.
    const std::string code = UserCountryFinder::NormalizeCountry(country);
    // The empty test is needed because an empty code is not in the consent list either: without it
    // an unknown country would be granted consent unasked. "US" grants consent and fades the bar,
    // while "DE" and an empty code open the popup.
    if (!code.empty() && !IsConsentCountry(code)) {
        AdConsent::Set(Consent::GRANTED);
        SetState(State::PROGRESS_BAR_FADING_OUT);
    } else {
        SetState(State::CONSENT_POPUP);
    }
}

void SplashScreen::OnConsentPopupClosed() {
    // The popup stores the answer itself; closing it, either way, accepts the terms.
    if (m_state != State::CONSENT_POPUP) return;
    // This path goes on to VERSION_UPDATE directly, without passing through WAITING_FOR_CONNECTION
    // or the terms container.
    AcceptTerms();
}

void SplashScreen::EnterVersionUpdate() {
    std::string popupId;
    if (VersionUpdateManager::instance) {
        // The mandatory update is asked about first, and the suggested one only when there is
        // none, so at most one popup is chosen. An empty popupId means nothing to offer.
        if (VersionUpdateManager::instance->HandleMandatoryUpdate())
            popupId = MANDATORY_UPDATE_POPUP_ID;
        else if (VersionUpdateManager::instance->HandleSuggestedUpdate())
            popupId = SUGGESTED_UPDATE_POPUP_ID;
    }
    if (popupId.empty()) {
        SetState(State::DONE);
        return;
    }
    Engine::Ref<SplashScreen> self = this;
    const bool opened = OpenPopup(
        popupId,
        [self](bool canceled) {
            if (self) self->OnVersionPopupClosed(canceled);
        },
        Params());
    if (!self) return;
    // Without a popup no close callback would come to end this state, so the screen moves on
    // itself.
    if (!opened) {
        Engine::Log::Warning("SplashScreen: the update popup '" + popupId + "' could not be opened");
        SetState(State::DONE);
        return;
    }
    Report("uiInteraction", "uiType", "popup", "uiLocation", locationName(), "uiName", popupId);
}

void SplashScreen::OnVersionPopupClosed(bool canceled) {
    // Drops a close that arrives after the screen has moved on, which would otherwise enter DONE a
    // second time.
    if (m_state != State::VERSION_UPDATE) return;
    const bool mandatory = Profile::instance().versionUpdate().result() == UpdateAction::MANDATORY_UPDATE;
    Report("uiInteraction", "uiType", "button", "uiName", canceled ? "cancel" : "download", "uiLocation",
           mandatory ? MANDATORY_UPDATE_POPUP_ID : SUGGESTED_UPDATE_POPUP_ID);
    if (canceled) {
        SetState(State::DONE);
        return;
    }
    const std::string url = Config::instance().GetValue(STORE_URL_KEY, "");
    if (!Engine::Application::OpenURL(url)) {
        // Nothing opened, so nothing would ever bring the player back to quit: go on into the game.
        Engine::Log::Warning("SplashScreen: the store page could not be opened; going on");
        SetState(State::DONE);
        return;
    }
    // The state stays VERSION_UPDATE, where Update does nothing, so the screen waits here until
    // OnApplicationFocus sees the player return.
    m_versionUpdateClicked = true;
}

void SplashScreen::EnterDone() {
    Engine::Ref<SplashScreen> self = this;
    Profile& profile = Profile::instance();
    if (AdvertisingManager::instance) AdvertisingManager::instance->ShowBanner();
    if (AnalyticsManager::instance) {
        AnalyticsParams stats;
        stats.Set("rewardedVideosWatched", static_cast<std::int32_t>(profile.segmentation().rewardedVideosWatched()));
        stats.Set("countryCode", AnalyticsManager::countryCode());
        stats.Set("cheatsEnabled", DebugLockProvider::IsOpen());
        stats.Set("totalLoadingTime", m_loadingTime);
        stats.Set("token", "");
        stats.Set("cloudConnected", false);
        stats.Set("isConnected", OnlineTimeManager::instance && OnlineTimeManager::instance->ready());
        AnalyticsManager::instance->ReportEvent("playerStats", &stats);
    }
    // Comes after the "playerStats" report, so that the flush can include it.
    Sdk::CloudServices::Current().analytics().Flush();
    OnLoadingEnded.Raise();
    if (!self) return;
    if (ConnectionErrorOverlay::instance) ConnectionErrorOverlay::instance->SetActive(true);
    // The exact comparison works because the fade starts by writing 1 and ends by writing 0. It is
    // true when the bar was never faded, and also when there is no progress container.
    if (ScreenTransition::instance) ScreenTransition::instance->Play(progressAlpha() == 1.0f);
    if (!ScreenManager::instance) return;
    if (ProgressGateManager::IsOpen(ProgressGate::MAIN_SCREEN)) {
        ScreenManager::instance->SetScreen("main", true);
    } else {
        // The gate is closed before the match screen is set, so that screen already finds it
        // closed when it comes up.
        ProgressGateManager::SetOpen(ProgressGate::MATCH_START_UI, false);
        ScreenManager::instance->SetScreen("match", true);
    }
}

bool SplashScreen::OpenPopup(const std::string& id, std::function<void(bool)> closed, const Params& param) {
    if (!PopupManager::instance) return false;
    PopupManager::instance->Show(
        id, [closed = std::move(closed)](bool canceled, const Params&) { closed(canceled); }, param, false);
    // Success is judged from the manager's state after Show: the popup must exist and its id must
    // be on the navigation stack. The instance is tested again because Show may run other code.
    return PopupManager::instance && PopupManager::instance->GetPopup(id) &&
           std::find(PopupManager::instance->navigationStack().begin(), PopupManager::instance->navigationStack().end(),
                     id) != PopupManager::instance->navigationStack().end();
}

void SplashScreen::SetProgressAlpha(float alpha) {
    if (m_progressContainer) m_progressContainer->SetAlpha(alpha);
}

std::string SplashScreen::locationName() const {
    return node().name();
}

float SplashScreen::progressAlpha() const {
    // Without a container the bar counts as fully visible, which EnterDone passes on to the
    // transition.
    return m_progressContainer ? m_progressContainer->alpha() : 1.0f;
}

}  // namespace Corvane
