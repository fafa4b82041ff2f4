#pragma once
// Registers the render components for scene and template files: "Camera", "MeshRenderer",
// "ParticleSystemRenderer", "MeshFilter", "ParticleSystem", "Animation". Called once at start-up (and by tests).
namespace Engine {

void RegisterRenderComponents();

}  // namespace Engine
