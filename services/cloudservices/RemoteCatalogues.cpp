/*
 * Connects the reward, stage and AI catalogues to the remote-configuration client, with one
 * receiver each. A receiver tells whether its catalogue is ready, hands it remote text and
 * subscribes to its loaded event. The lambdas look the instance up at each call, so registration
 * does not need the catalogues to exist yet.
 */
#include "services/cloudservices/RemoteCatalogues.h"

#include "ai/AIParametersManager.h"
#include "match/content/StageManager.h"
#include "progression/RewardManager.h"
#include "services/cloudservices/RemoteConfigClient.h"

namespace Corvane {

void RegisterRemoteCatalogues() {
    RemoteConfigClient::Receiver rewards;
    // A missing instance counts as not ready, just like an uninitialised one.
    rewards.ready = [] {
        const RewardManager* catalogue = RewardManager::instance.get();
        return catalogue && catalogue->initialized();
    };
    rewards.loadRemote = [](const std::string& text) {
        // Without an instance the text is dropped here, so `ready` should be asked first.
        if (RewardManager* catalogue = RewardManager::instance.get()) catalogue->LoadRemote(text);
    };
    rewards.subscribeLoaded = [](std::function<void()> handler) {
        return RewardManager::OnLoaded.Subscribe(nullptr, std::move(handler));
    };
    // The receiver is moved away, so all three functions must be set before this call.
    RemoteConfigClient::RegisterReceiver("rewards", std::move(rewards));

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

    // A further catalogue needs the same members: `instance`, `OnLoaded`, initialized() and
    // LoadRemote().
    RemoteConfigClient::Receiver ai;
    ai.ready = [] {
        const AIParametersManager* catalogue = AIParametersManager::instance.get();
        return catalogue && catalogue->initialized();
    };
    ai.loadRemote = [](const std::string& text) {
        if (AIParametersManager* catalogue = AIParametersManager::instance.get()) catalogue->LoadRemote(text);
    };
    ai.subscribeLoaded = [](std::function<void()> handler) {
        return AIParametersManager::OnLoaded.Subscribe(nullptr, std::move(handler));
    };
    RemoteConfigClient::RegisterReceiver("ai", std::move(ai));
}

}  // namespace Corvane
