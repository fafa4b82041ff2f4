#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/CensorshipManager.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/InitializationManager.h"
#include "foundation/StringManager.h"

namespace Corvane {

void RegisterFoundationComponents() {
    Engine::ComponentRegistry::Register<InitializationManager>("InitializationManager");
    Engine::ComponentRegistry::Register<StringManager>("StringManager");
    Engine::ComponentRegistry::Register<CensorshipManager>("CensorshipManager");
    Engine::ComponentRegistry::Register<ConnectivityManager>("ConnectivityManager");
}

}  // namespace Corvane
