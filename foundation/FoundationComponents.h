#pragma once
// Makes the foundation's scene components known to scene and template files by type name.

namespace Corvane {

// "InitializationManager", "StringManager", "CensorshipManager", "ConnectivityManager". Called once at
// start-up (and by tests that load scenes naming them).
void RegisterFoundationComponents();

}  // namespace Corvane
