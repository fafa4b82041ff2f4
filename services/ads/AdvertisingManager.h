#pragma once
// The game's only door to the ad-mediation SDK. It keeps the player's consent to personalised ads, starts
// the SDK once that consent is known (on the first frame after it is), shows the banner at the bottom of
// the screen, an interstitial when the game comes back from a long enough absence, and rewarded videos on
// request; it silences the music while a full-screen ad is on screen and reports each full-screen
// impression's revenue ("adInfo").
//
// A full-screen ad whose SDK never reports its end would hold the game (no music, no match input): it is
// ended as closed (rewarded if the reward came) WATCHDOG_AFTER_RESUME seconds after the game is next
// resumed, or WATCHDOG_AFTER_SHOW seconds after it was shown; the SDK's late word on it is ignored.
//
// The application keys are build settings ("adsAndroidAppKey", "adsIosAppKey"), never logged.
//
// Sections: start and consent · interstitials · rewarded videos · banner · background and resume · SDK
// callbacks
#include <string>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/ManagerBase.h"
#include "foundation/types/Consent.h"
#include "sdk/ads/AdMediation.h"
#include "ui/navigation/BannerState.h"

namespace Corvane {

class AdvertisingManager final : public ManagerBase, public BannerState {
public:
    using Consent = Corvane::Consent;
    enum class State { IDLE = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2, WAITING_FOR_CONSENT = 3 };

    static constexpr const char* ANDROID_KEY_SETTING = "adsAndroidAppKey";
    static constexpr const char* IOS_KEY_SETTING = "adsIosAppKey";
    static constexpr double INTERSTITIAL_CHECK_INTERVAL = 3.0;    // seconds between pre-load checks
    static constexpr double REWARDED_VIDEO_CHECK_INTERVAL = 1.0;  // seconds between availability polls
    static constexpr double WATCHDOG_AFTER_RESUME = 5.0;
    static constexpr double WATCHDOG_AFTER_SHOW = 180.0;

    static inline Engine::InstanceSlot<AdvertisingManager> instance;
    // The banner's events are the UI's (the banner spacer follows them).
    static inline auto& OnBannerShown = BannerState::OnBannerShown;
    static inline auto& OnBannerHidden = BannerState::OnBannerHidden;
    // When an interstitial closes or fails, and at once when ShowInterstitial refuses.
    static inline Engine::Event<> OnInterstitialShown;
    // When a rewarded video closes (true when the reward was granted), fails (false), and at once, before
    // ShowRewardedVideo returns, when it refuses (false).
    static inline Engine::Event<bool> OnRewardedVideoShown;

    // Arms the interstitial of the next qualifying resume; true after the start. Set false before opening
    // an outside page so that coming back from it shows no ad.
    bool showInterstitialOnResume = false;

    // ---- start and consent
    // Waits (WAITING_FOR_CONSENT, retried each frame) while the consent is unknown; otherwise starts the SDK
    // once, with the consent and the Android key.
    void Init() override;
    // The stored consent.
    Consent consent() const;
    // Stores and saves a changed consent; pushes it to the SDK in any case. Does not start the SDK.
    void SetConsent(Consent consent);
    bool adsEnabled() const;
    bool fullScreenAdShowing() const { return m_state == State::INTERSTITIAL || m_state == State::REWARDED_VIDEO; }
    State state() const { return m_state; }

    // ---- interstitials
    bool CanShowInterstitial() const;
    void ShowInterstitial(const std::string& placement = {}, bool force = false);
    // Holds interstitials back for `delay` seconds from now.
    void DelayInterstitial(float delay);

    // ---- rewarded videos
    bool CanShowRewardedVideo(bool forceCheck = false);
    // The same, under the store's daily limit of rewarded videos.
    bool CanShowRewardedVideoWithCounterCheck();
    void ShowRewardedVideo(const std::string& placement = {}, bool force = false);

    // ---- banner
    bool CanShowBanner() const override;
    bool bannerShowing() const override { return m_bannerShowing; }
    void SetBannerShowing(bool showing) { m_bannerShowing = showing; }
    void ShowBanner();
    void HideBanner() override;

    // ---- debug page
    void ValidateIntegration();
    void LaunchTestSuite();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static Sdk::AdMediation& Sdk();
    static Engine::DateTime UtcNow();
    static int PlayerLevel();
    void PushConsent(Consent consent);
    void SilenceMusic(bool silent);
    void ArmWatchdog(double seconds);
    void EndStuckAd();
    void PreloadInterstitial();

    void OnInterstitialClosed();
    void OnInterstitialFailed();
    void OnRewardedVideoClosed();
    void OnRewardedVideoRewarded();
    void OnRewardedVideoFailed();
    void OnBannerAdLoaded();
    void OnImpressionSuccessEvent(const Sdk::ImpressionData* impressionData);
    void OnConfigLoaded();

    std::string m_androidAppID;
    std::string m_iOSAppID;
    State m_state = State::IDLE;
    Engine::DateTime m_pauseTimestamp = Engine::DateTime::MinValue;
    Engine::DateTime m_interstitialShownTimestamp = Engine::DateTime::MinValue;
    Engine::TimeSpan m_interstitialMinimumInterval;
    Engine::DateTime m_interstitialCheckTimestamp = Engine::DateTime::MinValue;
    bool m_rewardedVideoAvailable = false;
    Engine::DateTime m_rewardedVideoCheckTimestamp = Engine::DateTime::MinValue;
    bool m_rewardedVideoCompleted = false;
    bool m_bannerShowing = false;
    double m_watchdogDeadline = 0.0;  // realtime at which a full-screen ad still open is ended
    Engine::SubscriptionSet m_sdkHandlers;
};

}  // namespace Corvane
