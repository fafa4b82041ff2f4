#include "sdk/attribution/InstallAttribution.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/attribution/LocalInstallAttribution.h"

namespace Sdk {

namespace {

// The installed SDK belongs to the runtime that installed it.
struct InstalledAttribution {
    InstallAttribution* attribution = nullptr;
    InstalledAttribution() {
        Engine::RuntimeScope::Register("InstallAttribution", [this] { attribution = nullptr; });
    }
};

InstalledAttribution& Installed() {
    static InstalledAttribution installed;
    return installed;
}

}  // namespace

InstallAttribution& InstallAttribution::Current() {
    InstallAttribution* attribution = Installed().attribution;
    return attribution ? *attribution : LocalInstallAttribution::Shared();
}

void InstallAttribution::Install(InstallAttribution* attribution) {
    Installed().attribution = attribution;
}

}  // namespace Sdk
