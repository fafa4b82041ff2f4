#pragma once
// The ad-mediation SDK as the game sees it: consent and metadata, a start with the application key, a banner
// (load, display, destroy), interstitials and rewarded videos (readiness, loading, showing with an optional
// placement), the application's pause state, an integration check and a test suite.
//
// Its callbacks are events with any number of listeners (the ad manager, the mobile-analytics logger and the
// attribution reporter all follow them), raised on the main thread from the frame loop, never inside the
// call that caused them. A host with the real SDK installs its own; everywhere else the local stand-in
// answers, as scripted.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProviderSlot.h"
#include "sdk/ads/ImpressionData.h"

namespace Sdk {

enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };  // BANNER: the standard size
enum class BannerPosition { TOP = 0, BOTTOM = 1 };

// Why an ad could not be shown.
struct AdError {
    int code = 0;
    std::string description;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void Init(const std::string& appKey) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    // An empty placement shows the default one.
    virtual void ShowInterstitial(const std::string& placement = {}) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement = {}) = 0;

    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    virtual std::string pluginVersion() const = 0;
    // The device's advertising id; empty when the device gives none.
    virtual std::string advertiserId() const = 0;

    // ---- callbacks (listeners are dropped when a runtime ends)
    Engine::Event<> OnBannerAdLoaded;
    Engine::Event<> OnBannerAdClicked;
    Engine::Event<> OnInterstitialAdOpened;
    Engine::Event<> OnInterstitialAdClicked;
    Engine::Event<> OnInterstitialAdClosed;
    Engine::Event<const AdError&> OnInterstitialAdShowFailed;
    Engine::Event<> OnRewardedVideoAdOpened;
    Engine::Event<const std::string&> OnRewardedVideoAdClicked;   // the placement
    Engine::Event<const std::string&> OnRewardedVideoAdRewarded;  // the placement
    Engine::Event<> OnRewardedVideoAdClosed;
    Engine::Event<const AdError&> OnRewardedVideoAdShowFailed;
    // Revenue of an impression: null when the SDK delivers none.
    Engine::Event<const ImpressionData*> OnImpressionSuccessEvent;
    Engine::Event<const ImpressionData*> OnImpressionDataReady;

    // The SDK in use: the one a host installed, else the local stand-in (LocalAdMediation::Shared()).
    static AdMediation& Current();
    // Installs a host's SDK, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(AdMediation* mediation);

private:
    static inline Engine::ProviderSlot<AdMediation> s_installed{"AdMediation"};
};

}  // namespace Sdk
