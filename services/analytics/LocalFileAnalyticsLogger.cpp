/*
 * Takes each event and returns at once: no file is opened or written, and the caller's parameters
 * are neither read nor changed.
 */
#include "services/analytics/LocalFileAnalyticsLogger.h"

namespace Corvane {

void LocalFileAnalyticsLogger::ReportEvent(const std::string& userID, const std::string& sessionID,
                                           const Engine::DateTime& timestamp, const std::string& eventID,
                                           AnalyticsParams* parameters) {
    (void)userID;
    (void)sessionID;
    (void)timestamp;
    (void)eventID;
    (void)parameters;
}

}  // namespace Corvane
