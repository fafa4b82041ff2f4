#pragma once
// What the UI needs to know about the advertising banner. The advertising service sits above the UI, so
// it registers itself here when it starts and raises the two events when its banner appears or goes;
// with nothing registered there is no banner.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ProviderSlot.h"

namespace Corvane {

class BannerState {
public:
    virtual ~BannerState() = default;

    // Whether a banner may be shown now (false while one is showing already: it is never shown twice).
    virtual bool CanShowBanner() const = 0;
    // Whether the banner is on screen.
    virtual bool bannerShowing() const = 0;
    // Removes the banner, whether or not one is showing: the ad-removal purchase, the support desk while its
    // window is open. The advertising service does it; a state that shows no banner has nothing to hide.
    virtual void HideBanner() {}

    static inline Engine::Event<> OnBannerShown;
    static inline Engine::Event<> OnBannerHidden;

    // The registered state, or null. A state registered with an `owner` (the component that holds it)
    // reads as null once that owner is destroyed; the registration ends with the runtime.
    static BannerState* Current();
    static void SetCurrent(BannerState* state, Engine::Object* owner = nullptr);

private:
    static inline Engine::ProviderSlot<BannerState> s_current{"BannerState"};
};

}  // namespace Corvane
