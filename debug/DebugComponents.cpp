/*
 * Registers two scene component types by name, then runs the install steps of the cheats and the
 * prototype popup.
 */
#include "debug/DebugComponents.h"

#include "debug/Cheats.h"
#include "debug/DebugFpsMeter.h"
#include "debug/DebugPopupContainer.h"
#include "debug/DebugPrototypePopup.h"
#include "engine/core/ComponentRegistry.h"

namespace Corvane {

void RegisterDebugComponents() {
    Engine::ComponentRegistry::Register<DebugPopupContainer>("DebugPopupContainer");
    // This name differs from the class name; lookups must use the string.
    Engine::ComponentRegistry::Register<DebugFpsMeter>("FpsMeterDisplay");
    Cheats::Install();
    DebugPrototypePopup::InstallTuningPageFactory();
}

}  // namespace Corvane
