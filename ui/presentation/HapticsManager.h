#pragma once
// Haptic feedback by kind, on the device's haptics library, switched by the player's haptics setting. Of all
// kinds only HEAVY_IMPACT (the local player's turn starting and ending) vibrates; every other kind is asked
// for by the game and deliberately plays nothing.
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"
#include "ui/presentation/Haptics.h"

namespace Corvane {

class HapticsManager final : public ManagerBase {
public:
    // The first manager that woke; a later one destroys its own object.
    static inline Engine::InstanceSlot<HapticsManager> instance;

    // Takes the switch from the player's settings.
    void Init() override;

    // Plays the kind's preset while the switch is on; a kind without a preset reaches no device.
    void Play(Haptics::Type type);
    // The library's preset for a kind: 6 for HEAVY_IMPACT, -1 (none) for every other kind.
    static int GetPreset(Haptics::Type type);

    // The haptics switch: from the profile at the start, then set by the settings switch and the offline
    // notice. Setting it writes nothing into the profile.
    bool active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }
    bool supported() const { return true; }

protected:
    void Awake() override;

private:
    bool m_active = true;
};

}  // namespace Corvane
