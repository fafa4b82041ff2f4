#include "services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "services/GameServicesInitializer.h"
#include "services/RemoteCatalogues.h"
#include "services/RemoteConfigClient.h"

namespace Corvane {

void RegisterServicesComponents() {
    Engine::ComponentRegistry::Register<GameServicesInitializer>("GameServicesInitializer");
    Engine::ComponentRegistry::Register<RemoteConfigClient>("RemoteConfigClient");
    RegisterRemoteCatalogues();
}

}  // namespace Corvane
