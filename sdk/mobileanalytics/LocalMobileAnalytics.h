#pragma once
// The mobile analytics of hosts without it (desktop, headless, tests). Out of the box its dependency check
// fails on the next frame (UNAVAILABLE_MISSING), as on a device without the SDK (present() is false). Tests script
// the check's outcome and delay, or hold it (never) and complete it themselves from any thread, as the
// real SDK may. It records the user id and every event; all of it is safe to call from any thread.
// Scripts and records are forgotten when a runtime ends.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/RuntimeScope.h"
#include "sdk/local/LocalAnswer.h"
#include "sdk/mobileanalytics/MobileAnalytics.h"

namespace Sdk {

class LocalMobileAnalytics final : public MobileAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    LocalMobileAnalytics();
    ~LocalMobileAnalytics() override;
    LocalMobileAnalytics(const LocalMobileAnalytics&) = delete;
    LocalMobileAnalytics& operator=(const LocalMobileAnalytics&) = delete;

    // The stand-in MobileAnalytics::Current() gives while no other SDK is installed.
    static LocalMobileAnalytics& Shared();

    void CheckDependenciesAsync(DependencyCheckDone done) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    // Until a test scripts the check, the stand-in is a device without the SDK.
    bool present() const override;

    // ---- scripting
    // How later checks answer: success gives AVAILABLE, a failure `failure`; never holds them pending.
    void ScriptDependencyCheck(LocalAnswer answer, DependencyStatus failure = DependencyStatus::UNAVAILABLE_OTHER);
    // Completes every pending check with `status`, on the calling thread (a worker's, say).
    void CompleteDependencyChecks(DependencyStatus status);
    std::size_t pendingChecks() const;

    // ---- what a test reads (copies, as another thread may write)
    std::string userId() const;
    std::vector<LoggedEvent> events() const;
    void Reset();

private:
    mutable std::mutex m_mutex;
    LocalAnswer m_answer;
    bool m_scripted = false;
    DependencyStatus m_failure = DependencyStatus::UNAVAILABLE_MISSING;
    std::vector<DependencyCheckDone> m_pending;
    std::string m_userId;
    std::vector<LoggedEvent> m_events;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
