#pragma once
// "Advertising": the ad-removal flag, the banner, one interstitial or rewarded video on request (each
// answered by a toast), the ad SDK's own integration check and test suite, and its version and advertiser
// id.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "debug/DebugPopupBase.h"
#include "engine/core/Event.h"

namespace Corvane {

class DebugAdvertisingPopup final : public DebugPopupBase {
public:
    // The ad SDK as the game knows it (the interface in sdk/ads).
    static constexpr const char* SDK_NAME = "Ad Mediation";
    static constexpr const char* INTERSTITIAL_CLOSED_MESSAGE = "Interstitial ad closed";
    static constexpr const char* REWARDED_COMPLETED_MESSAGE = "Rewarded video completed";
    static constexpr const char* REWARDED_SKIPPED_MESSAGE = "Rewarded video skipped";
    static constexpr const char* VALIDATION_MESSAGE = "Check console for validation results";

    std::string title() const override { return "Advertising"; }
    std::set<std::string> keywords() const override;

    // Switched to `removed`: drops the ad-removal purchase records, sets the flag, saves, and hides or shows
    // the banner.
    static void SetAdsRemoved(bool removed);

    void OnInterstitialShown(const std::shared_ptr<Engine::Subscription>& attachment);
    void OnRewardedVideoShown(const std::shared_ptr<Engine::Subscription>& attachment, bool completed);

    void CreateControls(Engine::Transform* parent) override;

private:
    void RequestInterstitial();
    void RequestRewardedVideo();
    void Detach(const std::shared_ptr<Engine::Subscription>& attachment);

    // One entry per request still waiting for the service's answer.
    std::vector<std::shared_ptr<Engine::Subscription>> m_pending;
};

}  // namespace Corvane
