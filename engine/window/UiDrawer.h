#pragma once
// Draws the UI model over the scene: every canvas by its sorting order (nested canvases that sort on their
// own take their own place), the graphics of each in hierarchy order (images simple, sliced, tiled and
// filled; raw images; texts with their rich-text styles), faded by their canvas groups and clipped by the
// masks above them. Sprites without a picture file draw as flat tinted rectangles.
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiBatch.h"

namespace Engine {

class Canvas;
class Image;
class Node;
class RawImage;
class Text;

class UiDrawer {
public:
    UiDrawer(TextureCache& textures, GlyphAtlas& atlas);

    void Draw(int windowWidth, int windowHeight);

    int drawCalls() const { return m_batch.drawCalls(); }
    std::size_t vertices() const { return m_batch.verticesThisFrame(); }

private:
    struct ClipRect {
        bool enabled = false;
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    struct Place {
        Matrix4x4 toWorld;
        Color color;
    };

    void DrawCanvas(Canvas& canvas);
    void DrawNode(Node& node, const Canvas& canvas, ClipRect clip);
    void ApplyClip(const ClipRect& clip);
    ClipRect MaskAbove(const Node& node) const;
    static ClipRect Intersect(const ClipRect& a, const ClipRect& b);

    void DrawImage(const Image& image, const Place& place);
    void DrawRawImage(const RawImage& image, const Place& place);
    void DrawText(const Text& text, const Place& place);

    // Geometry helpers in the graphic's local space.
    void LocalQuad(const Place& place, const Rect& rect, const Rect& uv, UiBatch::Sampling sampling);
    void LocalQuadClipped(const Place& place, const Rect& rect, const Rect& uv, const Rect& clip,
                          UiBatch::Sampling sampling);
    void FlatQuad(const Place& place, const Rect& rect, const Color& color);
    void Sliced(const Image& image, const Place& place, const Rect& rect, const Rect* clip, bool picture);
    void Tiled(const Image& image, const Place& place, const Rect& rect, bool picture);
    void Radial(const Image& image, const Place& place, const Rect& rect, bool picture);

    TextureCache& m_textures;
    GlyphAtlas& m_atlas;
    UiBatch m_batch;
    Matrix4x4 m_screen;
    int m_width = 0, m_height = 0;
};

}  // namespace Engine
