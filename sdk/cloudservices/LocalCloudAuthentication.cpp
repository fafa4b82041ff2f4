/*
 * A sign-in request yields a task that ends through Complete, inside the call or from a
 * LateAnswers delivery, unless the script never answers. Success fills m_playerId, which
 * isSignedIn() tests, before the task succeeds, so a continuation already finds the player.
 */
#include "sdk/cloudservices/LocalCloudAuthentication.h"

#include <utility>

#include "engine/platform/Guid.h"
#include "sdk/common/LateAnswers.h"
#include "sdk/local/LocalStateFile.h"

namespace Sdk {

LocalCloudAuthentication::LocalCloudAuthentication(std::function<bool()> platformStarted)
    : m_platformStarted(std::move(platformStarted)) {}

CloudTaskPtr LocalCloudAuthentication::SignInAnonymouslyAsync() {
    ++m_signInRequests;
    // Requests are counted before this line, so two calls during one open sign-in give
    // signInRequests() 2 but share one task.
    if (m_pending && !m_pending->isDone()) return m_pending;
    CloudTaskPtr task = CloudTask::Make();
    m_pending = task;
    // Without a started platform there is nobody to sign in with.
    const LocalAnswer answer =
        m_platformStarted && m_platformStarted() ? m_answer : LocalAnswer::After(0.0, LocalOutcome::FAIL);
    if (answer.outcome == LocalOutcome::NEVER) return task;
    if (answer.atOnce) {
        Complete(task, answer);
    } else {
        // The answer is captured by value: a new script set meanwhile does not change a sign-in
        // under way.
        LateAnswers::Schedule(answer.delay, [this, task, answer] { Complete(task, answer); });
    }
    return task;
}

void LocalCloudAuthentication::Complete(const CloudTaskPtr& task, const LocalAnswer& answer) {
    if (answer.succeeds()) {
        // An id already held is kept, so a repeated sign-in does not read the state file again.
        if (m_playerId.empty()) m_playerId = StoredPlayer();
        task->Succeed();
    } else {
        task->Fail(m_platformStarted && m_platformStarted() ? answer.ReasonOr("the sign-in was refused")
                                                            : "the platform has not started");
    }
}

std::string LocalCloudAuthentication::StoredPlayer() {
    // The anonymous account belongs to the install: the next start signs the same player in.
    const LocalStateFile file(STATE_FILE);
    nlohmann::ordered_json state = file.Read();
    auto stored = state.find("anonymousPlayerId");
    // A missing, non-text or invalid id falls through to a new one. The whole state is written
    // back, so other members of the file survive.
    if (stored != state.end() && stored->is_string() && Engine::Guid::IsValid(stored->get<std::string>()))
        return stored->get<std::string>();
    const std::string playerId = Engine::Guid::NewGuid();
    state["anonymousPlayerId"] = playerId;
    file.Write(state);
    return playerId;
}

void LocalCloudAuthentication::Reset() {
    m_answer = LocalAnswer::After(0.0);
    m_pending = nullptr;
    m_playerId.clear();
    m_signInRequests = 0;
}

}  // namespace Sdk
