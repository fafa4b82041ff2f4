/*
 * Hands out the ad SDK a host has installed, or the shared LocalAdMediation while none is.
 */
#include "sdk/ads/AdMediation.h"

#include "sdk/ads/LocalAdMediation.h"

namespace Sdk {

AdMediation& AdMediation::Current() {
    AdMediation* mediation = s_installed.get();
    return mediation ? *mediation : LocalAdMediation::Shared();
}

void AdMediation::Install(AdMediation* mediation) {
    s_installed.Install(mediation);
}

}  // namespace Sdk
