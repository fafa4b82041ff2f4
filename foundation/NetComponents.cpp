/*
 * Binds three component types to the names by which scene files refer to them; it has to run
 * before a scene naming them is loaded.
 */
#include "foundation/NetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/AsyncWebRequestManager.h"
#include "foundation/OnlineTimeManager.h"

namespace Corvane {

void RegisterNetComponents() {
    Engine::ComponentRegistry::Register<OnlineTimeManager>("OnlineTimeManager");
    Engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    Engine::ComponentRegistry::Register<AsyncWebRequestManager>("AsyncWebRequestManager");
}

}  // namespace Corvane
