#pragma once
// The cloud-services platform of hosts without it (desktop, headless, tests). Out of the box its start
// fails at once, as on a device where the platform is not configured; tests script the start, the
// sign-in and the fetches (at once, later on the frame loop, failing, or never answering). Scripts, state
// and recorded calls are forgotten when a runtime ends; the remote-configuration cache and the anonymous
// player in the data folder stay.
#include "engine/platform/RuntimeScope.h"
#include "sdk/cloudservices/CloudServices.h"
#include "sdk/cloudservices/LocalCloudAnalytics.h"
#include "sdk/cloudservices/LocalCloudAuthentication.h"
#include "sdk/cloudservices/LocalCloudRemoteConfig.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalCloudServices final : public CloudServices {
public:
    LocalCloudServices();
    ~LocalCloudServices() override;
    LocalCloudServices(const LocalCloudServices&) = delete;
    LocalCloudServices& operator=(const LocalCloudServices&) = delete;

    // The stand-in CloudServices::Current() gives while no other platform is installed.
    static LocalCloudServices& Shared();

    CloudServicesState state() const override { return m_state; }
    // Until a test scripts the start, the stand-in is a device without the platform.
    bool present() const override { return m_startScripted; }
    CloudTaskPtr InitializeAsync(const CloudServicesOptions& options = {}) override;
    const CloudServicesOptions& options() const override { return m_options; }
    CloudAuthentication& authentication() override { return m_authentication; }
    CloudAnalytics& analytics() override { return m_analytics; }
    CloudRemoteConfig& remoteConfig() override { return m_remoteConfig; }

    // ---- scripting
    // How the start answers (only the first start counts).
    void ScriptStart(LocalAnswer answer) {
        m_startAnswer = answer;
        m_startScripted = true;
    }
    // Calls of InitializeAsync, the first and the repeated ones.
    int startRequests() const { return m_startRequests; }
    LocalCloudAuthentication& localAuthentication() { return m_authentication; }
    LocalCloudAnalytics& localAnalytics() { return m_analytics; }
    LocalCloudRemoteConfig& localRemoteConfig() { return m_remoteConfig; }
    void Reset();

private:
    void Complete(LocalOutcome outcome);

    CloudServicesState m_state = CloudServicesState::UNINITIALIZED;
    CloudServicesOptions m_options;
    CloudTaskPtr m_startTask;
    LocalAnswer m_startAnswer = LocalAnswer::AtOnce(LocalOutcome::FAIL);
    bool m_startScripted = false;
    int m_startRequests = 0;
    LocalCloudAuthentication m_authentication;
    LocalCloudAnalytics m_analytics;
    LocalCloudRemoteConfig m_remoteConfig;
    Engine::RuntimeScope::Token m_token = 0;
};

}  // namespace Sdk
