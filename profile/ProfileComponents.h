#pragma once
// Makes the profile's scene components known to scene and template files by type name.

namespace Corvane {

// "ProgressGateManager". Called once at start-up (and by tests that load scenes naming it).
void RegisterProfileComponents();

}  // namespace Corvane
