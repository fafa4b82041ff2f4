#pragma once
// The steps around the matches of an AI-against-AI batch: what shows the first match and what comes
// between two matches. The match screen takes them over (with its feedback and the post-match screen) by
// installing itself; without one, the batch plays straight on the scene's level, which is what a headless
// run does.
#include "engine/core/ProviderSlot.h"

namespace Corvane {

class AISimulationManager;

class SimulationMatchHost {
public:
    virtual ~SimulationMatchHost() = default;

    // The batch has started: load and play its first match.
    virtual void BeginMatches(AISimulationManager& manager) = 0;
    // A frame after a simulated match raised Level.OnEnded (its listeners have read the finished match):
    // the next match while any is left, else the end of the batch (AISimulationManager.EndSimulation).
    virtual void OnMatchEnded(AISimulationManager& manager) = 0;

    static SimulationMatchHost* Current() { return s_current.get(); }
    static void SetCurrent(SimulationMatchHost* host, Engine::Object* owner = nullptr) {
        s_current.Install(host, owner);
    }

private:
    static inline Engine::ProviderSlot<SimulationMatchHost> s_current{"SimulationMatchHost"};
};

}  // namespace Corvane
