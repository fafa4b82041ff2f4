#pragma once
// The stand-in's accounts: an anonymous sign-in that answers as scripted (by default it succeeds on the
// next frame once the platform has started) and gives the player a new random id.
#include <functional>
#include <string>

#include "sdk/cloudservices/CloudAnswer.h"
#include "sdk/cloudservices/CloudAuthentication.h"

namespace Sdk {

class LocalCloudAuthentication final : public CloudAuthentication {
public:
    explicit LocalCloudAuthentication(std::function<bool()> platformStarted);

    bool isSignedIn() const override { return !m_playerId.empty(); }
    const std::string& playerId() const override { return m_playerId; }
    CloudTaskPtr SignInAnonymouslyAsync() override;

    // ---- scripting
    void ScriptSignIn(CloudAnswer answer) { m_answer = answer; }
    int signInRequests() const { return m_signInRequests; }
    void Reset();

private:
    void Complete(const CloudTaskPtr& task, CloudOutcome outcome);

    std::function<bool()> m_platformStarted;
    CloudAnswer m_answer = CloudAnswer::After(0.0);
    CloudTaskPtr m_pending;
    std::string m_playerId;
    int m_signInRequests = 0;
};

}  // namespace Sdk
