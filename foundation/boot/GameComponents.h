#pragma once
// Every game component type, by the names scene and template files use: one call for the app and for
// tests that boot the game. (The engine's own types are registered by the runtime.)

namespace Corvane {

// Calls the registration function of every part of the game, the boot's own types included. Registering
// twice is harmless.
void RegisterGameComponents();

}  // namespace Corvane
