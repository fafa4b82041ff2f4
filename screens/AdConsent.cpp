#include "screens/AdConsent.h"

#include "profile/Profile.h"
#include "sdk/ads/AdMediation.h"

namespace Corvane {

Consent AdConsent::Get() {
    return Profile::instance().settings().general().consent();
}

void AdConsent::Set(Consent consent) {
    ProfileSettings::General& general = Profile::instance().settings().general();
    if (general.consent() != consent) {
        general.SetConsent(consent);
        Profile::instance().Save();
    }
    const bool granted = consent == Consent::GRANTED;
    Sdk::AdMediation& mediation = Sdk::AdMediation::Current();
    mediation.SetConsent(granted);
    mediation.SetMetaData("do_not_sell", granted ? "false" : "true");
}

}  // namespace Corvane
