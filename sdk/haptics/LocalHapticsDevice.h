#pragma once
// The haptics device of hosts without a vibration motor (desktop, headless, tests): it vibrates nothing and
// records every preset it was asked for and every one it would really have played (NO_PRESET plays
// nothing). The records are forgotten when a runtime ends.
#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "sdk/haptics/HapticsDevice.h"

namespace Sdk {

class LocalHapticsDevice final : public HapticsDevice {
public:
    LocalHapticsDevice();
    ~LocalHapticsDevice() override;
    LocalHapticsDevice(const LocalHapticsDevice&) = delete;
    LocalHapticsDevice& operator=(const LocalHapticsDevice&) = delete;

    // The stand-in HapticsDevice::Current() gives while no other device is installed.
    static LocalHapticsDevice& Shared();

    void PlayPreset(int preset) override;
    bool supported() const override { return true; }

    // Every preset handed to PlayPreset, in order, NO_PRESET included.
    const std::vector<int>& requests() const { return m_requests; }
    // The presets that would have vibrated, in order.
    const std::vector<int>& played() const { return m_played; }
    // Forgets both records.
    void Reset();

private:
    std::vector<int> m_requests;
    std::vector<int> m_played;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
