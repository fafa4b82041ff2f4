/*
 * Custom events and transactions pass one gate, collecting(), and are copied into lists in call
 * order; what arrives while it is closed is dropped, not queued. Flushes and deletion requests are
 * noted whether the gate is open or closed.
 */
#include "sdk/cloudservices/LocalCloudAnalytics.h"

#include <utility>

namespace Sdk {

LocalCloudAnalytics::LocalCloudAnalytics(std::function<bool()> platformStarted,
                                         std::function<std::string()> signedInPlayer)
    : m_platformStarted(std::move(platformStarted)), m_signedInPlayer(std::move(signedInPlayer)) {}

void LocalCloudAnalytics::StartDataCollection() {
    m_collectionStarted = true;
}

bool LocalCloudAnalytics::collecting() const {
    // The platform is asked anew on each call, so collection switched on before the start takes
    // effect once the platform is up, without a second StartDataCollection.
    return m_collectionStarted && m_platformStarted && m_platformStarted();
}

void LocalCloudAnalytics::CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    if (!collecting()) return;
    // Parameters that are not an object, such as null or an array, are stored as {}.
    m_events.push_back({name, parameters.is_object() ? parameters : nlohmann::ordered_json::object()});
}

void LocalCloudAnalytics::Transaction(const CloudTransaction& transaction) {
    if (!collecting()) return;
    m_transactions.push_back(transaction);
}

void LocalCloudAnalytics::Flush() {
    ++m_flushes;
}

void LocalCloudAnalytics::RequestDataDeletion() {
    m_deletionRequests.push_back(m_signedInPlayer ? m_signedInPlayer() : std::string());
    m_collectionStarted = false;
}

void LocalCloudAnalytics::Reset() {
    m_collectionStarted = false;
    m_events.clear();
    m_transactions.clear();
    m_flushes = 0;
    m_deletionRequests.clear();
}

}  // namespace Sdk
