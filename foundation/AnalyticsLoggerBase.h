#pragma once
// The base of every analytics back end (console, local file, the product-analytics and cloud services).
// Back ends hang under the AnalyticsManager's node; the manager stamps each report with the player id,
// the session id and the device's UTC time and hands it to every back end in turn.
//
// The parameter dictionary and the transaction lists are the caller's, passed to every back end without
// copying; null stands for "absent". A paused back end drops what it is given: each back end tests its
// own `pause` flag.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/DateTime.h"
#include "foundation/AnalyticsParams.h"
#include "foundation/AnalyticsProduct.h"
#include "foundation/AnalyticsTransactionElement.h"

namespace Corvane {

class AnalyticsLoggerBase : public Engine::Component {
public:
    using TransactionList = std::vector<AnalyticsTransactionElement>;

    bool pause() const { return m_pause; }
    void SetPause(bool pause) { m_pause = pause; }

    virtual void Init(const std::string& userID, const std::string& sessionID);
    virtual void Terminate() {}
    virtual void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                             const std::string& eventID, AnalyticsParams* parameters) = 0;
    virtual void ReportTransaction(const std::string& userID, const std::string& sessionID,
                                   const Engine::DateTime& timestamp, const std::string& name,
                                   const TransactionList* spent, const TransactionList* received,
                                   AnalyticsParams* parameters);
    virtual void ReportIAP(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                           const std::string& name, const AnalyticsProduct& product, const TransactionList* received,
                           AnalyticsParams* parameters);

private:
    bool m_pause = false;
};

}  // namespace Corvane
