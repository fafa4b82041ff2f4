#pragma once
// The first screen: shown by the boot when loading is done, while the loader's progress bar is still on
// screen. It settles the consent to personalised adverts (asking by country), has the terms of use
// accepted, offers a mandatory or suggested update, then shows the banner, reports "playerStats" and
// hands over to "main", or straight into a match for a player who has not unlocked the main screen yet.
//
// A state machine polled every frame on unscaled time; entry actions run in SetState.
//
// Sections: types and constants · events · screen callbacks · lookups · internals
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/SplashScreenEvents.h"
#include "ui/navigation/Screen.h"

namespace Corvane {

class UserCountryFinder;

class SplashScreen final : public Screen {
public:
    // ---- types and constants
    enum class State : int {
        INITIAL = 0,
        DETECTING_USER_COUNTRY = 1,
        PROGRESS_BAR_FADING_OUT = 2,
        PROGRESS_BAR_FADING_OUT_DELAY = 3,
        WAITING_FOR_CONNECTION = 4,
        TERMS_OF_SERVICE_CONFIRMATION = 5,
        CONSENT_POPUP = 6,
        CONSENT_ATT = 7,  // a platform tracking-permission request; never entered on our platforms
        VERSION_UPDATE = 8,
        DONE = 9,
    };
    static constexpr int STATE_COUNT = 10;
    // Seconds per state; only the progress bar's fade and the frame after it read theirs.
    static constexpr std::array<float, STATE_COUNT> STATE_DURATION = {0, 0, 0.25f, 0, 0, 0, 0, 0, 0, 0};

    // The countries whose players are asked before adverts are personalised: the EU members, GB, CA, BR.
    static constexpr std::array<std::string_view, 30> CONSENT_COUNTRIES = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
        "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "CA", "BR"};

    static constexpr const char* CONSENT_POPUP_ID = "targetedAdsConsent";
    static constexpr const char* MANDATORY_UPDATE_POPUP_ID = "mandatoryUpdate";
    static constexpr const char* SUGGESTED_UPDATE_POPUP_ID = "suggestedUpdate";
    static constexpr const char* STORE_URL_KEY = "general.storeUrl";
    static constexpr const char* PROGRESS_CONTAINER = "ProgressContainer";
    static constexpr const char* TERMS_CONTAINER = "TermsContainer";
    static constexpr const char* TERMS_TEXT = "TermsText";
    static constexpr const char* ACCEPT_BUTTON = "ButtonAccept";
    // The boot scene's loading canvas, which this screen replaces.
    static constexpr const char* LOADING_CANVAS = "LoadingCanvas";

    // Exact match on an upper-case code as the list writes it.
    static bool IsConsentCountry(std::string_view code);
    // The progress bar's alpha `timer` seconds into a fade of `duration`: 1 - OUT_CUBIC(timer / duration).
    static float ProgressAlpha(float timer, float duration);

    // ---- events (no arguments; the attribution reporter follows all three, so they live with the services)
    // The terms container was shown, or the consent popup opened.
    static inline auto& OnTermsShown = SplashScreenEvents::OnTermsShown;
    // The terms were accepted and the profile saved.
    static inline auto& OnTermsAccepted = SplashScreenEvents::OnTermsAccepted;
    // Once per showing, in DONE, after "playerStats" and before the next screen shows.
    static inline auto& OnLoadingEnded = SplashScreenEvents::OnLoadingEnded;

    // ---- screen callbacks
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnHide() override {}
    void OnButtonClicked(const std::string& name) override;
    // Accepts the terms and goes on to the version check (see the source for the order).
    void AcceptTerms();

    // ---- lookups
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    // Every state entered since the last show, in order (INITIAL first).
    const std::vector<State>& statesEntered() const { return m_statesEntered; }
    float loadingTime() const { return m_loadingTime; }
    bool versionUpdateClicked() const { return m_versionUpdateClicked; }
    float progressAlpha() const;
    Engine::Node* termsContainer() const { return m_termsContainer.get(); }

protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    // ---- internals
    void SetState(State state);
    void OnCountryFound(const std::string& country);
    void OnConsentPopupClosed();
    void OnVersionPopupClosed(bool canceled);
    void CheckTermsLinkClicks();
    void EnterVersionUpdate();
    void EnterDone();
    void SetProgressAlpha(float alpha);
    // Opens a popup without resetting the navigation; false when it did not come up.
    bool OpenPopup(const std::string& id, std::function<void(bool)> closed, const Params& param);
    std::string locationName() const;

    State m_state = State::INITIAL;
    float m_timer = 0.0f;
    std::vector<State> m_statesEntered;
    Engine::Ref<Engine::CanvasGroup> m_progressContainer;
    Engine::Ref<Engine::Node> m_termsContainer;
    Engine::Ref<Engine::Text> m_termsText;
    bool m_versionUpdateClicked = false;
    bool m_countryLookupRefused = false;
    float m_loadingTime = 0.0f;
    // Counts showings, so that a lookup answer meant for an earlier showing is dropped.
    int m_showing = 0;
};

}  // namespace Corvane
