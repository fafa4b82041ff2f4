#pragma once
// The stand-in's product analytics: it records what the platform would have collected. Nothing is
// collected before the platform has started and data collection is on, nor after a data-deletion request
// (until collection is started again). A deletion request names the player signed in when it was made.
// The records are forgotten when a runtime ends.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/cloudservices/CloudAnalytics.h"

namespace Sdk {

class LocalCloudAnalytics final : public CloudAnalytics {
public:
    struct Event {
        std::string name;
        nlohmann::ordered_json parameters;
    };

    LocalCloudAnalytics(std::function<bool()> platformStarted, std::function<std::string()> signedInPlayer);

    void StartDataCollection() override;
    void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
    void Transaction(const CloudTransaction& transaction) override;
    void Flush() override;
    void RequestDataDeletion() override;

    // ---- what a test reads
    bool collectionStarted() const { return m_collectionStarted; }
    // Whether an event sent now would be collected.
    bool collecting() const;
    const std::vector<Event>& events() const { return m_events; }
    const std::vector<CloudTransaction>& transactions() const { return m_transactions; }
    int flushes() const { return m_flushes; }
    // The player id of each deletion request, in order ("" when nobody was signed in).
    const std::vector<std::string>& deletionRequests() const { return m_deletionRequests; }
    void Reset();

private:
    std::function<bool()> m_platformStarted;
    std::function<std::string()> m_signedInPlayer;
    bool m_collectionStarted = false;
    std::vector<Event> m_events;
    std::vector<CloudTransaction> m_transactions;
    int m_flushes = 0;
    std::vector<std::string> m_deletionRequests;
};

}  // namespace Sdk
