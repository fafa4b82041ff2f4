#pragma once
// Fails the running test when a log line contains a secret.
//
// While alive it watches every log line for the values it knows: the secret build settings (when asked
// to, the default) and whatever the test registers. A hit is reported with ADD_FAILURE and the secret
// masked, so the failure output does not leak it either.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace TestSupport {

class SecretGuard {
public:
    explicit SecretGuard(bool withSecretSettings = true);
    ~SecretGuard();
    SecretGuard(const SecretGuard&) = delete;
    SecretGuard& operator=(const SecretGuard&) = delete;

    // Empty values are ignored (they are in every line).
    void Register(const std::string& value);
    // The current value of every build setting whose name marks it as a secret.
    void RegisterSecretSettings();
    int leaks() const;

private:
    void Check(std::string_view line);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_secrets;
    int m_leaks = 0;
    Engine::Log::SinkId m_sink;
};

}  // namespace TestSupport
