/*
 * Each request passes the player's switch, is mapped to a preset number and goes to the current
 * device; the switch starts on, before Init reads the profile.
 */
#include "ui/presentation/HapticsManager.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "profile/Profile.h"
#include "sdk/haptics/HapticsDevice.h"

namespace Corvane {

void HapticsManager::Awake() {
    // A second manager takes its whole node with it, and the first keeps the slot.
    if (instance) {
        Engine::Destroy(&node());
        return;
    }
    instance = this;
}

void HapticsManager::Init() {
    m_active = Profile::instance().settings().general().haptics();
    m_initialized = true;
}

int HapticsManager::GetPreset(Haptics::Type type) {
    return type == Haptics::Type::HEAVY_IMPACT ? static_cast<int>(Haptics::Type::HEAVY_IMPACT)
                                               : Sdk::HapticsDevice::NO_PRESET;
}

void HapticsManager::Play(Haptics::Type type) {
    if (!m_active) return;
    const int preset = GetPreset(type);
    if (preset == Sdk::HapticsDevice::NO_PRESET) return;  // nothing to play: the device is not bothered
    Sdk::HapticsDevice::Current().PlayPreset(preset);
}

}  // namespace Corvane
