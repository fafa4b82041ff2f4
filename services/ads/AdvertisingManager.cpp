/*
 * Runs the ads as a small state machine in which one full-screen ad at a time moves the state out
 * of IDLE and its end moves it back. Update drives the start, the interstitial pre-loading and the
 * watchdog; the Show methods set the state, mute the music and call the SDK; the SDK's callbacks
 * undo this and raise the events that callers wait for. The end handlers act only in the state of
 * their own ad, so the state has to be set before the SDK is called. The banner stands apart, with
 * its own flag.
 */
#include "services/ads/AdvertisingManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextCase.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "profile/Profile.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/presentation/MusicManager.h"

namespace Corvane {

namespace {

// These settings are read with a fallback at the point of use: without them there are 20 seconds
// between interstitials, 60 seconds of absence before a resume ad, and resume ads are off.
constexpr const char* BANNER_MINIMUM_LEVEL = "ads.banners.minimumLevel";
constexpr const char* INTERSTITIAL_MINIMUM_INTERVAL = "ads.interstitials.minimumInterval";
constexpr const char* INTERSTITIAL_MINIMUM_LEVEL = "ads.interstitials.minimumLevel";
constexpr const char* INTERSTITIAL_DEFAULT_PLACEMENT = "ads.interstitials.defaultPlacement";
constexpr const char* SHOW_ON_APP_RESUME = "ads.interstitials.showOnAppResume";
constexpr const char* APP_RESUMED_THRESHOLD = "ads.interstitials.appResumedThreshold";
constexpr const char* REWARDED_DEFAULT_PLACEMENT = "ads.rewardedVideo.defaultPlacement";
constexpr const char* REWARDED_GRACE_PERIOD = "ads.rewardedVideo.gracePeriod";
constexpr const char* LIMIT_STORE_VIDEOS = "ads.rewardedVideo.limitRVStoreEnabled";

bool Reachable() {
    return Engine::Application::internetReachability() != Engine::NetworkReachability::NOT_REACHABLE;
}

// Case-sensitive, so the caller lowers the text first.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// ---- start and consent

Sdk::AdMediation& AdvertisingManager::Sdk() {
    return Sdk::AdMediation::Current();
}

// Intervals between ads and the length of an absence use this clock, while the watchdog uses the
// realtime since startup; times of the two must not be compared.
Engine::DateTime AdvertisingManager::UtcNow() {
    return Engine::DeviceClock::Current().UtcNow();
}

int AdvertisingManager::PlayerLevel() {
    return Profile::instance().player().level();
}

void AdvertisingManager::Awake() {
    instance = this;
    m_androidAppID = Engine::BuildSettings::Get(ANDROID_KEY_SETTING);
    m_iOSAppID = Engine::BuildSettings::Get(IOS_KEY_SETTING);
    BannerState::SetCurrent(this, this);
}

// Lifts the advert mute, which would otherwise outlast this object if it is destroyed while an ad
// is on screen.
void AdvertisingManager::OnDestroy() {
    SilenceMusic(false);
}

void AdvertisingManager::Init() {
    if (consent() == Consent::UNKNOWN) {
        m_state = State::WAITING_FOR_CONSENT;
        return;
    }
    if (m_initialized) return;

    m_bannerShowing = false;
    m_interstitialMinimumInterval =
        Engine::TimeSpan::FromSeconds(Config::instance().GetValue<float>(INTERSTITIAL_MINIMUM_INTERVAL, 20.0f));
    m_interstitialShownTimestamp = Engine::DateTime::MinValue;  // the first one is not held back
    showInterstitialOnResume = true;

    Sdk::AdMediation& sdk = Sdk();
    // Goes before sdk.Init so that the SDK already has the player's choice when it starts.
    PushConsent(consent());
    sdk.SetMetaData("is_test_suite", "enable");
    sdk.SetAdaptersDebug(false);
    sdk.Init(m_androidAppID);

    m_sdkHandlers.Clear();
    m_sdkHandlers.Add(sdk.OnInterstitialAdClosed.Subscribe(this, [this] { OnInterstitialClosed(); }));
    m_sdkHandlers.Add(
        sdk.OnInterstitialAdShowFailed.Subscribe(this, [this](const Sdk::AdError&) { OnInterstitialFailed(); }));
    m_sdkHandlers.Add(sdk.OnRewardedVideoAdClosed.Subscribe(this, [this] { OnRewardedVideoClosed(); }));
    m_sdkHandlers.Add(
        sdk.OnRewardedVideoAdRewarded.Subscribe(this, [this](const std::string&) { OnRewardedVideoRewarded(); }));
    m_sdkHandlers.Add(
        sdk.OnRewardedVideoAdShowFailed.Subscribe(this, [this](const Sdk::AdError&) { OnRewardedVideoFailed(); }));
    m_sdkHandlers.Add(sdk.OnBannerAdLoaded.Subscribe(this, [this] { OnBannerAdLoaded(); }));
    m_sdkHandlers.Add(sdk.OnImpressionSuccessEvent.Subscribe(
        this, [this](const Sdk::ImpressionData* data) { OnImpressionSuccessEvent(data); }));
    m_sdkHandlers.Add(Config::OnLoaded.Subscribe(this, [this] { OnConfigLoaded(); }));

    // Pre-loading and the resume handling are held back until this is set.
    m_initialized = true;
    m_state = State::IDLE;
}

AdvertisingManager::Consent AdvertisingManager::consent() const {
    return Profile::instance().settings().general().consent();
}

// While the start is waiting, storing the value is enough: the next Update reads it back through
// consent() and runs Init.
void AdvertisingManager::SetConsent(Consent value) {
    ProfileSettings::General& general = Profile::instance().settings().general();
    if (general.consent() != value) {
        general.SetConsent(value);
        Profile::instance().Save();
    }
    PushConsent(value);
}

// Anything but GRANTED counts as a refusal, UNKNOWN included: consent goes out as false and
// "do_not_sell" as "true", its opposite.
void AdvertisingManager::PushConsent(Consent value) {
    const bool granted = value == Consent::GRANTED;
    Sdk().SetConsent(granted);
    Sdk().SetMetaData("do_not_sell", granted ? "false" : "true");
}

// Removing ads stops unforced interstitials and the banner; the rewarded video checks do not ask
// this, since the player requests those.
bool AdvertisingManager::adsEnabled() const {
    return !Profile::instance().player().adsRemoved();
}

void AdvertisingManager::Update() {
    switch (m_state) {
        case State::WAITING_FOR_CONSENT:
            if (consent() != Consent::UNKNOWN) Init();
            break;
        case State::IDLE:
            PreloadInterstitial();
            break;
        case State::REWARDED_VIDEO:
            PreloadInterstitial();
            // Shares the watchdog check below; only a rewarded video keeps pre-loading the
            // interstitial that may follow it.
            [[fallthrough]];
        case State::INTERSTITIAL:
            if (Engine::Time::realtimeSinceStartup() >= m_watchdogDeadline) EndStuckAd();
            break;
    }
}

// ---- interstitials

bool AdvertisingManager::CanShowInterstitial() const {
    if (m_state != State::IDLE) return false;
    if (!adsEnabled()) return false;
    // Strictly longer: with an interval of 20 seconds, exactly 20 is still refused. The interval
    // is the one stored at the start or the last show, not the current setting.
    if (!(UtcNow() - m_interstitialShownTimestamp > m_interstitialMinimumInterval)) return false;
    if (!Sdk().IsInterstitialReady()) return false;
    if (!Reachable()) return false;
    if (PlayerLevel() < Config::instance().GetValue<int>(INTERSTITIAL_MINIMUM_LEVEL, 0)) return false;
    const BusyOverlay* busy = BusyOverlay::instance.get();
    return !(busy && busy->showing());
}

void AdvertisingManager::ShowInterstitial(const std::string& placement, bool force) {
    if (!force && !CanShowInterstitial()) {
        // Raised on refusal too, so that a caller that continues from this event is not left
        // waiting.
        OnInterstitialShown.Raise();
        return;
    }
    const std::string chosen =
        placement.empty() ? Config::instance().GetValue(INTERSTITIAL_DEFAULT_PLACEMENT, "") : placement;
    // Counted from the showing, not the closing: an ad watched for 30 seconds has already used up
    // an interval of 20.
    m_interstitialShownTimestamp = UtcNow();
    m_interstitialMinimumInterval =
        Engine::TimeSpan::FromSeconds(Config::instance().GetValue<float>(INTERSTITIAL_MINIMUM_INTERVAL, 20.0f));
    // State, mute and watchdog come before the SDK call. A failure reported from inside that call
    // would be ignored in another state, and the ad would then count as open until the watchdog
    // ended it.
    m_state = State::INTERSTITIAL;
    SilenceMusic(true);
    ArmWatchdog(WATCHDOG_AFTER_SHOW);
    Sdk().ShowInterstitial(chosen);
}

void AdvertisingManager::DelayInterstitial(float delay) {
    // Back-dates the last showing so that the interval ends after `delay`: with an interval of 20
    // and a delay of 30 the timestamp lies 10 seconds ahead, and the check passes once 30 seconds
    // are over. This replaces the running wait and does not add to it, so a short delay can also
    // shorten it.
    m_interstitialShownTimestamp = UtcNow() - m_interstitialMinimumInterval + Engine::TimeSpan::FromSeconds(delay);
}

void AdvertisingManager::PreloadInterstitial() {
    if (!m_initialized) return;
    const Engine::DateTime now = UtcNow();
    if (now - m_interstitialCheckTimestamp < Engine::TimeSpan::FromSeconds(INTERSTITIAL_CHECK_INTERVAL)) return;
    // Noted before the readiness test, so a load that brings nothing is asked for again after the
    // check interval and not on the next frame.
    m_interstitialCheckTimestamp = now;
    if (!Sdk().IsInterstitialReady()) Sdk().LoadInterstitial();
}

// ---- rewarded videos

bool AdvertisingManager::CanShowRewardedVideo(bool forceCheck) {
    const Engine::DateTime now = UtcNow();
    // Between polls the last answer is reused: after a poll at 10.0 a call at 10.4 does not ask
    // the SDK, one at 11.0 does. The state is tested afresh on each call.
    if (forceCheck ||
        now - m_rewardedVideoCheckTimestamp >= Engine::TimeSpan::FromSeconds(REWARDED_VIDEO_CHECK_INTERVAL)) {
        m_rewardedVideoCheckTimestamp = now;
        m_rewardedVideoAvailable = Sdk().IsRewardedVideoAvailable() && Reachable();
    }
    return m_state == State::IDLE && m_rewardedVideoAvailable;
}

// Only reads the counter; with the limit on, 0 refuses before the SDK is asked.
bool AdvertisingManager::CanShowRewardedVideoWithCounterCheck() {
    if (Config::instance().GetValue<bool>(LIMIT_STORE_VIDEOS, false) &&
        Profile::instance().advertisement().GetRVStoreCounter() <= 0) {
        return false;
    }
    return CanShowRewardedVideo(false);
}

void AdvertisingManager::ShowRewardedVideo(const std::string& placement, bool force) {
    // Forces a fresh poll, because the cached answer may be up to a second old.
    if (!force && !CanShowRewardedVideo(true)) {
        OnRewardedVideoShown.Raise(false);
        return;
    }
    m_state = State::REWARDED_VIDEO;
    SilenceMusic(true);
    const std::string chosen =
        placement.empty() ? Config::instance().GetValue(REWARDED_DEFAULT_PLACEMENT, "") : placement;
    // Cleared before each showing; otherwise the reward of the previous video would be granted
    // again when this one closes.
    m_rewardedVideoCompleted = false;
    ArmWatchdog(WATCHDOG_AFTER_SHOW);
    Sdk().ShowRewardedVideo(chosen);
}

// ---- banner

bool AdvertisingManager::CanShowBanner() const {
    return !m_bannerShowing && adsEnabled() &&
           PlayerLevel() >= Config::instance().GetValue<int>(BANNER_MINIMUM_LEVEL, 0);
}

void AdvertisingManager::ShowBanner() {
    if (!CanShowBanner()) return;
    // Set before loading, since OnBannerAdLoaded destroys a banner that arrives while this flag is
    // false.
    m_bannerShowing = true;
    Sdk().LoadBanner(Sdk::BannerSize::BANNER, Sdk::BannerPosition::BOTTOM);
    Sdk().DisplayBanner();
    OnBannerShown.Raise();
}

void AdvertisingManager::HideBanner() {
    m_bannerShowing = false;
    Sdk().DestroyBanner();
    OnBannerHidden.Raise();
}

void AdvertisingManager::ValidateIntegration() {
    Sdk().ValidateIntegration();
}

void AdvertisingManager::LaunchTestSuite() {
    Sdk().LaunchTestSuite();
}

// ---- background and resume

void AdvertisingManager::OnApplicationPause(bool paused) {
    if (paused) {
        m_pauseTimestamp = UtcNow();
    } else if (m_initialized) {
        if (fullScreenAdShowing()) ArmWatchdog(WATCHDOG_AFTER_RESUME);
        const double threshold = Config::instance().GetValue<float>(APP_RESUMED_THRESHOLD, 60.0f);
        if (UtcNow() - m_pauseTimestamp > Engine::TimeSpan::FromSeconds(threshold) &&
            Config::instance().GetValue<bool>(SHOW_ON_APP_RESUME, false) && CanShowInterstitial()) {
            // A game opened from a notification in this run is not greeted with an advert; the arming stays.
            const LocalNotificationsManager* notifications = LocalNotificationsManager::instance.get();
            // This exit passes the resume on to the SDK itself, as the line at the end of the
            // method is skipped.
            if (notifications && !notifications->notifications().empty()) {
                Sdk().OnApplicationPause(paused);
                return;
            }
            if (showInterstitialOnResume) {
                if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) {
                    analytics->ReportEvent("adStarted", "adType", "interstitial", "adName", "appResume");
                }
                ShowInterstitial();
            }
            // A false flag is used up only by a resume that gets this far. After a 10-second
            // absence with the default threshold it stays false and still suppresses the next
            // qualifying ad.
            showInterstitialOnResume = true;
        }
    }
    Sdk().OnApplicationPause(paused);
}

// ---- full-screen ads on screen

void AdvertisingManager::SilenceMusic(bool silent) {
    if (MusicManager* music = MusicManager::instance.get()) music->SetMuted(MuteReason::ADVERT, silent);
}

// An ad shown at 100 gets the deadline 280. A resume at 150 pulls it in to 155, while one at 278
// would give 283 and leaves 280. A new showing overwrites the value in any case, because the one
// left by an earlier ad may already have passed.
void AdvertisingManager::ArmWatchdog(double seconds) {
    const double deadline = Engine::Time::realtimeSinceStartup() + seconds;
    // A resume only ever brings the end nearer.
    if (seconds == WATCHDOG_AFTER_SHOW || deadline < m_watchdogDeadline) m_watchdogDeadline = deadline;
}

// Ends the ad through the ordinary close handlers, so the music returns and the waiting listener
// is told just as after a real close.
void AdvertisingManager::EndStuckAd() {
    Engine::Log::Warning("[AdvertisingManager] the full-screen ad never reported its end; it counts as closed");
    if (m_state == State::INTERSTITIAL) {
        OnInterstitialClosed();
    } else if (m_state == State::REWARDED_VIDEO) {
        OnRewardedVideoClosed();
    }
}

// ---- SDK callbacks (a callback for an ad that is no longer on screen is ignored)

void AdvertisingManager::OnInterstitialClosed() {
    if (m_state != State::INTERSTITIAL) return;
    // Back to IDLE before the event is raised, so that a listener asking for another ad is not
    // refused because of this one.
    m_state = State::IDLE;
    SilenceMusic(false);
    OnInterstitialShown.Raise();
}

void AdvertisingManager::OnInterstitialFailed() {
    OnInterstitialClosed();
}

// Only notes the reward; listeners learn of it when the video closes, so it has to arrive before
// the close.
void AdvertisingManager::OnRewardedVideoRewarded() {
    if (m_state == State::REWARDED_VIDEO) m_rewardedVideoCompleted = true;
}

void AdvertisingManager::OnRewardedVideoClosed() {
    if (m_state != State::REWARDED_VIDEO) return;
    m_state = State::IDLE;
    SilenceMusic(false);
    // Applied before the event, so a listener that asks for an interstitial already meets the
    // grace period.
    if (m_rewardedVideoCompleted) DelayInterstitial(Config::instance().GetValue<float>(REWARDED_GRACE_PERIOD, 0.0f));
    OnRewardedVideoShown.Raise(m_rewardedVideoCompleted);
}

void AdvertisingManager::OnRewardedVideoFailed() {
    if (m_state != State::REWARDED_VIDEO) return;
    m_state = State::IDLE;
    // Makes the next availability question poll the SDK at once, since the cached yes has just
    // proved wrong.
    m_rewardedVideoCheckTimestamp = Engine::DateTime::MinValue;
    SilenceMusic(false);
    OnRewardedVideoShown.Raise(false);
}

// Loading can finish after HideBanner has cleared the flag; the late banner is then destroyed
// again.
void AdvertisingManager::OnBannerAdLoaded() {
    if (!m_bannerShowing) HideBanner();
}

void AdvertisingManager::OnImpressionSuccessEvent(const Sdk::ImpressionData* impressionData) {
    try {
        if (!impressionData || impressionData->adUnit.empty()) return;
        const std::string unit = Engine::TextCase::ToLowerInvariant(impressionData->adUnit);
        if (Contains(unit, "banner")) return;
        AnalyticsManager* analytics = AnalyticsManager::instance.get();
        if (!analytics) return;
        // A unit naming neither banner nor interstitial is reported as a rewarded video, and a
        // missing revenue as 0.
        analytics->ReportEvent("adInfo", "adSource", impressionData->adNetwork, "adType",
                               Contains(unit, "interstitial") ? "interstitial" : "rewardedVideo", "adValue",
                               static_cast<float>(impressionData->revenue.value_or(0.0)));
    } catch (const std::exception&) {
        // Revenue reporting never disturbs the game.
    }
}

// With a new minimum of 10, a player at level 9 keeps the banner and one at level 8 loses it.
void AdvertisingManager::OnConfigLoaded() {
    // One level short of the minimum keeps a banner already showing; a new one would be refused.
    if (m_bannerShowing && PlayerLevel() < Config::instance().GetValue<int>(BANNER_MINIMUM_LEVEL, 0) - 1) HideBanner();
}

}  // namespace Corvane
