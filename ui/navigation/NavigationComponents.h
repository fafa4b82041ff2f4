#pragma once
// Registers the navigation components (screens, popups, panels, the overlays) under the names scene and
// template files use. Called once at start-up (and by tests).
namespace Corvane {

void RegisterNavigationComponents();

}  // namespace Corvane
