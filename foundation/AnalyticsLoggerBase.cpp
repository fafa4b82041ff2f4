/*
 * Supplies empty defaults for start-up, transactions and purchases, so that a concrete back end
 * has to implement only ReportEvent and overrides the others when it has a use for them.
 */
#include "foundation/AnalyticsLoggerBase.h"

namespace Corvane {

// A back end without set-up work can leave this out, since both ids also come with each report.
void AnalyticsLoggerBase::Init(const std::string& userID, const std::string& sessionID) {
    (void)userID;
    (void)sessionID;
}

void AnalyticsLoggerBase::ReportTransaction(const std::string& userID, const std::string& sessionID,
                                            const Engine::DateTime& timestamp, const std::string& name,
                                            const TransactionList* spent, const TransactionList* received,
                                            AnalyticsParams* parameters) {
    (void)userID, (void)sessionID, (void)timestamp, (void)name, (void)spent, (void)received, (void)parameters;
}

// Without an override the purchase is dropped for this back end; it is not turned into an event
// instead.
void AnalyticsLoggerBase::ReportIAP(const std::string& userID, const std::string& sessionID,
                                    const Engine::DateTime& timestamp, const std::string& name,
                                    const AnalyticsProduct& product, const TransactionList* received,
                                    AnalyticsParams* parameters) {
    (void)userID, (void)sessionID, (void)timestamp, (void)name, (void)product, (void)received, (void)parameters;
}

}  // namespace Corvane
