#pragma once
// Registers the progression's component types under the names scene files use. Registering twice is
// harmless.

namespace Corvane {

void RegisterProgressionComponents();

}  // namespace Corvane
