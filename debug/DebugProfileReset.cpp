/*
 * Resets the profile, saves it and quits the application, or puts the old profile back when the
 * save fails. With a usable cloud backup, Run subscribes to both possible answers, starts the
 * cloud save and leaves the quit to OnCloudDataSaved.
 */
#include "debug/DebugProfileReset.h"

#include "engine/core/Event.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/Json.h"
#include "profile/Profile.h"
#include "services/cloudsave/CloudSaveManager.h"

namespace Corvane {

namespace {

// The two listeners of a pending cloud answer; dropped with the runtime.
Engine::SubscriptionSet& PendingCloudAnswer() {
    static Engine::SubscriptionSet pending;
    // A static initializer runs once, so the cleanup is registered on the first call and not
    // again.
    static const bool registered = [] {
        Engine::RuntimeScope::Register("DebugProfileReset cloud answer", [] { pending.Clear(); });
        return true;
    }();
    (void)registered;
    return pending;
}

}  // namespace

bool DebugProfileReset::Run(const ShowToast& showToast) {
    Profile& profile = Profile::instance();
    // Taken before Reset, since the failure path below has no other source for the old values.
    const Json kept = profile.Serialize(Engine::DateTime::MinValue);
    profile.Reset();
    if (!profile.Save()) {
        // The file still holds the old profile: memory must hold it too, or the next save writes the reset.
        profile.Deserialize(kept);
        Engine::Log::Warning("Debug: the reset profile could not be saved; the previous profile is kept");
        if (showToast) showToast(SAVE_FAILED_MESSAGE);
        return false;
    }
    if (showToast) showToast(RESET_MESSAGE);

    CloudSaveManager* cloud = CloudSaveManager::instance.get();
    if (cloud && cloud->isEnabled() && cloud->isAuthenticated()) {
        Engine::SubscriptionSet& pending = PendingCloudAnswer();
        // A second reset during the wait replaces the earlier listeners, so there are two and not
        // four.
        pending.Clear();
        pending.Add(CloudSaveManager::OnSaved.Subscribe(nullptr, [] { OnCloudDataSaved(); }));
        pending.Add(CloudSaveManager::OnSaveFailed.Subscribe(nullptr, [] { OnCloudDataSaved(); }));
        // Called after both subscriptions, because a refused save reports its failure at once and
        // the quit would otherwise be missed.
        cloud->Save(false);
        return true;
    }
    Engine::Application::Quit();
    return true;
}

bool DebugProfileReset::waitingForCloud() {
    return PendingCloudAnswer().size() > 0;
}

void DebugProfileReset::OnCloudDataSaved() {
    PendingCloudAnswer().Clear();
    Engine::Application::Quit();
}

}  // namespace Corvane
