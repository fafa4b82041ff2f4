/*
 * One start task drives the state: InitializeAsync makes it, and Complete sets INITIALIZED or
 * FAILED before ending it. The three services keep no copy of that state but ask for it through
 * callbacks, so they open up the moment it becomes INITIALIZED.
 */
#include "sdk/cloudservices/LocalCloudServices.h"

#include "sdk/common/LateAnswers.h"

namespace Sdk {

// The callbacks capture this and read the members only when called, so the object must stay at its
// address; the deleted copy operations ensure that.
LocalCloudServices::LocalCloudServices()
    : m_authentication([this] { return m_state == CloudServicesState::INITIALIZED; }),
      m_analytics([this] { return m_state == CloudServicesState::INITIALIZED; },
                  [this] { return m_authentication.playerId(); }),
      m_remoteConfig([this] { return m_state == CloudServicesState::INITIALIZED; }) {
    m_token = Engine::RuntimeScope::Register("LocalCloudServices", [this] { Reset(); });
}

LocalCloudServices::~LocalCloudServices() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalCloudServices& LocalCloudServices::Shared() {
    static LocalCloudServices services;
    return services;
}

CloudTaskPtr LocalCloudServices::InitializeAsync(const CloudServicesOptions& options) {
    ++m_startRequests;
    // A failed start keeps its task too: a retry gets the same finished task and only raises the
    // request count, until Reset clears it.
    if (m_startTask) return m_startTask;  // started once: the first options stay
    m_options = options;
    m_state = CloudServicesState::INITIALIZING;
    m_startTask = CloudTask::Make();
    const LocalAnswer answer = m_startAnswer;
    if (answer.outcome == LocalOutcome::NEVER) return m_startTask;
    // The caller gets its handle even when a continuation given to it at once drops everything else.
    CloudTaskPtr task = m_startTask;
    if (answer.atOnce)
        Complete(answer.outcome);
    else
        LateAnswers::Schedule(answer.delay, [this, outcome = answer.outcome] { Complete(outcome); });
    return task;
}

void LocalCloudServices::Complete(LocalOutcome outcome) {
    // A late answer can arrive after Reset has dropped the task; it must then leave the cleared
    // state alone.
    if (!m_startTask) return;
    if (outcome == LocalOutcome::SUCCEED) {
        m_state = CloudServicesState::INITIALIZED;
        // The cache is loaded before the task succeeds, so a continuation that reads appConfig()
        // finds the stored settings.
        m_remoteConfig.LoadCache();
        m_startTask->Succeed();
    } else {
        m_state = CloudServicesState::FAILED;
        m_startTask->Fail("no cloud-services platform is configured on this device");
    }
}

void LocalCloudServices::Reset() {
    m_state = CloudServicesState::UNINITIALIZED;
    m_options = {};
    m_startTask = nullptr;
    m_startAnswer = LocalAnswer::AtOnce(LocalOutcome::FAIL);
    m_startScripted = false;
    m_startRequests = 0;
    m_authentication.Reset();
    m_analytics.Reset();
    m_remoteConfig.Reset();
}

}  // namespace Sdk
