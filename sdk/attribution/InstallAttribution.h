#pragma once
// The install-attribution SDK as the game sees it: set up with the account's developer key, an application
// id (none on Android) and a listener; the customer user id; the start; custom events (fire-and-forget);
// and the SDK's own id of this device. A host with the real SDK installs its own; everywhere else the local
// stand-in answers, as scripted.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ProviderSlot.h"
#include "sdk/attribution/AttributionListener.h"

namespace Sdk {

// An event's values: text keys to text values, in the order they were added.
using AttributionEventValues = std::vector<std::pair<std::string, std::string>>;

class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;

    // `listener` (may be null) must stay alive until the runtime ends or Init is called again.
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) = 0;
    virtual void SetCustomerUserId(const std::string& customerUserId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const AttributionEventValues& values) = 0;
    // The SDK's id of this install: made once, then the same at every start.
    virtual std::string GetDeviceId() = 0;

    // The SDK in use: the one a host installed, else the local stand-in (LocalInstallAttribution::Shared()).
    static InstallAttribution& Current();
    // Installs a host's SDK, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(InstallAttribution* attribution);

private:
    static inline Engine::ProviderSlot<InstallAttribution> s_installed{"InstallAttribution"};
};

}  // namespace Sdk
