#pragma once
// The stand-in's accounts: an anonymous sign-in that answers as scripted (by default it succeeds on the
// next frame once the platform has started). The first sign-in of an install makes the anonymous player a
// random id and keeps it in the data folder, so every later start signs the same player in.
#include <functional>
#include <string>

#include "sdk/cloudservices/CloudAuthentication.h"
#include "sdk/local/LocalAnswer.h"

namespace Sdk {

class LocalCloudAuthentication final : public CloudAuthentication {
public:
    // In the data folder: {"anonymousPlayerId": id}.
    static constexpr const char* STATE_FILE = "LocalCloudServices.json";

    explicit LocalCloudAuthentication(std::function<bool()> platformStarted);

    bool isSignedIn() const override { return !m_playerId.empty(); }
    const std::string& playerId() const override { return m_playerId; }
    CloudTaskPtr SignInAnonymouslyAsync() override;

    // ---- scripting
    void ScriptSignIn(LocalAnswer answer) { m_answer = answer; }
    int signInRequests() const { return m_signInRequests; }
    void Reset();

private:
    void Complete(const CloudTaskPtr& task, const LocalAnswer& answer);
    static std::string StoredPlayer();

    std::function<bool()> m_platformStarted;
    LocalAnswer m_answer = LocalAnswer::After(0.0);
    CloudTaskPtr m_pending;
    std::string m_playerId;
    int m_signInRequests = 0;
};

}  // namespace Sdk
