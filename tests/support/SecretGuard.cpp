/*
 * A log sink hands each line to Check, which looks for the registered values, counts the lines
 * with a hit and fails the test. One mutex guards both the values and the count.
 */
#include "tests/support/SecretGuard.h"

#include <gtest/gtest.h>

#include "engine/platform/BuildSettings.h"

namespace TestSupport {

SecretGuard::SecretGuard(bool withSecretSettings) {
    // The sink captures this, so the destructor has to remove it before the members go.
    m_sink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { Check(line); });
    if (withSecretSettings) RegisterSecretSettings();
}

SecretGuard::~SecretGuard() {
    Engine::Log::RemoveSink(m_sink);
}

void SecretGuard::Register(const std::string& value) {
    if (value.empty()) return;
    std::lock_guard lock(m_mutex);
    m_secrets.push_back(value);
}

void SecretGuard::RegisterSecretSettings() {
    for (const std::string& name : Engine::BuildSettings::Names()) {
        if (Engine::BuildSettings::IsSecret(name)) Register(Engine::BuildSettings::Get(name));
    }
}

int SecretGuard::leaks() const {
    std::lock_guard lock(m_mutex);
    return m_leaks;
}

void SecretGuard::Check(std::string_view line) {
    std::string masked(line);
    bool leaked = false;
    {
        std::lock_guard lock(m_mutex);
        for (const std::string& secret : m_secrets) {
            static constexpr std::string_view MASK = "<secret>";
            // The search resumes behind the mask: a value such as "secret" would otherwise be
            // found inside "<secret>" again and again.
            for (std::size_t at = masked.find(secret); at != std::string::npos;
                 at = masked.find(secret, at + MASK.size())) {
                masked.replace(at, secret.size(), MASK);
                leaked = true;
            }
        }
        // Counts lines, not hits.
        if (leaked) ++m_leaks;
    }
    if (leaked) ADD_FAILURE() << "a log line contains a secret: " << masked;
}

}  // namespace TestSupport
