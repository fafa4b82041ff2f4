/*
 * Ties seven component classes to the type names that scene and template files use for them.
 */
#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/AsyncWebRequestManager.h"
#include "foundation/CensorshipManager.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/InitializationManager.h"
#include "foundation/OnlineTimeManager.h"
#include "foundation/StringManager.h"

namespace Corvane {

void RegisterFoundationComponents() {
    // The string, not the class name, is what stored files refer to. Renaming a class can leave
    // its string alone, but changing a string breaks the files that still use the old one.
    Engine::ComponentRegistry::Register<InitializationManager>("InitializationManager");
    Engine::ComponentRegistry::Register<StringManager>("StringManager");
    Engine::ComponentRegistry::Register<CensorshipManager>("CensorshipManager");
    Engine::ComponentRegistry::Register<ConnectivityManager>("ConnectivityManager");
    Engine::ComponentRegistry::Register<OnlineTimeManager>("OnlineTimeManager");
    Engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    Engine::ComponentRegistry::Register<AsyncWebRequestManager>("AsyncWebRequestManager");
}

}  // namespace Corvane
