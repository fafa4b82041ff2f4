#include "debug/DebugComponents.h"

#include "debug/Cheats.h"
#include "debug/DebugPopupContainer.h"
#include "engine/core/ComponentRegistry.h"

namespace Corvane {

void RegisterDebugComponents() {
    Engine::ComponentRegistry::Register<DebugPopupContainer>("DebugPopupContainer");
    Cheats::Install();
}

}  // namespace Corvane
