#pragma once

namespace Corvane {

// Registers the debug menu's component types (its popup) and makes the debug lock the game's lock
// provider. Called once per runtime, with the other folders' registrations.
void RegisterDebugComponents();

}  // namespace Corvane
