#pragma once
// Registers the presentation components (tweens, music, sound and visual effects, haptics, animation relays)
// and the animator state behaviours under the names scene, template and controller files use. Called once at
// start-up (and by tests).
namespace Corvane {

void RegisterPresentationComponents();

}  // namespace Corvane
