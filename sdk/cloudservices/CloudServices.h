#pragma once
// The game's door to the cloud-services platform: its asynchronous start, the authentication service, the
// product-analytics service and the remote-configuration service.
// A host with the real platform installs its own; everywhere else the local stand-in answers, as scripted.
//
// The SDK interfaces live in namespace Sdk: they belong neither to the engine nor to the game.
#include "engine/core/ProviderSlot.h"
#include "sdk/cloudservices/CloudAnalytics.h"
#include "sdk/cloudservices/CloudAuthentication.h"
#include "sdk/cloudservices/CloudRemoteConfig.h"
#include "sdk/cloudservices/CloudServicesOptions.h"
#include "sdk/cloudservices/CloudServicesState.h"
#include "sdk/cloudservices/CloudTask.h"

namespace Sdk {

class CloudServices {
public:
    virtual ~CloudServices() = default;

    virtual CloudServicesState state() const = 0;
    // False on a device without the platform at all: its start then fails at once, which is the normal
    // state of such a device rather than a fault.
    virtual bool present() const { return true; }
    // Starts the platform. Only the first call starts it: every later call gives the first call's task
    // (pending, succeeded or failed) and leaves the first options in force.
    virtual CloudTaskPtr InitializeAsync(const CloudServicesOptions& options = {}) = 0;
    // The options of the start; empty before it.
    virtual const CloudServicesOptions& options() const = 0;

    virtual CloudAuthentication& authentication() = 0;
    virtual CloudAnalytics& analytics() = 0;
    virtual CloudRemoteConfig& remoteConfig() = 0;

    // The platform in use: the one a host installed, else the local stand-in (LocalCloudServices::Shared()).
    static CloudServices& Current();
    // Installs a host's platform, which must outlive its use; nullptr goes back to the stand-in. The end of
    // a runtime also goes back to it.
    static void Install(CloudServices* services);

private:
    static inline Engine::ProviderSlot<CloudServices> s_installed{"CloudServices"};
};

}  // namespace Sdk
