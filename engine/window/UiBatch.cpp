/*
 * Collects UI vertices in memory and sends them to OpenGL as one triangle list per run of equal
 * state. Begin resets the frame, the setters draw what is pending before they change the
 * projection, picture or clip, Quad and Triangle append vertices, and Flush uploads and draws
 * them. Pending vertices take the state held at the flush, so state must be set before the
 * geometry that needs it.
 */
#include "engine/window/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/window/GlyphAtlas.h"

namespace Engine {

namespace {

// The mode travels as a float; adding 0.5 before the cut to int makes it land on 0 or 1, and flat
// keeps it from being interpolated.
const char* const VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
    gl_Position = uProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMode = int(aMode + 0.5);
}
)";

// Both samplers are in one shader, so picture and atlas vertices need no program switch; atlas
// coordinates come in pixels and are divided by the atlas size here.
const char* const FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uPicture;
uniform sampler2D uAtlas;
uniform vec2 uAtlasSize;
out vec4 fragColor;
void main() {
    if (vMode == 0) {
        // Pictures are stored top row first; UI coordinates count from the bottom.
        fragColor = texture(uPicture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
    } else {
        float coverage = texture(uAtlas, vUv / uAtlasSize).r;
        fragColor = vec4(vColor.rgb, vColor.a * coverage);
    }
    if (fragColor.a <= 0.0) discard;
}
)";

// Out-of-range channels are clamped first, so 1.2 gives 255 and 0.5 gives 128.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

UiBatch::UiBatch() {
    if (!m_program.Build("ui", VERTEX, FRAGMENT)) return;
    m_uProjection = m_program.Uniform("uProjection");
    m_uPicture = m_program.Uniform("uPicture");
    m_uAtlas = m_program.Uniform("uAtlas");
    m_uAtlasSize = m_program.Uniform("uAtlasSize");
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    m_vertices.reserve(6 * 1024);
}

UiBatch::~UiBatch() {
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

void UiBatch::Begin(int windowWidth, int windowHeight) {
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
    m_vertices.clear();
    // The projection is kept from the last frame; with no vertices pending, a later SetProjection
    // can change it freely.
    m_picture = 0;
    m_clip = Clip{};
    m_drawCalls = 0;
    m_verticesThisFrame = 0;
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::SetProjection(const Matrix4x4& projection) {
    if (projection == m_projection) return;
    Flush();
    m_projection = projection;
}

void UiBatch::SetPicture(GLuint texture) {
    if (texture == m_picture) return;
    // Must come before the assignment, or the pending vertices would be drawn with the new
    // picture.
    Flush();
    m_picture = texture;
}

void UiBatch::SetClip(const Clip& clip) {
    if (clip == m_clip) return;
    Flush();
    m_clip = clip;
}

void UiBatch::Push(const Vector3& p, const Vector2& uv, const Color& color, Sampling sampling) {
    m_vertices.push_back(Vertex{p.x, p.y, p.z, uv.x, uv.y, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a),
                                static_cast<float>(sampling)});
}

void UiBatch::Quad(const Vector3 p[4], const Vector2 uv[4], const Color& color, Sampling sampling) {
    // Two triangles share the diagonal from p[0] to p[2], so a quad costs six vertices.
    Push(p[0], uv[0], color, sampling);
    Push(p[1], uv[1], color, sampling);
    Push(p[2], uv[2], color, sampling);
    Push(p[0], uv[0], color, sampling);
    Push(p[2], uv[2], color, sampling);
    Push(p[3], uv[3], color, sampling);
}

void UiBatch::Triangle(const Vector3 p[3], const Vector2 uv[3], const Color& color, Sampling sampling) {
    for (int i = 0; i < 3; ++i) Push(p[i], uv[i], color, sampling);
}

void UiBatch::Flush() {
    if (m_vertices.empty() || !ready()) {
        // Without a program the vertices are dropped, so they do not pile up.
        m_vertices.clear();
        return;
    }
    m_program.Use();
    glUniformMatrix4fv(m_uProjection, 1, GL_FALSE, m_projection.m);
    glUniform1i(m_uPicture, 0);
    glUniform1i(m_uAtlas, 1);
    glActiveTexture(GL_TEXTURE1);
    if (m_atlas) {
        m_atlas->Bind();
        glUniform2f(m_uAtlasSize, static_cast<float>(m_atlas->width()), static_cast<float>(m_atlas->height()));
    }
    glActiveTexture(GL_TEXTURE0);
    // Bound at each flush because TextureCache::Find may have bound a new upload on this unit
    // since the last one.
    glBindTexture(GL_TEXTURE_2D, m_picture);
    if (m_clip.enabled) {
        glEnable(GL_SCISSOR_TEST);
        // OpenGL rejects a negative scissor size, while zero hides everything.
        glScissor(m_clip.x, m_clip.y, std::max(0, m_clip.width), std::max(0, m_clip.height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const std::size_t bytes = m_vertices.size() * sizeof(Vertex);
    if (bytes > m_capacity) {
        // At least doubling keeps reallocations rare: with 1000 bytes held, a need for 1200 gives
        // 2000 and a need for 5000 gives 5000.
        m_capacity = std::max(bytes, m_capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the last draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    ++m_drawCalls;
    m_verticesThisFrame += m_vertices.size();
    m_vertices.clear();
    // Left off so that later drawing outside this batch is not clipped.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
