#pragma once

namespace Corvane {

// Registers the tutorial components with the engine's component registry.
void RegisterTutorialsComponents();

}  // namespace Corvane
