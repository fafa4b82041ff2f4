#pragma once
// Makes the game UI's scene components known to scene, template and controller files by type name: the
// presentation (ui/presentation), the navigation (ui/navigation), and the widgets and procedural
// animations (ui/widgets, ui/animation).

namespace Corvane {

// The boot calls it with every other folder's (see boot/GameComponents.h); tests that load scenes naming
// these call it too. Registering twice is harmless. (The engine's own UI types are the runtime's.)
void RegisterUiComponents();

}  // namespace Corvane
