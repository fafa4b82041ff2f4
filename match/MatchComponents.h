#pragma once
// Registers the match's component types under the names scene and template files use. Registering twice
// is harmless.

namespace Corvane {

void RegisterMatchComponents();

}  // namespace Corvane
