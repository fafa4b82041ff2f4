#include "sdk/cloudservices/CloudServices.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/cloudservices/LocalCloudServices.h"

namespace Sdk {

namespace {

// The installed platform belongs to the runtime that installed it.
struct InstalledServices {
    CloudServices* services = nullptr;
    InstalledServices() {
        Engine::RuntimeScope::Register("CloudServices", [this] { services = nullptr; });
    }
};

InstalledServices& Installed() {
    static InstalledServices installed;
    return installed;
}

}  // namespace

CloudServices& CloudServices::Current() {
    CloudServices* services = Installed().services;
    return services ? *services : LocalCloudServices::Shared();
}

void CloudServices::Install(CloudServices* services) {
    Installed().services = services;
}

}  // namespace Sdk
