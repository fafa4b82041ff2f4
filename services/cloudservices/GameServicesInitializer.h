#pragma once
// Starts the cloud-services platform as soon as the boot scene wakes (environment "production", the
// player id as the platform's external user id) and, once it is up, the services that need it: the
// product-analytics gate first, then the remote-configuration client. A failed start leaves them idle for
// the whole run; the game then plays on its local configuration. Lives across scene loads.
#include <memory>

#include "engine/core/Component.h"

namespace Sdk {
class CloudTask;
}

namespace Corvane {

class GameServicesInitializer final : public Engine::Component {
public:
    static constexpr const char* ENVIRONMENT = "production";

protected:
    void Awake() override;
    void Start() override;  // hands on a start that ended inside Awake, once every boot object is awake

private:
    void OnPlatformStarted(const Sdk::CloudTask& task);

    std::shared_ptr<Sdk::CloudTask> m_endedDuringAwake;
    bool m_waking = false;
};

}  // namespace Corvane
