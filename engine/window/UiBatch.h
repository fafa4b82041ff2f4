#pragma once
// Batched UI geometry: coloured, textured triangles gathered into one vertex buffer and drawn in as few
// calls as the textures, clip rectangles and projections allow.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/window/GlProgram.h"

namespace Engine {

class GlyphAtlas;

class UiBatch {
public:
    // How a vertex samples: a picture with 0..1 coordinates, or the glyph atlas with pixel coordinates (its
    // red channel is the coverage).
    enum class Sampling : std::uint8_t { PICTURE = 0, ATLAS = 1 };

    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
        float mode;
    };

    struct Clip {
        bool enabled = false;
        int x = 0, y = 0, width = 0, height = 0;  // window pixels from the bottom-left
        bool operator==(const Clip& o) const {
            return enabled == o.enabled &&
                   (!enabled || (x == o.x && y == o.y && width == o.width && height == o.height));
        }
    };

    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool ready() const { return m_program.id() != 0; }

    // Starts a frame's UI: the atlas is bound to the atlas unit by the caller before each flush.
    void Begin(int windowWidth, int windowHeight);
    // State changes that split batches.
    void SetProjection(const Matrix4x4& projection);
    void SetPicture(GLuint texture);  // 0: none (flat quads use the atlas)
    void SetClip(const Clip& clip);
    // The glyph atlas flat quads and text sample; its new glyphs go to the GPU at each flush.
    void SetAtlas(GlyphAtlas* atlas) { m_atlas = atlas; }

    // A quad from four points (bottom-left, top-left, top-right, bottom-right) with their texture coordinates.
    void Quad(const Vector3 p[4], const Vector2 uv[4], const Color& color, Sampling sampling);
    void Triangle(const Vector3 p[3], const Vector2 uv[3], const Color& color, Sampling sampling);
    void Flush();
    void End() { Flush(); }

    int drawCalls() const { return m_drawCalls; }
    std::size_t verticesThisFrame() const { return m_verticesThisFrame; }

private:
    void Push(const Vector3& p, const Vector2& uv, const Color& color, Sampling sampling);

    GlProgram m_program;
    GLint m_uProjection = -1, m_uPicture = -1, m_uAtlas = -1, m_uAtlasSize = -1;
    GLuint m_vao = 0, m_vbo = 0;
    std::size_t m_capacity = 0;
    std::vector<Vertex> m_vertices;
    Matrix4x4 m_projection = Matrix4x4::identity;
    GLuint m_picture = 0;
    GlyphAtlas* m_atlas = nullptr;
    Clip m_clip;
    int m_windowWidth = 0, m_windowHeight = 0;
    int m_drawCalls = 0;
    std::size_t m_verticesThisFrame = 0;
};

}  // namespace Engine
