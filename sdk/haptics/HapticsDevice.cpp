#include "sdk/haptics/HapticsDevice.h"

#include "sdk/haptics/LocalHapticsDevice.h"

namespace Sdk {

HapticsDevice& HapticsDevice::Current() {
    HapticsDevice* device = s_installed.get();
    return device ? *device : LocalHapticsDevice::Shared();
}

void HapticsDevice::Install(HapticsDevice* device) {
    s_installed.Install(device);
}

}  // namespace Sdk
