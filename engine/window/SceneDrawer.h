#pragma once
// Draws the 3D scene for every enabled camera, lowest depth first, into its viewport: the meshes of mesh
// renderers (built-in shapes, template meshes, and convex hulls for items that only carry a hull collider)
// lit by one directional light, with their materials' "_Color", "_OverlayColor" and "_Scale"; then the
// transparent queue back to front; then the outlined look ("Custom/Outline (On Top)") over the pile; and
// particle systems as soft camera-facing billboards.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/window/GlProgram.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class MeshCollider;
class Node;
class ParticleSystem;
class Renderer;

class SceneDrawer {
public:
    SceneDrawer();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(int windowWidth, int windowHeight);

    int drawCalls() const { return m_drawCalls; }
    std::size_t cachedMeshes() const { return m_meshes.size(); }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        int vertexCount = 0;
        std::size_t triangleCount = 0;
    };
    struct Item {
        const Renderer* renderer = nullptr;
        const GpuMesh* mesh = nullptr;
        Matrix4x4 model;
        Color color;
        Color overlay;
        bool outline = false;
        bool transparent = false;
        bool unlit = false;
        int queue = 2000;
        float depth = 0.0f;  // distance from the camera, for the transparent order
    };

    void Gather();
    void DrawCamera(const Camera& camera, int windowWidth, int windowHeight);
    void DrawItem(const Item& item, const Matrix4x4& viewProjection, bool inflate, const Color* flatColor);
    void DrawParticles(const Camera& camera, const Matrix4x4& viewProjection);
    const GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    std::shared_ptr<Mesh> HullMesh(const MeshCollider& collider);
    void SweepMeshes();

    GlProgram m_lit;
    GLint m_uModel = -1, m_uViewProjection = -1, m_uNormal = -1, m_uColor = -1, m_uOverlay = -1, m_uLight = -1,
          m_uUnlit = -1, m_uInflate = -1;
    GlProgram m_particle;
    GLint m_uParticleViewProjection = -1;
    GLuint m_particleVao = 0, m_particleVbo = 0;

    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::map<std::uint64_t, std::shared_ptr<Mesh>> m_hulls;  // by the hash of their points
    std::vector<Item> m_items;
    std::vector<const ParticleSystem*> m_particles;
    std::vector<float> m_particleVertices;
    int m_drawCalls = 0;
    int m_frame = 0;
};

}  // namespace Engine
