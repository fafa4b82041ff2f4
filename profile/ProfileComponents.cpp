/*
 * Ties the type name used in scene data to its class through the component registry.
 */
#include "profile/ProfileComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "profile/ProgressGateManager.h"

namespace Corvane {

void RegisterProfileComponents() {
    Engine::ComponentRegistry::Register<ProgressGateManager>("ProgressGateManager");
}

}  // namespace Corvane
