/*
 * Hands both AI manager types to the engine's component registry under their class names, then
 * calls the tuned player's Install.
 */
#include "ai/AIComponents.h"

#include "ai/AIParametersManager.h"
#include "ai/AISimulationManager.h"
#include "ai/TunedAIPlayer.h"
#include "engine/core/ComponentRegistry.h"

namespace Corvane {

void RegisterAiComponents() {
    Engine::ComponentRegistry::Register<AIParametersManager>("AIParametersManager");
    Engine::ComponentRegistry::Register<AISimulationManager>("AISimulationManager");
    TunedAIPlayer::Install();
}

}  // namespace Corvane
