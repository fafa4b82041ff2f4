/*
 * Draws the loaded scenes with OpenGL, once for each camera. Draw runs a frame: it sorts the
 * cameras, has Gather list the visible items and live particle systems once, then lets DrawCamera
 * filter, sort and draw that shared list. Gather takes its meshes from Upload's cache of GPU
 * buffers, and HullMesh supplies a shape for nodes that have a collider but no mesh. Items hold
 * pointers into the mesh cache, so expired meshes are swept only after the last camera. The GL
 * context must be current from construction to destruction.
 */
#include "engine/window/SceneDrawer.h"

// Sections: shaders · gathering · cameras · meshes on the GPU · convex hulls · particles

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// ---- shaders ------------------------------------------------------------------------------------------------

const char* const LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormal;
uniform float uInflate;
out vec3 vNormal;
void main() {
    vec3 n = normalize(uNormal * aNormal);
    vec4 world = uModel * vec4(aPosition, 1.0);
    // The outline pass pushes the surface out along its normal, in world units.
    world.xyz += n * uInflate;
    gl_Position = uViewProjection * world;
    vNormal = n;
}
)";

// The overlay's alpha blends its colour over the base before lighting. Ambient runs from 0.30 for
// a normal pointing straight down to 0.54 for one pointing straight up, and the rim adds at most
// 0.08, where the normal is at right angles to the world's z axis.
const char* const LIT_FRAGMENT = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec4 uOverlay;
uniform vec3 uLight;
uniform int uUnlit;
out vec4 fragColor;
void main() {
    vec3 base = mix(uColor.rgb, uOverlay.rgb, clamp(uOverlay.a, 0.0, 1.0));
    if (uUnlit != 0) {
        fragColor = vec4(base, uColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLight), 0.0);
    // Hemisphere ambient: a little lighter from above, so shapes read even on their dark side.
    float ambient = 0.42 + 0.12 * n.y;
    vec3 lit = base * (ambient + 0.62 * diffuse);
    // A soft rim keeps the silhouettes of like-coloured items apart in the pile.
    float rim = pow(1.0 - abs(n.z), 3.0) * 0.08;
    fragColor = vec4(lit + rim, uColor.a);
}
)";

// Positions arrive in world space, already spread into camera-facing quads by DrawParticles, so
// only the view and projection are applied here.
const char* const PARTICLE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vCorner = aCorner;
    vColor = aColor;
}
)";

// Corners run from -1 to 1, so the distance is 0 in the middle and 1 at the edge of a round dot.
// The fade is squared: halfway out, 0.5 becomes 0.25. The quad's corners lie beyond 1 and are
// discarded.
const char* const PARTICLE_FRAGMENT = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    float a = clamp(1.0 - d, 0.0, 1.0);
    a = a * a;
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Gather compares the whole shader name with this, so a renamed shader would lose its outline
// pass.
constexpr std::string_view OUTLINE_SHADER = "Custom/Outline (On Top)";
const Color OUTLINE_COLOR{1.0f, 0.88f, 0.3f, 1.0f};
// Bounds the work done on the CPU for each system: 48 billboards are 288 vertices.
constexpr int MAX_BILLBOARDS_PER_SYSTEM = 48;

bool IsParticleMaterial(const Material& material) {
    return material.shader() && material.shader()->name().find("/Particles/") != std::string::npos;
}

// Normal matrix: the inverse transpose of the model's upper 3x3, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // The inverse transpose keeps normals at right angles to a surface under uneven scale, where
    // the model matrix itself would tilt them. Their length may change, which the vertex shader's
    // normalize evens out.
    const Matrix4x4 n = model.inverse().transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

// Mixes the bits so that neighbouring seeds give unrelated values. The same seed gives the same
// value, which keeps a billboard's direction steady from frame to frame.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Keeps 24 bits, as many as a float holds exactly; the result runs from 0 to 1, both included.
float Unit(std::uint32_t seed) {
    return static_cast<float>(Hash(seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

SceneDrawer::SceneDrawer() {
    // Uniform locations are looked up once here, because DrawItem sets most of them again for each
    // item.
    if (m_lit.Build("lit", LIT_VERTEX, LIT_FRAGMENT)) {
        m_uModel = m_lit.Uniform("uModel");
        m_uViewProjection = m_lit.Uniform("uViewProjection");
        m_uNormal = m_lit.Uniform("uNormal");
        m_uColor = m_lit.Uniform("uColor");
        m_uOverlay = m_lit.Uniform("uOverlay");
        m_uLight = m_lit.Uniform("uLight");
        m_uUnlit = m_lit.Uniform("uUnlit");
        m_uInflate = m_lit.Uniform("uInflate");
    }
    if (m_particle.Build("particles", PARTICLE_VERTEX, PARTICLE_FRAGMENT)) {
        m_uParticleViewProjection = m_particle.Uniform("uViewProjection");
        glGenVertexArrays(1, &m_particleVao);
        glGenBuffers(1, &m_particleVbo);
        glBindVertexArray(m_particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
        // A vertex is nine floats, or 36 bytes: position at byte 0, corner at byte 12, colour at
        // byte 20. DrawParticles must push its values in this same order.
        const GLsizei stride = 9 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
        glBindVertexArray(0);
    }
}

SceneDrawer::~SceneDrawer() {
    // The cache stores plain GL ids that nothing else frees, so each mesh's buffers are deleted by
    // hand.
    for (auto& [key, mesh] : m_meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    if (m_particleVbo) glDeleteBuffers(1, &m_particleVbo);
    if (m_particleVao) glDeleteVertexArrays(1, &m_particleVao);
}

// ---- gathering ------------------------------------------------------------------------------------------------

void SceneDrawer::Gather() {
    // Cleared before the world is looked up, so that no pointers from an earlier frame remain when
    // there is none.
    m_items.clear();
    m_particles.clear();
    World* world = World::TryCurrent();
    if (!world) return;
    for (const auto& scene : world->scenes().loaded())
        for (Node* root : scene->roots()) {
            if (!root->activeInHierarchy()) continue;
            root->ForEachInSubtree([&](Node& node) {
                if (!node.activeInHierarchy()) return true;
                if (const ParticleSystem* particles = node.GetComponent<ParticleSystem>();
                    particles && particles->isActiveAndEnabled() && particles->IsAlive(false))
                    m_particles.push_back(particles);
                const MeshRenderer* renderer = node.GetComponent<MeshRenderer>();
                if (!renderer || !renderer->isVisible()) return true;
                std::shared_ptr<Mesh> mesh;
                // A filter's shared mesh comes first; the collider's hull is built only for a node
                // without one.
                if (const MeshFilter* filter = node.GetComponent<MeshFilter>()) mesh = filter->sharedMesh();
                if (!mesh)
                    if (const MeshCollider* hull = node.GetComponent<MeshCollider>()) mesh = HullMesh(*hull);
                if (!mesh || mesh->triangles().empty()) return true;
                const GpuMesh* gpu = Upload(mesh);
                if (!gpu) return true;

                Item item;
                item.renderer = renderer;
                item.mesh = gpu;
                const Transform& t = node.transform();
                item.color = Color::white;
                item.overlay = Color(1, 1, 1, 0);
                float scale = 1.0f;
                const Material* base = nullptr;
                for (const auto& material : renderer->activeMaterials()) {
                    // The first material that is neither empty nor a particle one sets the item's
                    // look. The loop still runs to the end, since the outline material may come
                    // later in the list.
                    if (!material || IsParticleMaterial(*material)) continue;
                    if (material->shader() && material->shader()->name() == OUTLINE_SHADER) item.outline = true;
                    if (!base) base = material.get();
                }
                if (base) {
                    // A property the material lacks leaves the default set above: white, no
                    // overlay, scale 1.
                    if (base->HasProperty("_Color")) item.color = base->color();
                    if (base->HasProperty("_OverlayColor")) item.overlay = base->GetColor("_OverlayColor");
                    if (base->HasProperty("_Scale")) scale = base->GetFloat("_Scale");
                    item.queue = base->renderQueue();
                    // rfind with position 0 can match only at the start, so this tests for a
                    // prefix.
                    item.unlit = base->shader() && base->shader()->name().rfind("Unlit/", 0) == 0;
                }
                // Either the queue or an alpha below 0.999 makes an item transparent. An outlined
                // item never counts as such, because it is drawn in its own pass.
                item.transparent = !item.outline && (item.queue >= 3000 || item.color.a < 0.999f);
                // "_Scale" grows the shape about its own origin, as the item shader does.
                item.model = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale() * scale);
                m_items.push_back(item);
                return true;
            });
        }
}

// ---- cameras --------------------------------------------------------------------------------------------------

void SceneDrawer::Draw(int windowWidth, int windowHeight) {
    m_drawCalls = 0;
    if (!m_lit.id()) return;
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    // Lower depths are drawn first, so a camera of higher depth lands on top. The stable sort
    // keeps cameras of equal depth in the order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    Gather();
    for (const Camera* camera : cameras) DrawCamera(*camera, windowWidth, windowHeight);
    // A camera may have covered only part of the window, so the full viewport is put back for
    // whatever draws next.
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    // Sweeping deletes cache entries that items may point to, so it waits until all cameras have
    // drawn; the next Gather rebuilds the list before it is used again.
    if (++m_frame % 120 == 0) SweepMeshes();
}

void SceneDrawer::DrawCamera(const Camera& camera, int windowWidth, int windowHeight) {
    const Rect pixels = camera.pixelRect();
    const int x = static_cast<int>(std::lround(pixels.x)), y = static_cast<int>(std::lround(pixels.y));
    const int w = static_cast<int>(std::lround(pixels.width)), h = static_cast<int>(std::lround(pixels.height));
    // A camera whose rectangle rounds to nothing draws nothing.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor confines it to the camera's part of the window.
    // Colour is not cleared, which leaves the picture of earlier cameras beneath this one.
    glEnable(GL_SCISSOR_TEST);
    glScissor(std::max(0, x), std::max(0, y), std::min(w, windowWidth), std::min(h, windowHeight));
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // Matrices apply from right to left: world to camera space first, then the projection.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vector3 eye = camera.transform().position();
    const int mask = camera.cullingMask();

    std::vector<const Item*> opaque, transparent, outlined;
    for (Item& item : m_items) {
        const int layer = item.renderer->node().layer();
        // Layer 5 is tested against bit 32 of the mask. The range check keeps the shift defined,
        // and a layer outside 0 to 31 is drawn by every camera.
        if (layer >= 0 && layer < 32 && !(mask & (1 << layer))) continue;
        const Vector3 p = item.model.GetPosition();
        // The distance is kept in the shared item and overwritten for each camera, so it holds
        // only during this call.
        item.depth = (p - eye).magnitude();
        (item.outline ? outlined : item.transparent ? transparent : opaque).push_back(&item);
    }
    // Blending needs the farthest item first, so that nearer ones mix over what lies behind them.
    std::sort(transparent.begin(), transparent.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });
    std::stable_sort(outlined.begin(), outlined.end(),
                     [](const Item* a, const Item* b) { return a->depth > b->depth; });

    m_lit.Use();
    glUniformMatrix4fv(m_uViewProjection, 1, GL_FALSE, viewProjection.m);
    // One directional light from above, in front and to the left of the view.
    const Vector3 light = Vector3{0.35f, -0.8f, 0.45f}.normalized();
    glUniform3f(m_uLight, light.x, light.y, light.z);

    // Both sides of a triangle are drawn. Hull meshes rely on this, since HullMesh turns their
    // normals outwards but leaves the winding as it is.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const Item* item : opaque) DrawItem(*item, viewProjection, false, nullptr);

    if (!transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // With depth writes off, transparent items are still hidden by opaque ones but do not cut
        // each other out.
        glDepthMask(GL_FALSE);
        for (const Item* item : transparent) DrawItem(*item, viewProjection, false, nullptr);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // The outlined look shows through the pile: the shape drawn over everything, marking the stencil, then
    // a slightly grown copy where the shape is not, in the outline colour.
    if (!outlined.empty()) {
        glEnable(GL_STENCIL_TEST);
        // Emptying the depth buffer is what lets the outlined shapes show through items already
        // drawn in front of them.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (const Item* item : outlined) {
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            DrawItem(*item, viewProjection, false, nullptr);
            // The grown copy passes only where the stencil is not 1. Marks stay from item to item,
            // so an outline does not paint over an outlined shape drawn before it.
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glDepthMask(GL_FALSE);
            DrawItem(*item, viewProjection, true, &OUTLINE_COLOR);
            // Writes must be on again for the next shape, and for the next camera's glClear, which
            // obeys the depth mask too.
            glDepthMask(GL_TRUE);
        }
        glDisable(GL_STENCIL_TEST);
    }

    DrawParticles(camera, viewProjection);
    glDisable(GL_DEPTH_TEST);
}

// Expects the lit program in use with its view, projection and light already set by DrawCamera. A
// flat colour replaces the item's colour and overlay and turns lighting off.
void SceneDrawer::DrawItem(const Item& item, const Matrix4x4& viewProjection, bool inflate, const Color* flatColor) {
    (void)viewProjection;
    float normal[9];
    NormalMatrix(item.model, normal);
    glUniformMatrix4fv(m_uModel, 1, GL_FALSE, item.model.m);
    glUniformMatrix3fv(m_uNormal, 1, GL_FALSE, normal);
    const Color color = flatColor ? *flatColor : item.color;
    glUniform4f(m_uColor, color.r, color.g, color.b, color.a);
    if (flatColor)
        glUniform4f(m_uOverlay, 0, 0, 0, 0);
    else
        glUniform4f(m_uOverlay, item.overlay.r, item.overlay.g, item.overlay.b, item.overlay.a);
    glUniform1i(m_uUnlit, flatColor || item.unlit ? 1 : 0);
    // The outline's width follows the item's size: a thin band around small and large shapes alike.
    const Vector3 scale = item.model.lossyScale();
    // The largest axis sets the width: a scale of (1, 2, 0.5) gives 2, and so an outline of 0.12
    // world units.
    const float size = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    glUniform1f(m_uInflate, inflate ? 0.06f * size : 0.0f);
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++m_drawCalls;
}

// ---- meshes on the GPU ------------------------------------------------------------------------------------------

const SceneDrawer::GpuMesh* SceneDrawer::Upload(const std::shared_ptr<Mesh>& mesh) {
    // The cache is keyed by the mesh's address, which alone does not prove that it is the same
    // mesh.
    auto it = m_meshes.find(mesh.get());
    if (it != m_meshes.end()) {
        GpuMesh& cached = it->second;
        // The same object still, unchanged in shape: keep the buffers. (An address reused by a new mesh
        // shows as an expired source.)
        if (!cached.source.expired() && cached.source.lock() == mesh && cached.vertexCount == mesh->vertexCount() &&
            cached.triangleCount == mesh->triangles().size())
            return &cached;
        glDeleteBuffers(1, &cached.vbo);
        glDeleteBuffers(1, &cached.ibo);
        glDeleteVertexArrays(1, &cached.vao);
        m_meshes.erase(it);
    }
    const auto& vertices = mesh->vertices();
    std::vector<Vector3> normals = mesh->normals();
    // Missing normals are worked out on a copy, so drawing does not alter a mesh that others
    // share.
    if (normals.size() != vertices.size()) {
        Mesh copy = *mesh;
        copy.RecalculateNormals();
        normals = copy.normals();
    }
    // The null makes Gather leave the item out.
    if (normals.size() != vertices.size()) return nullptr;
    std::vector<float> data;
    // Each vertex takes six floats, position then normal, which gives the stride of 24 bytes and
    // the normal's offset of 12 set below.
    data.reserve(vertices.size() * 6);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z});
        data.insert(data.end(), {normals[i].x, normals[i].y, normals[i].z});
    }
    // Converted to unsigned 32-bit values, because DrawItem draws with GL_UNSIGNED_INT.
    std::vector<GLuint> indices(mesh->triangles().begin(), mesh->triangles().end());

    GpuMesh gpu;
    // The source does not keep the mesh alive; once its last owner lets go it expires, and
    // SweepMeshes can free the buffers.
    gpu.source = mesh;
    gpu.vertexCount = mesh->vertexCount();
    gpu.triangleCount = mesh->triangles().size();
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    // The vertex array records this binding, so it must be made while the array is bound. DrawItem
    // then needs to bind nothing but the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return &m_meshes.emplace(mesh.get(), gpu).first->second;
}

void SceneDrawer::SweepMeshes() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.source.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            // erase returns the next entry, so the iterator advances by hand only when nothing was
            // removed.
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- convex hulls -------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> SceneDrawer::HullMesh(const MeshCollider& collider) {
    const auto& points = collider.points();
    // Fewer than four points cannot enclose a volume.
    if (points.size() < 4) return nullptr;
    // The key is folded from the bits of every coordinate, so colliders with the same points in
    // the same order share one hull.
    std::uint64_t key = 1469598103934665603ULL;
    for (const Vector3& p : points) {
        std::uint32_t bits[3];
        std::memcpy(bits, &p, sizeof(bits));
        for (std::uint32_t b : bits) key = (key ^ b) * 1099511628211ULL;
    }
    if (auto it = m_hulls.find(key); it != m_hulls.end()) return it->second;

    std::vector<float> coords;
    coords.reserve(points.size() * 3);
    for (const Vector3& p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
    btConvexHullComputer hull;
    // The points lie 12 bytes apart, and the two zeros ask Bullet not to shrink the hull.
    hull.compute(coords.data(), 3 * sizeof(float), static_cast<int>(points.size()), 0.0f, 0.0f);
    // The average of the hull's corners lies inside it and serves below to tell outwards from
    // inwards.
    Vector3 centre{0, 0, 0};
    for (int i = 0; i < hull.vertices.size(); ++i)
        centre = centre + Vector3{hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z()};
    if (hull.vertices.size() > 0) centre = centre / static_cast<float>(hull.vertices.size());

    // Each face gets its own corners, so the hull shows crisp flat facets.
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (int f = 0; f < hull.faces.size(); ++f) {
        std::vector<Vector3> ring;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        // Follows the edges round one face until the first comes up again, taking each edge's
        // start as a corner. The limit of 256 ends the walk in any case.
        do {
            const btVector3& v = hull.vertices[edge->getSourceVertex()];
            ring.push_back({v.x(), v.y(), v.z()});
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && ring.size() < 256);
        if (ring.size() < 3) continue;
        Vector3 normal = Vector3::Cross(ring[1] - ring[0], ring[2] - ring[0]).normalized();
        Vector3 faceCentre{0, 0, 0};
        for (const Vector3& v : ring) faceCentre = faceCentre + v;
        faceCentre = faceCentre / static_cast<float>(ring.size());
        // A normal that points back towards the centre is flipped, so lighting sees each facet
        // from outside.
        if (Vector3::Dot(normal, faceCentre - centre) < 0) normal = -normal;
        const int start = static_cast<int>(vertices.size());
        for (const Vector3& v : ring) {
            vertices.push_back(v);
            normals.push_back(normal);
        }
        // Splits the face into a fan from its first corner, which works because hull faces are
        // convex. Four corners starting at 8 give the triangles (8, 9, 10) and (8, 10, 11).
        for (std::size_t i = 1; i + 1 < ring.size(); ++i)
            triangles.insert(triangles.end(), {start, start + static_cast<int>(i), start + static_cast<int>(i) + 1});
    }
    std::shared_ptr<Mesh> mesh;
    if (!triangles.empty()) {
        mesh = std::make_shared<Mesh>("Hull");
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetTriangles(std::move(triangles));
    }
    // An empty result is stored as well, so points that yield no hull are not computed again each
    // frame.
    m_hulls.emplace(key, mesh);
    return mesh;
}

// ---- particles ------------------------------------------------------------------------------------------------

void SceneDrawer::DrawParticles(const Camera& camera, const Matrix4x4& viewProjection) {
    if (m_particles.empty() || !m_particle.id()) return;
    // The quads are spread along the camera's own axes so that they face it, which is why the
    // vertices are built anew for each camera.
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    m_particleVertices.clear();
    bool additive = false;
    for (const ParticleSystem* system : m_particles) {
        const int layer = system->node().layer();
        if (layer >= 0 && layer < 32 && !(camera.cullingMask() & (1 << layer))) continue;
        const auto& main = system->main();
        Color tint = main.startColor;
        if (const auto* renderer = system->node().GetComponent<ParticleSystemRenderer>()) {
            if (!renderer->isVisible()) continue;
            if (auto material = renderer->sharedMaterial()) {
                if (material->HasProperty("_TintColor"))
                    tint = tint * material->GetColor("_TintColor");
                else if (material->HasProperty("_Color"))
                    tint = tint * material->color();
                if (material->shader() && material->shader()->name().find("Additive") != std::string::npos)
                    additive = true;
            }
        }
        // The smallest of the live count, the system's own maximum and the fixed cap decides how
        // many billboards appear.
        const int count = std::min({system->particleCount(), main.maxParticles, MAX_BILLBOARDS_PER_SYSTEM});
        if (count <= 0) continue;
        // The floor keeps a lifetime of zero from reaching the divisions below.
        const float lifetime = std::max(0.05f, main.startLifetime);
        const float clock = system->time();
        const Vector3 origin = system->transform().position();
        const Vector3 scale = system->transform().lossyScale();
        const float nodeScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z), 0.0001f});
        // Taken from the object's address, so systems differ from one another while each keeps its
        // pattern for as long as it lives.
        const auto seed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(system) >> 4);
        for (int i = 0; i < count; ++i) {
            // Each billboard lives a staggered share of the lifetime and flies out along its own direction.
            const float age = std::fmod(clock + lifetime * static_cast<float>(i) / static_cast<float>(count), lifetime);
            // With a lifetime of 2, four billboards and the clock at 0.5, the ages are 0.5, 1, 1.5
            // and 0, so the stream looks continuous.
            const float life = age / lifetime;
            // Each billboard uses the seeds s, s + 1 and s + 2, so a step of three keeps
            // neighbours from sharing one.
            const auto s = seed + static_cast<std::uint32_t>(i) * 3U;
            // An even choice of height and angle spreads the directions evenly over the sphere,
            // without crowding at its poles.
            const float theta = Unit(s) * 6.2831853f, z = Unit(s + 1) * 2.0f - 1.0f;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            const Vector3 direction{r * std::cos(theta), r * std::sin(theta), z};
            const Vector3 p = origin + direction * (main.startSpeed * age * nodeScale * (0.6f + 0.4f * Unit(s + 2)));
            // Shrinks to half its size by the end of its life: at size 0.4, scale 1 and half a
            // life, the half width is 0.5 * 0.4 * 0.75 = 0.15.
            const float half = 0.5f * main.startSize * nodeScale * (1.0f - 0.5f * life);
            Color c = tint;
            // The fade reaches zero as the life ends, so the jump back to the origin does not
            // show.
            c.a *= 1.0f - life;
            const Vector3 corners[4] = {p - right * half - up * half, p - right * half + up * half,
                                        p + right * half + up * half, p + right * half - up * half};
            const float cu[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            // Two triangles share corners 0 and 2; the corners are repeated because this draw uses
            // no index buffer.
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                m_particleVertices.insert(m_particleVertices.end(), {corners[k].x, corners[k].y, corners[k].z, cu[k][0],
                                                                     cu[k][1], c.r, c.g, c.b, c.a});
        }
    }
    if (m_particleVertices.empty()) return;
    m_particle.Use();
    glUniformMatrix4fv(m_uParticleViewProjection, 1, GL_FALSE, viewProjection.m);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Billboards are tested against the depth of what is already drawn but write none, so they do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_particleVertices.size() * sizeof(float)),
                 m_particleVertices.data(), GL_STREAM_DRAW);
    // Nine floats make one vertex, so the division gives the vertex count for the whole batch.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_particleVertices.size() / 9));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++m_drawCalls;
    // Puts back the program that was in use when DrawCamera called.
    m_lit.Use();
}

}  // namespace Engine
