#pragma once
// Draws the particles of the node's ParticleSystem. Its materials use particle shaders (their names carry
// "/Particles/"), which is how code that tints every renderer of a tree tells them apart.
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer {};

}  // namespace Engine
