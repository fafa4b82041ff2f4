/*
 * Plays the part of an ad SDK from scripted answers, without showing a real ad. Requests are
 * recorded as text, and their results arrive later through LocalDelivery as the events of
 * AdMediation. Both full-screen formats take one path: StartShow, then Open, End and Close, with
 * FailShow for a refused or failed show. They share m_showing, so one ad at a time can be on
 * screen. Reset puts flags, scripts and records back to their starting values, at construction and
 * at the end of a runtime.
 */
#include "sdk/ads/LocalAdMediation.h"

#include <utility>

#include "sdk/local/LocalDelivery.h"

namespace Sdk {

namespace {

const char* ToString(BannerSize size) {
    switch (size) {
        case BannerSize::BANNER:
            return "BANNER";
        case BannerSize::LARGE:
            return "LARGE";
        case BannerSize::RECTANGLE:
            return "RECTANGLE";
        case BannerSize::SMART:
            return "SMART";
    }
    // Reached only by a number outside the enum's named values.
    return "BANNER";
}

const char* ToString(BannerPosition position) {
    return position == BannerPosition::TOP ? "TOP" : "BOTTOM";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// The array is indexed by the format's number, so its order must follow AdFormat. The default
// impression carries no revenue.
ImpressionData DefaultImpression(AdFormat format) {
    static const char* const UNITS[] = {"Banner", "Interstitial", "Rewarded Video"};
    return {UNITS[static_cast<int>(format)], "LocalNetwork", "local", std::nullopt};
}

}  // namespace

// The registered callback holds `this`, which is why the destructor has to unregister it.
LocalAdMediation::LocalAdMediation() {
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalAdMediation", [this] { Reset(); });
}

LocalAdMediation::~LocalAdMediation() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalAdMediation& LocalAdMediation::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalAdMediation* shared = new LocalAdMediation();
    return *shared;
}

void LocalAdMediation::SetConsent(bool consent) {
    Record(std::string("SetConsent(") + Bool(consent) + ")");
    m_consent = consent;
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData(" + key + ", " + value + ")");
}

void LocalAdMediation::SetAdaptersDebug(bool enabled) {
    Record(std::string("SetAdaptersDebug(") + Bool(enabled) + ")");
}

void LocalAdMediation::Init(const std::string& appKey) {
    Record("Init");  // the key itself is kept apart: records may end up in a log
    m_appKey = appKey;
    m_initialized = true;
}

void LocalAdMediation::LoadBanner(BannerSize size, BannerPosition position) {
    Record(std::string("LoadBanner(") + ToString(size) + ", " + ToString(position) + ")");
    // Before Init a load is recorded but gets no answer, neither an event nor a failure.
    if (!m_initialized) return;
    // A load that ends after the banner was destroyed still reports it loaded, as the real SDK does.
    LocalDelivery::Answer(m_bannerLoad, [this](const LocalAnswer& answer) {
        if (!answer.succeeds()) return;
        m_bannerLoaded = true;
        OnBannerAdLoaded.Raise();
        ReportImpression(AdFormat::BANNER);
    });
}

void LocalAdMediation::DisplayBanner() {
    Record("DisplayBanner()");
    m_bannerDisplayed = true;
}

void LocalAdMediation::DestroyBanner() {
    Record("DestroyBanner()");
    m_bannerLoaded = false;
    m_bannerDisplayed = false;
}

// A click counts only while the banner is both loaded and displayed, whichever came first. It goes
// through Later, so the event is not raised inside this call.
void LocalAdMediation::ClickBanner() {
    if (!m_bannerLoaded || !m_bannerDisplayed) return;
    LocalDelivery::Later(0.0, [this] { OnBannerAdClicked.Raise(); });
}

// Polls are counted, ready or not, and kept out of the call records, which frequent asking would
// otherwise fill.
bool LocalAdMediation::IsInterstitialReady() {
    ++m_readinessPolls;
    return m_initialized && m_interstitialReady;
}

void LocalAdMediation::LoadInterstitial() {
    Record("LoadInterstitial()");
    if (!m_initialized) return;
    LocalDelivery::Answer(m_interstitialLoad, [this](const LocalAnswer& answer) {
        if (answer.succeeds()) m_interstitialReady = true;
    });
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
    Record("ShowInterstitial(" + placement + ")");
    // Read before the next line clears the flag; the other way round no interstitial would ever
    // count as filled.
    const bool filled = m_initialized && m_interstitialReady;
    m_interstitialReady = false;  // a shown interstitial is used up; the next one must load again
    // A copy, so the change of ending below leaves the stored script as it was set.
    AdShowScript script = m_interstitialShow;
    // Interstitials carry no reward: they close, or stay on screen.
    if (script.ending != AdShowScript::Ending::NEVER_CLOSED) script.ending = AdShowScript::Ending::CLOSED;
    StartShow({AdFormat::INTERSTITIAL, placement}, script, filled);
}

bool LocalAdMediation::IsRewardedVideoAvailable() {
    ++m_readinessPolls;
    return m_initialized && m_rewardedVideoAvailable;
}

// Unlike an interstitial, a video is not used up: availability stays as it was, and another can be
// shown after this one closes.
void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
    Record("ShowRewardedVideo(" + placement + ")");
    StartShow({AdFormat::REWARDED_VIDEO, placement}, m_rewardedVideoShow, m_initialized && m_rewardedVideoAvailable);
}

// Refuses at once or waits for the scripted opening. The reason is picked in order: not started,
// already showing, nothing to show. So a request for an unloaded interstitial during a video
// reports SHOW_FAILED_CODE, not NO_FILL_CODE. A refusal leaves m_showing alone, since it may
// belong to the ad on screen. The callbacks capture show and script by value because they run
// after the caller's arguments are gone.
void LocalAdMediation::StartShow(const Show& show, const AdShowScript& script, bool filled) {
    if (!filled || m_showing) {
        const AdError error = !m_initialized ? AdError{NO_FILL_CODE, "the SDK has not started"}
                              : m_showing    ? AdError{SHOW_FAILED_CODE, "an ad is already showing"}
                                             : AdError{NO_FILL_CODE, "no ads to show"};
        LocalDelivery::Later(0.0, [this, format = show.format, error] { FailShow(format, error); });
        return;
    }
    m_showing = true;  // from the request on, as the SDK takes over the screen
    LocalDelivery::Answer(script.open, [this, show, script](const LocalAnswer& answer) {
        if (!answer.succeeds()) {
            // Cleared before the failure is raised, so a listener can ask for another ad from
            // inside the event.
            m_showing = false;
            FailShow(show.format, {SHOW_FAILED_CODE, answer.ReasonOr("the ad could not be shown")});
            return;
        }
        Open(show, script);
    });
}

void LocalAdMediation::FailShow(AdFormat format, const AdError& error) {
    if (format == AdFormat::INTERSTITIAL)
        OnInterstitialAdShowFailed.Raise(error);
    else
        OnRewardedVideoAdShowFailed.Raise(error);
}

// Listeners get the opening first, then the impression, then a scripted click, all within one
// delivery.
void LocalAdMediation::Open(const Show& show, const AdShowScript& script) {
    if (show.format == AdFormat::INTERSTITIAL)
        OnInterstitialAdOpened.Raise();
    else
        OnRewardedVideoAdOpened.Raise();
    ReportImpression(show.format);
    if (script.clicked) {
        if (show.format == AdFormat::INTERSTITIAL)
            OnInterstitialAdClicked.Raise();
        else
            OnRewardedVideoAdClicked.Raise(show.placement);
    }
    // No end is scheduled, so m_showing stays set and further shows are refused until Reset.
    if (script.ending == AdShowScript::Ending::NEVER_CLOSED) return;
    LocalDelivery::Later(script.closeAfter, [this, show, script] { End(show, script); });
}

// Interstitials arrive here only with CLOSED, so the reward events below concern videos alone.
void LocalAdMediation::End(const Show& show, const AdShowScript& script) {
    switch (script.ending) {
        case AdShowScript::Ending::REWARDED_THEN_CLOSED:
            OnRewardedVideoAdRewarded.Raise(show.placement);
            Close(show.format);
            break;
        case AdShowScript::Ending::REWARDED_AFTER_CLOSE:
            Close(show.format);
            // The reward comes in a delivery of its own after the close, so a listener sees the
            // video closed while its reward is still to come.
            LocalDelivery::Later(0.0, [this, show] { OnRewardedVideoAdRewarded.Raise(show.placement); });
            break;
        case AdShowScript::Ending::CLOSED:
            Close(show.format);
            break;
        case AdShowScript::Ending::NEVER_CLOSED:
            break;
    }
}

void LocalAdMediation::Close(AdFormat format) {
    // Cleared before the event, so that a listener may start the next ad from its close handler.
    m_showing = false;
    if (format == AdFormat::INTERSTITIAL)
        OnInterstitialAdClosed.Raise();
    else
        OnRewardedVideoAdClosed.Raise();
}

// Both events get the same pointer, null when the format has no data. It leads into m_impressions,
// so a listener that needs the values later should copy them.
void LocalAdMediation::ReportImpression(AdFormat format) {
    const std::optional<ImpressionData>& data = m_impressions[static_cast<int>(format)];
    const ImpressionData* shown = data ? &*data : nullptr;
    OnImpressionDataReady.Raise(shown);
    OnImpressionSuccessEvent.Raise(shown);
}

// Passing none makes the format's later impressions report null, the case of an SDK that delivers
// no data.
void LocalAdMediation::SetImpressionData(AdFormat format, std::optional<ImpressionData> data) {
    m_impressions[static_cast<int>(format)] = std::move(data);
}

void LocalAdMediation::OnApplicationPause(bool paused) {
    Record(std::string("OnApplicationPause(") + Bool(paused) + ")");
    m_paused = paused;
}

void LocalAdMediation::ValidateIntegration() {
    Record("ValidateIntegration()");
}

void LocalAdMediation::LaunchTestSuite() {
    Record("LaunchTestSuite()");
}

// Listeners are not touched here. Both loads are set to Never, so nothing becomes ready until a
// script says otherwise, while a show that does start opens and closes at once for an
// interstitial.
void LocalAdMediation::Reset() {
    m_calls.clear();
    m_initialized = false;
    m_appKey.clear();
    m_consent.reset();
    m_paused = false;
    m_bannerLoaded = false;
    m_bannerDisplayed = false;
    m_interstitialReady = false;
    m_rewardedVideoAvailable = false;
    m_showing = false;
    m_readinessPolls = 0;
    m_bannerLoad = LocalAnswer::Never();
    m_interstitialLoad = LocalAnswer::Never();
    m_interstitialShow = {LocalAnswer::Succeed(), AdShowScript::Ending::CLOSED, false, 0.0};
    m_rewardedVideoShow = {};
    for (AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED_VIDEO})
        m_impressions[static_cast<int>(format)] = DefaultImpression(format);
    m_advertiserId.clear();
}

}  // namespace Sdk
