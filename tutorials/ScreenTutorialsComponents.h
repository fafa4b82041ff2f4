#pragma once

namespace Corvane {

// Registers the tutorials of the menu and post-match screens with the engine's component registry.
void RegisterScreenTutorialsComponents();

}  // namespace Corvane
