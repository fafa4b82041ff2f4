#pragma once
// Makes the foundation's scene components known to scene and template files by type name.

namespace Corvane {

// "InitializationManager", "StringManager", "CensorshipManager", "ConnectivityManager",
// "OnlineTimeManager", "AnalyticsManager", "AsyncWebRequestManager". The boot calls it with every other
// folder's (see boot/GameComponents.h); tests that load scenes naming these call it too. Registering twice
// is harmless.
void RegisterFoundationComponents();

}  // namespace Corvane
