#pragma once
// An analytics back end that accepts every event and does nothing with it, so a scene can name a console
// back end without filling the log.
#include <string>

#include "foundation/AnalyticsLoggerBase.h"

namespace Corvane {

class ConsoleAnalyticsLogger final : public AnalyticsLoggerBase {
public:
    void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                     const std::string& eventID, AnalyticsParams* parameters) override;
};

}  // namespace Corvane
