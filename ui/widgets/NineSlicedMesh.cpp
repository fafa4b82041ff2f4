/*
 * Computes a flat grid of sixteen vertices whose border cells have a size of their own while the
 * middle takes the rest. FillGeometry writes positions and texture coordinates into the member
 * arrays, and Upload copies both to the mesh, so the two run in that order. Start also creates the
 * mesh and sets the triangles; UpdateMesh repeats only the geometry part on the same mesh object.
 */
#include "ui/widgets/NineSlicedMesh.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Corvane {

void NineSlicedMesh::Start() {
    m_mesh = std::make_shared<Engine::Mesh>(MESH_NAME);
    FillGeometry();
    Upload();
    // The indices depend on the vertex order in FillGeometry and not on any size, so they are set
    // once. Reordering the grid there means rewriting TRIANGLES too.
    m_mesh->SetTriangles(std::vector<int>(TRIANGLES.begin(), TRIANGLES.end()));
    m_mesh->RecalculateBounds();
    m_mesh->RecalculateNormals();
    if (auto* filter = GetComponent<Engine::MeshFilter>()) filter->SetMesh(m_mesh);
}

void NineSlicedMesh::UpdateMesh() {
    if (!m_mesh) return;
    FillGeometry();
    Upload();
    // Bounds and normals follow from the positions: a new size changes the first, a new plane the
    // second.
    m_mesh->RecalculateBounds();
    m_mesh->RecalculateNormals();
}

void NineSlicedMesh::Upload() {
    m_mesh->SetVertices(std::vector<Engine::Vector3>(m_vertices.begin(), m_vertices.end()));
    m_mesh->SetUVs(std::vector<Engine::Vector2>(m_uv.begin(), m_uv.end()));
}

// The outer twelve vertices run along the border from the (x0, y0) corner; the last four are the inner
// corners. Texture coordinates use the border fractions unscaled.
void NineSlicedMesh::FillGeometry() {
    // With width 4, left and right 0.2 and scaleX 1, the columns are -2, -1.8, 1.8 and 2: the
    // borders stay 0.2 wide and the centre takes 3.6.
    const float x0 = -width / 2;
    const float x1 = x0 + left * scaleX;
    const float x2 = x0 + width - right * scaleX;
    const float x3 = width / 2;
    const float y0 = -height / 2;
    const float y1 = y0 + bottom * scaleY;
    const float y2 = y0 + height - top * scaleY;
    const float y3 = height / 2;
    const float u1 = left, u2 = 1 - right, v1 = bottom, v2 = 1 - top;
    const std::array<Engine::Vector2, 16> grid = {{{x0, y0},
                                                   {x0, y1},
                                                   {x0, y2},
                                                   {x0, y3},
                                                   {x1, y3},
                                                   {x2, y3},
                                                   {x3, y3},
                                                   {x3, y2},
                                                   {x3, y1},
                                                   {x3, y0},
                                                   {x2, y0},
                                                   {x1, y0},
                                                   {x1, y1},
                                                   {x1, y2},
                                                   {x2, y2},
                                                   {x2, y1}}};
    // Entry i belongs to grid[i], so both lists must keep the same order.
    m_uv = {{{0, 0},
             {0, v1},
             {0, v2},
             {0, 1},
             {u1, 1},
             {u2, 1},
             {1, 1},
             {1, v2},
             {1, v1},
             {1, 0},
             {u2, 0},
             {u1, 0},
             {u1, v1},
             {u1, v2},
             {u2, v2},
             {u2, v1}}};
    // The grid's second coordinate becomes y on the XY plane and z on the XZ plane; the remaining
    // axis is 0.
    for (std::size_t i = 0; i < grid.size(); ++i)
        m_vertices[i] =
            plane == Plane::XY ? Engine::Vector3{grid[i].x, grid[i].y, 0} : Engine::Vector3{grid[i].x, 0, grid[i].y};
}

void NineSlicedMesh::LoadFields(const Engine::Fields& fields) {
    // The names stand in the order of the Plane values.
    static const char* const PLANES[] = {"XY", "XZ"};
    fields.ReadEnum("plane", plane, PLANES);
    fields.Read("width", width);
    fields.Read("height", height);
    fields.Read("left", left);
    fields.Read("right", right);
    fields.Read("top", top);
    fields.Read("bottom", bottom);
    fields.Read("scaleX", scaleX);
    fields.Read("scaleY", scaleY);
}

}  // namespace Corvane
