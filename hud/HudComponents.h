#pragma once
// Registers the match HUD's component types under the names the HUD template uses. Registering twice is
// harmless.

namespace Corvane {

void RegisterHudComponents();

}  // namespace Corvane
