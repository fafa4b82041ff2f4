#pragma once
// An analytics back end that accepts every event and does nothing with it. The AI simulation adds one at
// run time while it pauses the others.
#include <string>

#include "foundation/AnalyticsLoggerBase.h"

namespace Corvane {

class LocalFileAnalyticsLogger final : public AnalyticsLoggerBase {
public:
    void ReportEvent(const std::string& userID, const std::string& sessionID, const Engine::DateTime& timestamp,
                     const std::string& eventID, AnalyticsParams* parameters) override;
};

}  // namespace Corvane
