/*
 * Plays the part of an analytics SDK: it answers dependency checks as scripted and records the
 * user id and events. A check either goes to LocalDelivery with its outcome or, when scripted
 * never to answer, is held in m_pending until CompleteDependencyChecks releases it. One mutex
 * guards the script, the held checks and the records, and callbacks run without it.
 */
#include "sdk/mobileanalytics/LocalMobileAnalytics.h"

#include <utility>

#include "sdk/local/LocalDelivery.h"

namespace Sdk {

LocalMobileAnalytics::LocalMobileAnalytics() {
    // Sets the failing default script, since a fresh LocalAnswer would succeed.
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalMobileAnalytics", [this] { Reset(); });
}

LocalMobileAnalytics::~LocalMobileAnalytics() {
    // The registered callback captures this, so it must not outlive the object.
    Engine::RuntimeScope::Unregister(m_token);
}

LocalMobileAnalytics& LocalMobileAnalytics::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalMobileAnalytics* shared = new LocalMobileAnalytics();
    return *shared;
}

void LocalMobileAnalytics::CheckDependenciesAsync(DependencyCheckDone done) {
    if (!done) return;
    LocalAnswer answer;
    DependencyStatus failure;
    {
        std::lock_guard lock(m_mutex);
        answer = m_answer;
        failure = m_failure;
        if (!answer.answers()) {
            // A held callback runs only through CompleteDependencyChecks; Reset drops it uncalled.
            m_pending.push_back(std::move(done));
            return;
        }
    }
    // Answer and failure are copies taken under the lock, so scripting again does not change a
    // check already scheduled.
    LocalDelivery::Answer(answer, [done = std::move(done), failure](const LocalAnswer& answer) {
        done(answer.succeeds() ? DependencyStatus::AVAILABLE : failure);
    });
}

void LocalMobileAnalytics::CompleteDependencyChecks(DependencyStatus status) {
    std::vector<DependencyCheckDone> pending;
    {
        std::lock_guard lock(m_mutex);
        // Swapping empties the list under the lock, so two threads completing at once cannot run
        // the same callback twice. A check held during the callbacks lands in the new list and
        // waits for the next completion.
        pending.swap(m_pending);
    }
    for (auto& done : pending) done(status);  // outside the lock: a check may set the user id
}

std::size_t LocalMobileAnalytics::pendingChecks() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

void LocalMobileAnalytics::ScriptDependencyCheck(LocalAnswer answer, DependencyStatus failure) {
    std::lock_guard lock(m_mutex);
    m_answer = std::move(answer);
    m_failure = failure;
    // Any script marks the SDK as present, even one that makes the check fail.
    m_scripted = true;
}

bool LocalMobileAnalytics::present() const {
    std::lock_guard lock(m_mutex);
    return m_scripted;
}

void LocalMobileAnalytics::SetUserId(const std::string& userId) {
    std::lock_guard lock(m_mutex);
    m_userId = userId;
}

void LocalMobileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(m_mutex);
    m_events.push_back({name, parameters});
}

std::string LocalMobileAnalytics::userId() const {
    std::lock_guard lock(m_mutex);
    return m_userId;
}

std::vector<LocalMobileAnalytics::LoggedEvent> LocalMobileAnalytics::events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

void LocalMobileAnalytics::Reset() {
    std::lock_guard lock(m_mutex);
    m_answer = LocalAnswer::Fail();
    m_failure = DependencyStatus::UNAVAILABLE_MISSING;
    m_scripted = false;
    m_pending.clear();
    m_userId.clear();
    m_events.clear();
}

}  // namespace Sdk
