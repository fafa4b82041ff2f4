/*
 * Switches ad removal and the banner, and requests single ads whose outcome comes back through the
 * ad service's static events. A request subscribes to the matching event, lists its subscription
 * in m_pending and only then asks for the ad; the handler detaches that subscription and shows a
 * toast. The service is looked up again at each use, so the rows stay usable when it is missing.
 */
#include "debug/DebugAdvertisingPopup.h"

#include <algorithm>

#include "debug/DebugButtonControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "debug/DebugToggleSwitchControl.h"
#include "engine/platform/TextCase.h"
#include "profile/Profile.h"
#include "sdk/ads/AdMediation.h"
#include "services/ads/AdvertisingManager.h"

namespace Corvane {

namespace {

AdvertisingManager* ads() {
    return AdvertisingManager::instance.get();
}

}  // namespace

// The SDK name is lowered to the form of the other keywords: "Ad Mediation" becomes "ad
// mediation".
std::set<std::string> DebugAdvertisingPopup::keywords() const {
    return {"remove ads",     "banner", "interstitial",
            "rewarded video", "rv",     Engine::TextCase::ToLowerInvariant(SDK_NAME)};
}

// The purchase records go in both directions of the switch, so afterwards the flag alone says
// whether ads are removed. The history is filtered as a copy and handed back whole, and a single
// save covers both the records and the flag.
void DebugAdvertisingPopup::SetAdsRemoved(bool removed) {
    Profile& profile = Profile::instance();
    std::vector<ProfilePurchases::Purchase> history = profile.purchases().history();
    history.erase(std::remove_if(history.begin(), history.end(),
                                 [](const ProfilePurchases::Purchase& record) {
                                     return record.product() == "removeAds" || record.product() == "doublePack";
                                 }),
                  history.end());
    profile.purchases().SetHistory(std::move(history));
    profile.player().SetAdsRemoved(removed);
    profile.Save();
    // The flag is already saved at this point, so a missing service only leaves the banner as it
    // is.
    if (AdvertisingManager* service = ads()) {
        if (removed)
            service->HideBanner();
        else
            service->ShowBanner();
    }
}

// Takes the entry off the list before resetting the subscription; an unlisted or null attachment
// is tolerated. Pass a pointer held outside m_pending, as the handlers do with their locked copy:
// erasing shifts the elements, so a reference into the list would no longer name this attachment.
void DebugAdvertisingPopup::Detach(const std::shared_ptr<Engine::Subscription>& attachment) {
    const auto at = std::find(m_pending.begin(), m_pending.end(), attachment);
    if (at != m_pending.end()) m_pending.erase(at);
    if (attachment) attachment->Reset();
}

void DebugAdvertisingPopup::OnInterstitialShown(const std::shared_ptr<Engine::Subscription>& attachment) {
    Detach(attachment);
    ShowToast(INTERSTITIAL_CLOSED_MESSAGE);
}

void DebugAdvertisingPopup::OnRewardedVideoShown(const std::shared_ptr<Engine::Subscription>& attachment,
                                                 bool completed) {
    Detach(attachment);
    ShowToast(completed ? REWARDED_COMPLETED_MESSAGE : REWARDED_SKIPPED_MESSAGE);
}

void DebugAdvertisingPopup::RequestInterstitial() {
    AdvertisingManager* service = ads();
    if (!service) return;
    auto attachment = std::make_shared<Engine::Subscription>();
    // The handler holds only a weak pointer, which leaves m_pending as the lasting owner. Once the
    // page and its list are gone, lock() yields null and the handler never touches `this`. While
    // it runs, the locked copy keeps the subscription alive although Detach has dropped it from
    // the list.
    std::weak_ptr<Engine::Subscription> weak = attachment;
    *attachment = AdvertisingManager::OnInterstitialShown.Subscribe(nullptr, [this, weak] {
        if (auto self = weak.lock()) OnInterstitialShown(self);
    });
    // Listed before the ad is requested. If the answer came during the show call and the entry
    // were added afterwards, Detach would find nothing to erase and a finished request would stay
    // on the list.
    m_pending.push_back(attachment);
    service->ShowInterstitial({}, false);
}

void DebugAdvertisingPopup::RequestRewardedVideo() {
    AdvertisingManager* service = ads();
    // Leaving before the subscription is made keeps m_pending free of a request that nobody would
    // answer.
    if (!service) return;
    auto attachment = std::make_shared<Engine::Subscription>();
    std::weak_ptr<Engine::Subscription> weak = attachment;
    *attachment = AdvertisingManager::OnRewardedVideoShown.Subscribe(nullptr, [this, weak](bool completed) {
        // The completed flag only picks the toast; a skipped video ends the request just as a
        // completed one does.
        if (auto self = weak.lock()) OnRewardedVideoShown(self, completed);
    });
    m_pending.push_back(attachment);
    service->ShowRewardedVideo({}, false);
}

void DebugAdvertisingPopup::CreateControls(Engine::Transform* parent) {
    DebugToggleSwitchControl::Create(
        parent, "Remove Ads", [] { return Profile::instance().player().adsRemoved(); },
        [](bool removed) { SetAdsRemoved(removed); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Banner Ad", [] { return ads() && ads()->bannerShowing(); },
        [](bool show) {
            if (!ads()) return;
            if (show)
                ads()->ShowBanner();
            else
                ads()->HideBanner();
        },
        true, false);
    // The enabled callback is asked again every frame, so the button follows the service's
    // readiness and is disabled while there is no service.
    DebugButtonControl::Create(
        parent, "Show Interstitial Ad", [this] { RequestInterstitial(); },
        [] { return ads() && ads()->CanShowInterstitial(); }, DebugButtonControl::Style::NORMAL, false, false);
    DebugButtonControl::Create(
        parent, "Show Rewarded Video Ad", [this] { RequestRewardedVideo(); },
        [] { return ads() && ads()->CanShowRewardedVideo(false); }, DebugButtonControl::Style::NORMAL, false, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Validate SDK Integration",
        [this] {
            ShowToast(VALIDATION_MESSAGE);
            if (ads()) ads()->ValidateIntegration();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "SDK Test Suite",
        [] {
            if (ads()) ads()->LaunchTestSuite();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    Sdk::AdMediation& sdk = Sdk::AdMediation::Current();
    // Version and advertiser id are passed as values read while the page is built, unlike the
    // callbacks of the rows above.
    DebugLabelControl::Create(parent, std::string(SDK_NAME) + " SDK", sdk.pluginVersion(), true, false);
    DebugLabelControl::Create(parent, "Adv. ID", sdk.advertiserId(), false, true);
}

}  // namespace Corvane
