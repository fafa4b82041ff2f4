#include "services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "services/cloudservices/GameServicesInitializer.h"
#include "services/cloudservices/RemoteCatalogues.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "services/segmentation/UserCountryFinder.h"
#include "services/versionupdate/VersionUpdateManager.h"

namespace Corvane {

void RegisterServicesComponents() {
    Engine::ComponentRegistry::Register<GameServicesInitializer>("GameServicesInitializer");
    Engine::ComponentRegistry::Register<RemoteConfigClient>("RemoteConfigClient");
    Engine::ComponentRegistry::Register<UserCountryFinder>("UserCountryFinder");
    Engine::ComponentRegistry::Register<VersionUpdateManager>("VersionUpdateManager");
    RegisterRemoteCatalogues();
}

}  // namespace Corvane
