#include "services/RemoteCatalogues.h"

#include "match/content/StageManager.h"
#include "services/RemoteConfigClient.h"

namespace Corvane {

void RegisterRemoteCatalogues() {
    // "rewards" and "ai" take their places before and after "stages" once their catalogues exist.
    RemoteConfigClient::Receiver stages;
    stages.ready = [] {
        const StageManager* catalogue = StageManager::instance.get();
        return catalogue && catalogue->initialized();
    };
    stages.loadRemote = [](const std::string& text) {
        if (StageManager* catalogue = StageManager::instance.get()) catalogue->LoadRemote(text);
    };
    stages.subscribeLoaded = [](std::function<void()> handler) {
        return StageManager::OnLoaded.Subscribe(nullptr, std::move(handler));
    };
    RemoteConfigClient::RegisterReceiver("stages", std::move(stages));
}

}  // namespace Corvane
