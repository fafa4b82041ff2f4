#pragma once
// Draws the mesh of the node's MeshFilter with the renderer's materials.
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {};

}  // namespace Engine
