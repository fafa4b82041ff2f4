/*
 * Looks up the attribution SDK anew on each call, so a reference kept from Current() does not
 * follow a later Install().
 */
#include "sdk/attribution/InstallAttribution.h"

#include "sdk/attribution/LocalInstallAttribution.h"

namespace Sdk {

InstallAttribution& InstallAttribution::Current() {
    InstallAttribution* attribution = s_installed.get();
    return attribution ? *attribution : LocalInstallAttribution::Shared();
}

void InstallAttribution::Install(InstallAttribution* attribution) {
    s_installed.Install(attribution);
}

}  // namespace Sdk
