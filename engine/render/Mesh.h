#pragma once
// A runtime mesh: vertices, normals, texture coordinates and a triangle list, with its local bounds. Built by
// code (the nine-sliced panels) or from a built-in shape for templates.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    // A built-in shape of unit size centred on the origin: "Cube", "Sphere" (radius 0.5), "Capsule" and
    // "Cylinder" (radius 0.5, height 2), "Quad" (1 x 1 in x-y, facing -z), "Plane" (10 x 10 in x-z, facing +y).
    // Null for another name.
    static std::shared_ptr<Mesh> CreatePrimitive(std::string_view shape);
    // {"name", "vertices": [[x,y,z]...], "triangles": [i...], "uv": [[u,v]...], "normals": [[x,y,z]...]};
    // normals are computed when absent. Null (with a warning) when the arrays are malformed.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::ordered_json& json);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // Replacing the vertices drops triangles that would point past the new count (with a warning) and keeps
    // normals and uv only when the count stays the same. Bounds are not recomputed (RecalculateBounds).
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_normals; }
    // One per vertex, or none; another count is refused with a warning.
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return m_uv; }
    void SetUVs(std::vector<Vector2> uv);
    const std::vector<int>& triangles() const { return m_triangles; }
    // Three indices per triangle, each a vertex index; anything else is refused with a warning. Setting the
    // triangles recomputes the bounds.
    void SetTriangles(std::vector<int> triangles);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }

    // The box around the vertices in the mesh's own space (zero at the origin for no vertices).
    const Bounds& bounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    void RecalculateBounds();
    // Per-vertex normals from the area-weighted normals of the triangles that use each vertex.
    void RecalculateNormals();
    void Clear();

private:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<int> m_triangles;
    Bounds m_bounds;
};

}  // namespace Engine
