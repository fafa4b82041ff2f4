#include "profile/ProgressGateManager.h"

#include "profile/Profile.h"

namespace Corvane {

bool ProgressGateManager::IsOpen(ProgressGate gate) {
    return Profile::instance().progressGates().IsOpen(gate);
}

void ProgressGateManager::SetOpen(ProgressGate gate, bool open) {
    if (open == IsOpen(gate)) return;
    Profile& profile = Profile::instance();
    profile.progressGates().SetOpen(gate, open);
    // A failed save is logged by the profile; the gate has changed in memory all the same, so listeners
    // still hear of it.
    profile.Save();
    OnProgressGateChanged.Raise(gate);
}

void ProgressGateManager::Init() {
    m_initialized = true;
}

void ProgressGateManager::Awake() {
    if (!instance) instance = this;
}

}  // namespace Corvane
