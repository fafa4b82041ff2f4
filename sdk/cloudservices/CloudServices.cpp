/*
 * Chooses the platform on each call, so a kept reference does not follow a later Install().
 */
#include "sdk/cloudservices/CloudServices.h"

#include "sdk/cloudservices/LocalCloudServices.h"

namespace Sdk {

CloudServices& CloudServices::Current() {
    CloudServices* services = s_installed.get();
    return services ? *services : LocalCloudServices::Shared();
}

void CloudServices::Install(CloudServices* services) {
    s_installed.Install(services);
}

}  // namespace Sdk
