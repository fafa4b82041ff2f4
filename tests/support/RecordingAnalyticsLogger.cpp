/*
 * Keeps what the analytics manager sends so that tests can read it back. The three report methods
 * each fill a Report from their arguments and pass it to Record, which alone handles pausing,
 * common parameters, the parameter copy and the deliberate throw. Starts and terminations are kept
 * apart from the reports: pausing does not stop them and Clear does not empty them.
 */
#include "tests/support/RecordingAnalyticsLogger.h"

#include <stdexcept>
#include <utility>

#include "foundation/AnalyticsManager.h"

namespace TestSupport {

void RecordingAnalyticsLogger::Init(const std::string& userID, const std::string& sessionID) {
    m_starts.push_back({userID, sessionID});
}

void RecordingAnalyticsLogger::Terminate() {
    ++m_terminations;
}

void RecordingAnalyticsLogger::Record(Report report, Corvane::AnalyticsParams* parameters) {
    // A paused logger leaves first, so it neither changes the caller's dictionary nor throws.
    if (pause()) return;
    // Has to come before the copy, or the stored parameters would lack the common ones.
    if (m_addsCommonParams) Corvane::AnalyticsManager::AddCommonParams(parameters);
    // A null dictionary leaves the optional empty, which a test can tell from a dictionary without
    // entries.
    if (parameters) report.parameters = *parameters;
    report.parametersAddress = parameters;
    m_reports.push_back(std::move(report));
    // Thrown last, so the report is already stored when the manager catches the failure.
    if (m_throws) throw std::runtime_error("recording back end told to fail");
}

void RecordingAnalyticsLogger::ReportEvent(const std::string& userID, const std::string& sessionID,
                                           const Engine::DateTime& timestamp, const std::string& eventID,
                                           Corvane::AnalyticsParams* parameters) {
    Report report;
    report.kind = Kind::EVENT;
    report.userID = userID;
    report.sessionID = sessionID;
    report.timestamp = timestamp;
    report.name = eventID;
    Record(std::move(report), parameters);
}

void RecordingAnalyticsLogger::ReportTransaction(const std::string& userID, const std::string& sessionID,
                                                 const Engine::DateTime& timestamp, const std::string& name,
                                                 const TransactionList* spent, const TransactionList* received,
                                                 Corvane::AnalyticsParams* parameters) {
    Report report;
    report.kind = Kind::TRANSACTION;
    report.userID = userID;
    report.sessionID = sessionID;
    report.timestamp = timestamp;
    report.name = name;
    // A null list stays an empty optional, distinct from a list with no items.
    if (spent) report.spent = *spent;
    if (received) report.received = *received;
    Record(std::move(report), parameters);
}

void RecordingAnalyticsLogger::ReportIAP(const std::string& userID, const std::string& sessionID,
                                         const Engine::DateTime& timestamp, const std::string& name,
                                         const Corvane::AnalyticsProduct& product, const TransactionList* received,
                                         Corvane::AnalyticsParams* parameters) {
    Report report;
    report.kind = Kind::IAP;
    report.userID = userID;
    report.sessionID = sessionID;
    report.timestamp = timestamp;
    report.name = name;
    // Of the product only the id is kept.
    report.productId = product.id;
    if (received) report.received = *received;
    Record(std::move(report), parameters);
}

}  // namespace TestSupport
