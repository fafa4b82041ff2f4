#include "progression/ProgressionComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/RewardManager.h"

namespace Corvane {

void RegisterProgressionComponents() {
    Engine::ComponentRegistry::Register<RewardManager>("RewardManager");
}

}  // namespace Corvane
