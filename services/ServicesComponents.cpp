#include "services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "services/GameServicesInitializer.h"
#include "services/RemoteCatalogues.h"
#include "services/RemoteConfigClient.h"
#include "services/UserCountryFinder.h"
#include "services/VersionUpdateManager.h"

namespace Corvane {

void RegisterServicesComponents() {
    Engine::ComponentRegistry::Register<GameServicesInitializer>("GameServicesInitializer");
    Engine::ComponentRegistry::Register<RemoteConfigClient>("RemoteConfigClient");
    Engine::ComponentRegistry::Register<UserCountryFinder>("UserCountryFinder");
    Engine::ComponentRegistry::Register<VersionUpdateManager>("VersionUpdateManager");
    RegisterRemoteCatalogues();
}

}  // namespace Corvane
