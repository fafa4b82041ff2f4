#pragma once
// The phone's haptics library as the game sees it: it plays numbered feedback presets. The preset -1 means
// no preset and plays nothing. A host with a vibration motor installs its own device; on every other host
// the local stand-in answers, recording what it would have played.
#include "engine/core/ProviderSlot.h"

namespace Sdk {

class HapticsDevice {
public:
    static constexpr int NO_PRESET = -1;

    virtual ~HapticsDevice() = default;

    // Plays the preset's feedback at once; NO_PRESET (or any negative number) plays nothing.
    virtual void PlayPreset(int preset) = 0;
    // Whether the device can give haptic feedback at all.
    virtual bool supported() const = 0;

    // The device in use: the one a host installed, else the local stand-in (LocalHapticsDevice::Shared()).
    static HapticsDevice& Current();
    // Installs a host's device, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(HapticsDevice* device);

private:
    static inline Engine::ProviderSlot<HapticsDevice> s_installed{"HapticsDevice"};
};

}  // namespace Sdk
