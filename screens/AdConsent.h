#pragma once
// The player's answer on personalised adverts as the screens read and give it: stored in the profile's
// settings, saved when it changes, and handed to the ad-mediation SDK on every write (the flag, with the
// metadata "do_not_sell" "false" when granted and "true" otherwise).
#include "foundation/types/Consent.h"

namespace Corvane {

class AdConsent {
public:
    static Consent Get();
    static void Set(Consent consent);
};

}  // namespace Corvane
