#include "sdk/haptics/LocalHapticsDevice.h"

namespace Sdk {

LocalHapticsDevice::LocalHapticsDevice() {
    m_token = Engine::RuntimeScope::Register("LocalHapticsDevice", [this] { Reset(); });
}

LocalHapticsDevice::~LocalHapticsDevice() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalHapticsDevice& LocalHapticsDevice::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalHapticsDevice* shared = new LocalHapticsDevice();
    return *shared;
}

void LocalHapticsDevice::PlayPreset(int preset) {
    m_requests.push_back(preset);
    if (preset >= 0) m_played.push_back(preset);
}

void LocalHapticsDevice::Reset() {
    m_requests.clear();
    m_played.clear();
}

}  // namespace Sdk
