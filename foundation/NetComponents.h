#pragma once
// Makes the trusted clock, analytics and web-request components known to scene and template files.

namespace Corvane {

// "OnlineTimeManager", "AnalyticsManager", "AsyncWebRequestManager". Called once at start-up (and by
// tests that load scenes naming them).
void RegisterNetComponents();

}  // namespace Corvane
