#pragma once
// Every game component type, by the names scene and template files use: one call for the app and for
// tests that boot the game. (The engine's own types are registered by the runtime.)
//
// Each game folder registers its own types with one function of its own (`RegisterFoundationComponents()`
// in foundation/FoundationComponents.h, `RegisterUiComponents()` in ui/UiComponents.h, ...). The boot
// calls them in the order of the layers (cmake/layers.txt): a new folder adds its one line there.

namespace Corvane {

// The loader and its loading bar.
void RegisterBootComponents();

// Calls the registration function of every part of the game, the boot's own types last. Registering twice
// is harmless.
void RegisterGameComponents();

}  // namespace Corvane
