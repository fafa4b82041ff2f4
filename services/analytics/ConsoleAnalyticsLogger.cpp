/*
 * Discards each event: the single method casts its arguments to void, so nothing is stored, sent
 * or logged and the parameters pointer is not dereferenced.
 */
#include "services/analytics/ConsoleAnalyticsLogger.h"

namespace Corvane {

void ConsoleAnalyticsLogger::ReportEvent(const std::string& userID, const std::string& sessionID,
                                         const Engine::DateTime& timestamp, const std::string& eventID,
                                         AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    (void)eventID;
    (void)parameters;
}

}  // namespace Corvane
