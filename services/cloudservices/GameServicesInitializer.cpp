#include "services/cloudservices/GameServicesInitializer.h"

#include <exception>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "foundation/AnalyticsManager.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "services/cloudservices/ServicesAnalytics.h"

namespace Corvane {

void GameServicesInitializer::Awake() {
    Engine::SceneManager::DontDestroyOnLoad(&node());

    Sdk::CloudServicesOptions options;
    options.environmentName = ENVIRONMENT;
    options.externalUserId = AnalyticsManager::userID();
    m_waking = true;
    try {
        Sdk::CloudTaskPtr task = Sdk::CloudServices::Current().InitializeAsync(options);
        if (task) {
            // The answer may come after this component is gone, or at once, while the services it starts
            // may not be awake yet: such an answer waits for Start.
            std::weak_ptr<Sdk::CloudTask> weakTask = task;
            task->ContinueWith(
                [self = Engine::Ref<GameServicesInitializer>(this), weakTask](const Sdk::CloudTask& done) {
                    GameServicesInitializer* initializer = self.get();
                    if (!initializer) return;
                    if (initializer->m_waking)
                        initializer->m_endedDuringAwake = weakTask.lock();
                    else
                        initializer->OnPlatformStarted(done);
                });
        }
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[GameServicesInitializer] the cloud-services platform did not start: ") +
                             e.what());
    }
    m_waking = false;
}

void GameServicesInitializer::Start() {
    if (Sdk::CloudTaskPtr task = std::move(m_endedDuringAwake)) OnPlatformStarted(*task);
}

void GameServicesInitializer::OnPlatformStarted(const Sdk::CloudTask& task) {
    if (!task.succeeded()) {
        // A device without the platform plays on its local configuration as designed; only a platform
        // that is there and fails is worth a warning.
        const std::string line = "[GameServicesInitializer] the cloud-services platform did not start: " + task.error();
        if (Sdk::CloudServices::Current().present())
            Engine::Log::Warning(line);
        else
            Engine::Log::Info(line);
        return;
    }
    // The product-analytics gate first, then the remote configuration. A gate that cannot start (it has no
    // country finder) ends the routine there: the game plays on its local configuration.
    try {
        if (ServicesAnalytics* gate = ServicesAnalytics::instance.get()) {
            if (!gate->Init()) return;
        }
        if (RemoteConfigClient* client = RemoteConfigClient::instance.get()) client->Init();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[GameServicesInitializer] the remote configuration did not start: ") +
                             e.what());
    }
}

}  // namespace Corvane
