#pragma once
// Registers "Animator" for scene and template files. Called once at start-up (and by tests).
namespace Engine {

void RegisterAnimationComponents();

}  // namespace Engine
