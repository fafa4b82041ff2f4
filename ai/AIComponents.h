#pragma once

namespace Corvane {

// Registers the AI's component types and installs the tuned computer player as the level's AI seat.
void RegisterAiComponents();

}  // namespace Corvane
