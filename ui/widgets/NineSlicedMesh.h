#pragma once
// A nine-sliced panel for 3D scenes: a 16-vertex mesh of nine cells, centred on the object in the x-y or
// x-z plane, whose border cells keep the texture's border fractions at `scaleX` / `scaleY` mesh units per
// texture width / height while the centre stretches. Built once at the start and handed to the mesh filter
// of the object; UpdateMesh rebuilds the geometry after the fields changed.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Mesh;
}

namespace Corvane {

class NineSlicedMesh final : public Engine::Component {
public:
    enum class Plane : int { XY = 0, XZ = 1 };

    static constexpr const char* MESH_NAME = "NineSlicedMesh";
    // Two triangles for each of the nine cells: the four corners, the four edges and the centre.
    static constexpr std::array<int, 54> TRIANGLES = {
        0,  1, 12, 0,  12, 11, 1,  2, 13, 1,  13, 12, 2,  3, 4, 2,  4,  13, 13, 4,  5,  13, 5,  14, 14, 5,  6,
        14, 6, 7,  15, 14, 7,  15, 7, 8,  10, 15, 8,  10, 8, 9, 11, 12, 15, 11, 15, 10, 12, 13, 14, 12, 14, 15};

    Plane plane = Plane::XZ;
    float width = 1.0f;
    float height = 1.0f;
    float left = 0.2f;  // border widths, as fractions of the texture
    float right = 0.2f;
    float top = 0.2f;
    float bottom = 0.2f;
    float scaleX = 1.0f;  // mesh units of a full texture width, for the borders
    float scaleY = 1.0f;

    // Fills the geometry again and hands it to the mesh (the triangles stay); nothing before the start.
    void UpdateMesh();

    const std::shared_ptr<Engine::Mesh>& mesh() const { return m_mesh; }
    const std::array<Engine::Vector3, 16>& vertices() const { return m_vertices; }
    const std::array<Engine::Vector2, 16>& uv() const { return m_uv; }

    // Fields: "plane" ("XY", "XZ" or 0, 1), "width", "height", "left", "right", "top", "bottom", "scaleX",
    // "scaleY".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;

private:
    void FillGeometry();
    void Upload();

    std::shared_ptr<Engine::Mesh> m_mesh;
    std::array<Engine::Vector3, 16> m_vertices{};
    std::array<Engine::Vector2, 16> m_uv{};
};

}  // namespace Corvane
