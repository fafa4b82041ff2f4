#include "sdk/haptics/HapticsDevice.h"

#include "engine/platform/RuntimeScope.h"
#include "sdk/haptics/LocalHapticsDevice.h"

namespace Sdk {

namespace {

// The installed device belongs to the runtime that installed it.
struct InstalledDevice {
    HapticsDevice* device = nullptr;
    InstalledDevice() {
        Engine::RuntimeScope::Register("HapticsDevice", [this] { device = nullptr; });
    }
};

InstalledDevice& Installed() {
    static InstalledDevice installed;
    return installed;
}

}  // namespace

HapticsDevice& HapticsDevice::Current() {
    HapticsDevice* device = Installed().device;
    return device ? *device : LocalHapticsDevice::Shared();
}

void HapticsDevice::Install(HapticsDevice* device) {
    Installed().device = device;
}

}  // namespace Sdk
