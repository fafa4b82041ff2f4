#pragma once
// Moments of the splash screen that the services follow. The screens sit above the services, so the
// events live here and the splash screen names the same objects as its own static members:
//
//     static inline auto& OnLoadingEnded = SplashScreenEvents::OnLoadingEnded;
#include "engine/core/Event.h"

namespace Corvane {

struct SplashScreenEvents {
    // Once, when the splash screen finishes: after its "playerStats" event, before the next screen.
    static inline Engine::Event<> OnLoadingEnded;
    // When it shows the terms, and when it opens the consent popup.
    static inline Engine::Event<> OnTermsShown;
    // After the player accepted the terms and the profile was saved.
    static inline Engine::Event<> OnTermsAccepted;
};

}  // namespace Corvane
