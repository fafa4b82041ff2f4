/*
 * Get and Set look for the advertising service on each call, so both use the same place as long as
 * its presence does not change.
 */
#include "screens/AdConsent.h"

#include "profile/Profile.h"
#include "services/ads/AdvertisingManager.h"

namespace Corvane {

Consent AdConsent::Get() {
    if (AdvertisingManager::instance) return AdvertisingManager::instance->consent();
    return Profile::instance().settings().general().consent();
}

void AdConsent::Set(Consent consent) {
    if (AdvertisingManager::instance) {
        AdvertisingManager::instance->SetConsent(consent);
        return;
    }
    ProfileSettings::General& general = Profile::instance().settings().general();
    // An unchanged answer returns here and spares a profile save.
    if (general.consent() == consent) return;
    general.SetConsent(consent);
    Profile::instance().Save();
}

}  // namespace Corvane
