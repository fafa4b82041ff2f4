#pragma once
// The player's answer on personalised adverts as the screens read and give it: through the advertising
// service (which stores it, saves a change and hands it to the ad SDK), or straight in the profile's
// settings, saved when it changes, where the scene has no advertising service.
#include "foundation/types/Consent.h"

namespace Corvane {

class AdConsent {
public:
    static Consent Get();
    static void Set(Consent consent);
};

}  // namespace Corvane
