/*
 * Builds triangle meshes from a shape name or from JSON, and keeps their vertex, normal, uv and
 * triangle lists consistent with each other. The shape builders fill plain vectors and hand them
 * to the setters, which check each list against the vertices already stored, so SetVertices has to
 * come first. SetTriangles also refreshes the bounds when it accepts a list. A normal, uv or
 * triangle list that fails its check is refused whole with a warning, and the one stored before
 * stays.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

// A shape turned about the y axis: `profile` lists (radius, height) from the bottom to the top. A point on the
// axis is one apex vertex, so every vertex belongs to a triangle with an area.
std::shared_ptr<Mesh> Lathe(std::string name, const std::vector<Vector2>& profile) {
    constexpr int SEGMENTS = 16;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const int rows = static_cast<int>(profile.size());
    std::vector<int> rowStart;
    std::vector<bool> apex;
    for (int r = 0; r < rows; ++r) {
        rowStart.push_back(static_cast<int>(vertices.size()));
        apex.push_back(std::fabs(profile[r].x) < 1e-6f);
        // The profile needs at least two points; a single one would divide by zero here.
        const float v = static_cast<float>(r) / static_cast<float>(rows - 1);
        if (apex.back()) {
            vertices.push_back({0, profile[r].y, 0});
            uv.push_back({0.5f, v});
            continue;
        }
        // Runs up to and including SEGMENTS, so a ring has 17 vertices: the last repeats the first
        // position but carries u = 1 instead of 0, which keeps the texture from running backwards
        // across the closing segment.
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / SEGMENTS;
            vertices.push_back({profile[r].x * std::cos(angle), profile[r].y, profile[r].x * std::sin(angle)});
            uv.push_back({static_cast<float>(s) / SEGMENTS, v});
        }
    }
    // An apex row holds one vertex, so every s maps to it. In the sphere, row 0 is vertex 0 and
    // row 1 starts at vertex 1, so index(1, 3) is 4.
    auto index = [&](int r, int s) { return rowStart[r] + (apex[r] ? 0 : s); };
    // Next to an apex two corners of a quad are the same vertex. Dropping the collapsed triangle
    // leaves one triangle per segment there instead of two.
    auto add = [&](int a, int b, int c) {
        if (a != b && b != c && a != c) triangles.insert(triangles.end(), {a, b, c});
    };
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < SEGMENTS; ++s) {
            const int a = index(r, s), a1 = index(r, s + 1), b = index(r + 1, s), b1 = index(r + 1, s + 1);
            // This order makes the computed normals point outward, provided the profile runs from
            // bottom to top; a reversed profile would turn the shape inside out.
            add(a, b, a1);
            add(a1, b, b1);
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// Points on a circle as (radius, height), steps + 1 of them with both ends included. Arc(0.5, 0,
// -90, 90, 8) steps by 22.5 degrees from (0, -0.5) through (0.5, 0) to (0, 0.5).
std::vector<Vector2> Arc(float radius, float centreY, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * Mathf::Deg2Rad;
        points.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
    }
    // In floats the cosine of 90 degrees is tiny but not zero. Snapping it puts a pole exactly on
    // the axis; other ends, such as the capsule's at radius 0.5, keep their value.
    points.front().x = std::fabs(points.front().x) < 1e-6f ? 0.0f : points.front().x;
    points.back().x = std::fabs(points.back().x) < 1e-6f ? 0.0f : points.back().x;
    return points;
}

// Four vertices per face, 24 in all: a corner shared by three faces could hold just one normal,
// and the edges would shade as if rounded.
std::shared_ptr<Mesh> Cube() {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
        // Two edges of the face, chosen so the corners wind the same way on every face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // u must not be parallel to n or this product would be zero, hence the x axis for the top
        // and bottom. Since u x v gives n back, one corner order serves all six faces. For n = (1,
        // 0, 0), u is (0, 1, 0) and v is (0, 0, 1).
        const Vector3 v = Vector3::Cross(n, u);
        const int base = static_cast<int>(vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corners) {
            vertices.push_back((n + u * c[0] + v * c[1]) * 0.5f);
            normals.push_back(n);
            uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>("Cube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A flat square centred on the origin with (cells + 1) squared vertices: 121 for the plane, 4 for
// the quad. `cells` is a divisor and must be at least 1.
std::shared_ptr<Mesh> Grid(std::string name, float size, int cells, bool upright) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float a = (static_cast<float>(i) / cells - 0.5f) * size;
            const float b = (static_cast<float>(j) / cells - 0.5f) * size;
            vertices.push_back(upright ? Vector3{a, b, 0} : Vector3{a, 0, b});
            uv.push_back({static_cast<float>(i) / cells, static_cast<float>(j) / cells});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // a and c are the same column in neighbouring rows: with 10 cells, i = 2 and j = 1
            // give a = 13 and c = 24. The order a, c, a + 1 faces -z when upright and +y when
            // flat, matching the normals set below.
            const int a = j * (cells + 1) + i;
            const int c = a + cells + 1;
            triangles.insert(triangles.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetNormals(std::vector<Vector3>(mesh->vertices().size(), upright ? Vector3{0, 0, -1} : Vector3{0, 1, 0}));
    return mesh;
}

}  // namespace

// Names match exactly, including case. Each call builds a new mesh, so editing the result affects
// no other caller.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(std::string_view shape) {
    if (shape == "Cube") return Cube();
    if (shape == "Quad") return Grid("Quad", 1.0f, 1, true);
    if (shape == "Plane") return Grid("Plane", 10.0f, 10, false);
    if (shape == "Sphere") return Lathe("Sphere", Arc(0.5f, 0.0f, -90.0f, 90.0f, 8));
    if (shape == "Capsule") {
        // Two quarter arcs of five points each. The lower one ends and the upper one starts at
        // radius 0.5, at heights -0.5 and 0.5, so Lathe joins them with the straight side.
        std::vector<Vector2> profile = Arc(0.5f, -0.5f, -90.0f, 0.0f, 4);
        std::vector<Vector2> top = Arc(0.5f, 0.5f, 0.0f, 90.0f, 4);
        profile.insert(profile.end(), top.begin(), top.end());
        return Lathe("Capsule", profile);
    }
    if (shape == "Cylinder") return Lathe("Cylinder", {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}});
    return nullptr;
}

// Everything is parsed before a mesh is made, so a malformed entry gives null. A wrong count or an
// index out of range is caught later by the setters: the mesh is still returned, without the
// refused list.
std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return nullptr;
    std::string name = "Mesh";
    const Fields read(json, "mesh");
    read.Read("name", name);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // A point list of the wrong form spoils the mesh.
    bool ok = (!read.Has("vertices") || read.Read("vertices", vertices)) &&
              (!read.Has("normals") || read.Read("normals", normals));
    if (auto it = json.find("uv"); ok && it != json.end()) {
        ok = it->is_array();
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            float f[2];
            ok = Fields::ToFloats((*it)[i], f, 2);
            if (ok) uv.push_back({f[0], f[1]});
        }
    }
    if (auto it = json.find("triangles"); ok && it != json.end()) {
        ok = it->is_array();
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            // A number written as 1.0 is not an integer to the JSON library and spoils the mesh.
            ok = (*it)[i].is_number_integer();
            if (ok) triangles.push_back((*it)[i].get<int>());
        }
    }
    if (!ok) {
        Log::Warning("mesh '" + name + "': vertices, normals, uv or triangles are malformed");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    if (!uv.empty()) mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    if (normals.empty())
        mesh->RecalculateNormals();
    else
        mesh->SetNormals(std::move(normals));
    // SetTriangles returns before computing the bounds when it refuses a list; this call covers
    // that case.
    mesh->RecalculateBounds();
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const bool sameCount = vertices.size() == m_vertices.size();
    m_vertices = std::move(vertices);
    if (!sameCount) {
        m_normals.clear();
        m_uv.clear();
    }
    for (int index : m_triangles) {
        if (index >= vertexCount()) {
            Log::Warning("mesh '" + m_name + "': its triangles point past the new vertices and are dropped");
            // One index past the end drops the whole list. The loop has to stop here, since
            // clearing the vector invalidates its iteration.
            m_triangles.clear();
            break;
        }
    }
}

// An empty list passes the check and removes the normals.
void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != m_vertices.size()) {
        Log::Warning("mesh '" + m_name + "': " + std::to_string(normals.size()) + " normals for " +
                     std::to_string(m_vertices.size()) + " vertices are refused");
        return;
    }
    m_normals = std::move(normals);
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != m_vertices.size()) {
        Log::Warning("mesh '" + m_name + "': " + std::to_string(uv.size()) + " texture coordinates for " +
                     std::to_string(m_vertices.size()) + " vertices are refused");
        return;
    }
    m_uv = std::move(uv);
}

// All indices are checked before the move, so a bad list leaves the old triangles intact. While
// the mesh has no vertices, only an empty list is accepted.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Warning("mesh '" + m_name + "': a triangle list needs three indices per triangle; refused");
        return;
    }
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Log::Warning("mesh '" + m_name + "': triangle index " + std::to_string(index) +
                         " is not a vertex; the list is refused");
            return;
        }
    }
    m_triangles = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from a vertex rather than from zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = m_vertices[0];
    Vector3 hi = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size(), Vector3::zero);
    for (std::size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const int a = m_triangles[t], b = m_triangles[t + 1], c = m_triangles[t + 2];
        // Front faces wind clockwise seen from the front (left-handed space): (b - a) x (c - a) points out.
        const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        // The cross product keeps its full length, twice the triangle's area, so larger triangles
        // weigh more. Normalizing here instead would lose that.
        normals[a] = normals[a] + face;
        normals[b] = normals[b] + face;
        normals[c] = normals[c] + face;
    }
    for (Vector3& n : normals) n = n.normalized();
    m_normals = std::move(normals);
}

// The name is kept.
void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_triangles.clear();
    m_bounds = Bounds();
}

}  // namespace Engine
