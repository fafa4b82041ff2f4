#pragma once
// The ad mediation of hosts without it (desktop, headless, tests). Out of the box it fills no ad, as on a
// device where no ad network is configured: nothing loads, nothing is ready, and a show fails on the next
// frame. Tests script the fill and every path of a shown ad (opened, clicked, rewarded, closed, in any
// order, late or never, or a failure with a reason). Every call is recorded in order, except the two
// readiness polls, which are only counted. Scripts and records are forgotten when a runtime ends.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

enum class AdFormat { BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2 };

// How a shown full-screen ad goes, once it has been asked for with something to show.
struct AdShowScript {
    enum class Ending {
        CLOSED = 0,                // closed without a reward (an interstitial always ends so)
        REWARDED_THEN_CLOSED = 1,  // watched to the end, then closed
        REWARDED_AFTER_CLOSE = 2,  // the reward arrives a frame after the close
        NEVER_CLOSED = 3,          // stays on screen
    };
    LocalAnswer open = LocalAnswer::Succeed();  // a failure is a failed show with its reason
    Ending ending = Ending::REWARDED_THEN_CLOSED;
    bool clicked = false;     // the player taps it while it shows
    double closeAfter = 0.0;  // seconds of real time from opening to its end (at least the next frame)
};

class LocalAdMediation final : public AdMediation {
public:
    static constexpr int NO_FILL_CODE = 509;
    static constexpr int SHOW_FAILED_CODE = 520;

    LocalAdMediation();
    ~LocalAdMediation() override;
    LocalAdMediation(const LocalAdMediation&) = delete;
    LocalAdMediation& operator=(const LocalAdMediation&) = delete;

    // The stand-in AdMediation::Current() gives while no other SDK is installed.
    static LocalAdMediation& Shared();

    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetAdaptersDebug(bool enabled) override;
    void Init(const std::string& appKey) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void DestroyBanner() override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement = {}) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement = {}) override;
    void OnApplicationPause(bool paused) override;
    void ValidateIntegration() override;
    void LaunchTestSuite() override;
    std::string pluginVersion() const override { return "local-1.0"; }
    std::string advertiserId() const override { return m_advertiserId; }

    // ---- scripting
    // How a banner load answers (success: banner loaded); by default never (no fill).
    void ScriptBannerLoad(LocalAnswer answer) { m_bannerLoad = std::move(answer); }
    // How an interstitial load answers (success: one is ready); by default never (no fill).
    void ScriptInterstitialLoad(LocalAnswer answer) { m_interstitialLoad = std::move(answer); }
    void SetInterstitialReady(bool ready) { m_interstitialReady = ready; }
    void SetRewardedVideoAvailable(bool available) { m_rewardedVideoAvailable = available; }
    void ScriptInterstitialShow(AdShowScript script) { m_interstitialShow = std::move(script); }
    void ScriptRewardedVideoShow(AdShowScript script) { m_rewardedVideoShow = std::move(script); }
    // What an impression of the format reports; nullopt: the SDK delivers no data. By default the format's
    // unit name, network "LocalNetwork", instance "local" and no revenue.
    void SetImpressionData(AdFormat format, std::optional<ImpressionData> data);
    void SetAdvertiserId(std::string id) { m_advertiserId = std::move(id); }
    // The player taps the banner on screen (a click on the next frame; nothing without a banner shown).
    void ClickBanner();

    // ---- what a test reads
    // "SetConsent(true)", "SetMetaData(do_not_sell, false)", "Init", "LoadBanner(BANNER, BOTTOM)", ...
    const std::vector<std::string>& calls() const { return m_calls; }
    bool initialized() const { return m_initialized; }
    const std::string& appKey() const { return m_appKey; }
    std::optional<bool> consent() const { return m_consent; }
    bool paused() const { return m_paused; }
    bool bannerLoaded() const { return m_bannerLoaded; }
    bool bannerDisplayed() const { return m_bannerDisplayed; }
    // A full-screen ad is open and not closed yet.
    bool fullScreenAdShowing() const { return m_showing; }
    int readinessPolls() const { return m_readinessPolls; }
    void Reset();

private:
    struct Show {
        AdFormat format;
        std::string placement;
    };

    void Record(std::string call) { m_calls.push_back(std::move(call)); }
    void StartShow(const Show& show, const AdShowScript& script, bool filled);
    void FailShow(AdFormat format, const AdError& error);
    void Open(const Show& show, const AdShowScript& script);
    void End(const Show& show, const AdShowScript& script);
    void Close(AdFormat format);
    void ReportImpression(AdFormat format);

    std::vector<std::string> m_calls;
    bool m_initialized = false;
    std::string m_appKey;
    std::optional<bool> m_consent;
    bool m_paused = false;
    bool m_bannerLoaded = false;
    bool m_bannerDisplayed = false;
    bool m_interstitialReady = false;
    bool m_rewardedVideoAvailable = false;
    bool m_showing = false;
    int m_readinessPolls = 0;
    LocalAnswer m_bannerLoad = LocalAnswer::Never();
    LocalAnswer m_interstitialLoad = LocalAnswer::Never();
    AdShowScript m_interstitialShow{LocalAnswer::Succeed(), AdShowScript::Ending::CLOSED, false, 0.0};
    AdShowScript m_rewardedVideoShow;
    std::optional<ImpressionData> m_impressions[3];
    std::string m_advertiserId;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
