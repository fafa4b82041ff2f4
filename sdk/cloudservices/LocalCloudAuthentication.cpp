#include "sdk/cloudservices/LocalCloudAuthentication.h"

#include <utility>

#include "engine/platform/Guid.h"
#include "sdk/common/LateAnswers.h"

namespace Sdk {

LocalCloudAuthentication::LocalCloudAuthentication(std::function<bool()> platformStarted)
    : m_platformStarted(std::move(platformStarted)) {}

CloudTaskPtr LocalCloudAuthentication::SignInAnonymouslyAsync() {
    ++m_signInRequests;
    if (m_pending && !m_pending->isDone()) return m_pending;
    CloudTaskPtr task = CloudTask::Make();
    m_pending = task;
    // Without a started platform there is nobody to sign in with.
    const CloudAnswer answer =
        m_platformStarted && m_platformStarted() ? m_answer : CloudAnswer::After(0.0, CloudOutcome::FAIL);
    if (answer.outcome == CloudOutcome::NEVER) return task;
    if (answer.atOnce) {
        Complete(task, answer.outcome);
    } else {
        LateAnswers::Schedule(answer.delay, [this, task, outcome = answer.outcome] { Complete(task, outcome); });
    }
    return task;
}

void LocalCloudAuthentication::Complete(const CloudTaskPtr& task, CloudOutcome outcome) {
    if (outcome == CloudOutcome::SUCCEED) {
        if (m_playerId.empty()) m_playerId = Engine::Guid::NewGuid();
        task->Succeed();
    } else {
        task->Fail(m_platformStarted && m_platformStarted() ? "the sign-in was refused"
                                                            : "the platform has not started");
    }
}

void LocalCloudAuthentication::Reset() {
    m_answer = CloudAnswer::After(0.0);
    m_pending = nullptr;
    m_playerId.clear();
    m_signInRequests = 0;
}

}  // namespace Sdk
