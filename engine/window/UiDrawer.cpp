/*
 * Walks the active canvases of the loaded scenes and turns their images, raw images and texts into
 * quads and triangles for one UiBatch. Draw collects and sorts the canvases, DrawCanvas picks the
 * projection and the masks from above, and DrawNode recurses through the nodes, narrowing the clip
 * on the way down. The draw methods work in the node's local rectangle and turn its points into
 * world points before they reach the batch. Nothing is depth tested, so the order of the walk
 * decides what covers what.
 */
#include "engine/window/UiDrawer.h"

// Sections: canvases and order · nodes, fades and masks · images · raw images · texts · geometry

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

using Sampling = UiBatch::Sampling;

Canvas* EnabledCanvas(const Node& node) {
    Canvas* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

Matrix4x4 LocalToWorld(const Node& node) {
    const Transform& t = node.transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
}

// Takes a part of r by fractions of its size: u0 0.25 and u1 0.5 of a rectangle at x 10 with width
// 40 give x 20 to 30.
Rect Lerp(const Rect& r, float u0, float v0, float u1, float v1) {
    return Rect::MinMaxRect(r.x + r.width * u0, r.y + r.height * v0, r.x + r.width * u1, r.y + r.height * v1);
}

// The rectangle a simple or filled image fits to its sprite's shape when it keeps the aspect.
Rect FittedRect(const Image& image, Rect r) {
    const auto& sprite = image.sprite();
    if (!image.preserveAspect() || !sprite) return r;
    if (image.type() != Image::Type::SIMPLE && image.type() != Image::Type::FILLED) return r;
    Vector2 size = sprite->size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = size.x / size.y;
    const Vector2 pivot = image.rectTransform()->pivot();
    // A sprite wider in shape than the rectangle keeps the full width and loses height: 200 by 100
    // in a 100 by 100 rectangle gives height 50, and a pivot y of 0.5 puts 25 units of space below
    // it.
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

GlyphAtlas::Style StyleOf(bool bold, bool italic) {
    if (bold && italic) return GlyphAtlas::BOLD_ITALIC;
    if (bold) return GlyphAtlas::BOLD;
    return italic ? GlyphAtlas::ITALIC : GlyphAtlas::REGULAR;
}

}  // namespace

UiDrawer::UiDrawer(TextureCache& textures, GlyphAtlas& atlas) : m_textures(textures), m_atlas(atlas) {
    // The batch holds a bare pointer, so the atlas must live as long as the batch draws.
    m_batch.SetAtlas(&m_atlas);
}

// ---- canvases and order ----------------------------------------------------------------------------------

void UiDrawer::Draw(int windowWidth, int windowHeight) {
    World* world = World::TryCurrent();
    if (!world || !m_batch.ready()) return;
    m_width = windowWidth;
    m_height = windowHeight;
    // Overlay canvases: world units are display pixels from the bottom-left.
    m_screen = Matrix4x4::Ortho(0.0f, static_cast<float>(windowWidth), 0.0f, static_cast<float>(windowHeight),
                                -100000.0f, 100000.0f);

    // Every canvas that sorts on its own, in hierarchy order; a stable sort by order keeps that order
    // among equals, as later siblings draw over earlier ones.
    std::vector<Canvas*> canvases;
    for (const auto& scene : world->scenes().loaded())
        for (Node* root : scene->roots()) {
            if (!root->activeInHierarchy()) continue;
            root->ForEachInSubtree([&](Node& node) {
                if (!node.activeInHierarchy()) return true;
                if (Canvas* canvas = EnabledCanvas(node); canvas && canvas->sortsOnItsOwn()) canvases.push_back(canvas);
                return true;
            });
        }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });

    // Later geometry must cover earlier geometry whatever its depth, and a node mirrored by a
    // negative scale must still show, so depth test and culling are off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: alpha 0.5 over an empty
    // target leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_batch.Begin(windowWidth, windowHeight);
    for (Canvas* canvas : canvases) DrawCanvas(*canvas);
    // Draws the last pending batch, so it has to run while blending is still on.
    m_batch.End();
    glDisable(GL_BLEND);
}

void UiDrawer::DrawCanvas(Canvas& canvas) {
    // A nested canvas follows the render mode of its root; a world-space canvas with no main
    // camera falls back to the screen projection.
    const Canvas* root = canvas.isRootCanvas() ? &canvas : canvas.rootCanvas();
    Camera* camera = Camera::main();
    if (root && root->renderMode() == Canvas::RenderMode::WORLD_SPACE && camera)
        m_batch.SetProjection(camera->projectionMatrix() * camera->worldToCameraMatrix());
    else
        m_batch.SetProjection(m_screen);
    // A nested canvas keeps the clipping of the masks around it.
    DrawNode(canvas.node(), canvas, MaskAbove(canvas.node()));
}

// ---- nodes, fades and masks ---------------------------------------------------------------------------------

UiDrawer::ClipRect UiDrawer::Intersect(const ClipRect& a, const ClipRect& b) {
    // A rectangle that is not enabled means no limit, so the other one is the whole answer.
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    ClipRect r;
    r.enabled = true;
    r.xMin = std::max(a.xMin, b.xMin);
    r.yMin = std::max(a.yMin, b.yMin);
    // The maximum is kept from falling below the minimum: 0 to 100 against 150 to 200 gives 150 to
    // 150, an empty clip and not a negative width.
    r.xMax = std::max(r.xMin, std::min(a.xMax, b.xMax));
    r.yMax = std::max(r.yMin, std::min(a.yMax, b.yMax));
    return r;
}

UiDrawer::ClipRect UiDrawer::MaskAbove(const Node& node) const {
    ClipRect clip;
    // Starts at the parent because DrawNode adds the node's own mask itself, after drawing the
    // node's graphics.
    for (const Node* n = node.parent(); n; n = n->parent()) {
        const RectMask2D* mask = n->GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const RectTransform* rt = RectTransform::Of(const_cast<Node&>(*n));
        if (!rt) continue;
        const Rect world = rt->GetWorldRect();
        ClipRect own{true, world.xMin(), world.yMin(), world.xMax(), world.yMax()};
        clip = Intersect(clip, own);
    }
    return clip;
}

void UiDrawer::ApplyClip(const ClipRect& clip) {
    UiBatch::Clip c;
    if (clip.enabled) {
        c.enabled = true;
        // Rounds outward so that partly covered pixels stay visible: 10.3 to 20.2 becomes x 10
        // with width 11. The scissor counts window pixels, which match world units under the
        // screen projection.
        c.x = static_cast<int>(std::floor(clip.xMin));
        c.y = static_cast<int>(std::floor(clip.yMin));
        c.width = static_cast<int>(std::ceil(clip.xMax)) - c.x;
        c.height = static_cast<int>(std::ceil(clip.yMax)) - c.y;
    }
    m_batch.SetClip(c);
}

// Draws a node's own graphics and then its children in order, so within a canvas children cover
// parents and later siblings cover earlier ones. The clip is passed by value, so a mask narrows it
// for its own subtree alone.
void UiDrawer::DrawNode(Node& node, const Canvas& canvas, ClipRect clip) {
    if (!node.activeInHierarchy()) return;
    // A nested canvas that sorts on its own draws in its own turn.
    if (&node != &canvas.node()) {
        if (Canvas* nested = EnabledCanvas(node); nested && nested->sortsOnItsOwn()) return;
    }
    const CanvasRenderer* renderer = node.GetComponent<CanvasRenderer>();
    // Culling hides this node's graphics alone; the children below are still visited.
    const bool culled = renderer && renderer->cull();
    for (const auto& component : node.components()) {
        if (culled) break;
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        Place place;
        place.color = graphic->drawnColor();
        place.color.a = graphic->visibleAlpha();
        // Skipping before ApplyClip spares a batch split for something that can hardly be seen.
        if (place.color.a <= 0.001f) continue;
        place.toWorld = LocalToWorld(node);
        ApplyClip(clip);
        if (auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, place);
        else if (auto* raw = dynamic_cast<const RawImage*>(graphic))
            DrawRawImage(*raw, place);
        else if (auto* text = dynamic_cast<const Text*>(graphic))
            DrawText(*text, place);
    }
    // Read after the node's own graphics are drawn, so a mask clips its descendants but not the
    // picture on its own node.
    if (const RectMask2D* mask = node.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        if (const RectTransform* rt = RectTransform::Of(node)) {
            const Rect world = rt->GetWorldRect();
            clip = Intersect(clip, ClipRect{true, world.xMin(), world.yMin(), world.xMax(), world.yMax()});
        }
    }
    for (Node* child : node.children()) DrawNode(*child, canvas, clip);
}

// ---- images -------------------------------------------------------------------------------------------------

void UiDrawer::DrawImage(const Image& image, const Place& place) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Rect rect = FittedRect(image, rt->rect());
    if (rect.width <= 0 || rect.height <= 0) return;
    const auto& sprite = image.sprite();
    // A result of 0 covers no sprite and no picture file alike; the image is then drawn flat from
    // the atlas's white block.
    const GLuint picture = sprite ? m_textures.Find(sprite->texture().get()) : 0;
    m_batch.SetPicture(picture);
    const bool hasPicture = picture != 0;
    const Sampling sampling = hasPicture ? Sampling::PICTURE : Sampling::ATLAS;

    switch (image.type()) {
        case Image::Type::SIMPLE:
            if (hasPicture)
                LocalQuad(place, rect, Rect(0, 0, 1, 1), sampling);
            else
                FlatQuad(place, rect, place.color);
            return;
        case Image::Type::SLICED:
            Sliced(image, place, rect, nullptr, hasPicture);
            return;
        case Image::Type::TILED:
            Tiled(image, place, rect, hasPicture);
            return;
        case Image::Type::FILLED:
        case Image::Type::SLICED_FILLED: {
            const float amount = image.fillAmount();
            if (amount <= 0.0f) return;
            // Only FILLED images draw a sector. A SLICED_FILLED image with a radial method goes on
            // to the cut below and is cut by width.
            const bool radial = image.fillMethod() != Image::FillMethod::HORIZONTAL &&
                                image.fillMethod() != Image::FillMethod::VERTICAL;
            if (radial && image.type() == Image::Type::FILLED) {
                Radial(image, place, rect, hasPicture);
                return;
            }
            // Horizontal and vertical fills cut the rectangle; a sliced bar keeps its rounded ends.
            Rect cut = rect;
            if (image.fillMethod() == Image::FillMethod::VERTICAL) {
                cut.height = rect.height * amount;
                if (image.fillOrigin() == 1) cut.y = rect.yMax() - cut.height;
            } else {
                cut.width = rect.width * amount;
                // Origin 1 anchors the fill at the right end: x 10, width 200 and amount 0.25 give
                // a cut of width 50 starting at 160.
                if (image.fillOrigin() == 1) cut.x = rect.xMax() - cut.width;
            }
            if (image.type() == Image::Type::SLICED_FILLED) {
                // The full rectangle goes along with the cut, so the borders are laid out for the
                // whole bar and do not move as the amount changes.
                Sliced(image, place, rect, &cut, hasPicture);
            } else {
                // The picture is cut with the rectangle, not squeezed into it: a cut from 160 to
                // 210 in a rectangle from 10 to 210 shows u 0.75 to 1.
                const float u0 = (cut.xMin() - rect.x) / rect.width, u1 = (cut.xMax() - rect.x) / rect.width;
                const float v0 = (cut.yMin() - rect.y) / rect.height, v1 = (cut.yMax() - rect.y) / rect.height;
                if (hasPicture)
                    LocalQuad(place, cut, Rect::MinMaxRect(u0, v0, u1, v1), sampling);
                else
                    FlatQuad(place, cut, place.color);
            }
            return;
        }
    }
}

// Draws the image as a grid of nine parts in which the corners keep their size and the rest
// stretches. A null clip shows the whole image; otherwise only the part inside the clip is drawn.
void UiDrawer::Sliced(const Image& image, const Place& place, const Rect& rect, const Rect* clip, bool picture) {
    const auto& sprite = image.sprite();
    Vector4 border = sprite ? sprite->border() : Vector4{0, 0, 0, 0};
    const Vector2 size = sprite ? sprite->size() : Vector2{0, 0};
    if (!sprite || !sprite->hasBorder() || size.x <= 0 || size.y <= 0) {
        // Nothing to keep: a plain stretch.
        const Rect full = clip ? *clip : rect;
        const Rect uv = Rect::MinMaxRect((full.xMin() - rect.x) / rect.width, (full.yMin() - rect.y) / rect.height,
                                         (full.xMax() - rect.x) / rect.width, (full.yMax() - rect.y) / rect.height);
        if (picture)
            LocalQuad(place, full, uv, Sampling::PICTURE);
        else
            FlatQuad(place, full, place.color);
        return;
    }
    // Borders in canvas units (sprite pixels at the sprite's pixels-per-unit against the canvas's 100),
    // shrunk together when the rectangle is smaller than both ends.
    const float unit = 100.0f / std::max(1.0f, sprite->pixelsPerUnit());
    float left = border.x * unit, bottom = border.y * unit, right = border.z * unit, top = border.w * unit;
    if (left + right > rect.width && left + right > 0) {
        // Borders of 20 and 20 in a width of 30 get k 0.75 and become 15 each, leaving no middle
        // column; without this the columns would overlap.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts use the unscaled border, so a shrunken corner still shows its whole piece of
    // the sprite.
    const float us[4] = {0.0f, border.x / size.x, 1.0f - border.z / size.x, 1.0f};
    const float vs[4] = {0.0f, border.y / size.y, 1.0f - border.w / size.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves the middle open for a frame. This applies only to sprites with a border; the
            // plain stretch above ignores fillCenter.
            if (i == 1 && j == 1 && !image.fillCenter()) continue;
            const Rect part = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            if (part.width <= 0 || part.height <= 0) continue;
            const Rect uv = Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]);
            if (!picture) {
                const Rect shown =
                    clip ? Rect::MinMaxRect(std::max(part.xMin(), clip->xMin()), std::max(part.yMin(), clip->yMin()),
                                            std::min(part.xMax(), clip->xMax()), std::min(part.yMax(), clip->yMax()))
                         : part;
                if (shown.width > 0 && shown.height > 0) FlatQuad(place, shown, place.color);
            } else if (clip) {
                LocalQuadClipped(place, part, uv, *clip, Sampling::PICTURE);
            } else {
                LocalQuad(place, part, uv, Sampling::PICTURE);
            }
        }
}

// Repeats the sprite from the bottom-left corner at its natural size. Without a picture there is
// no pattern to repeat, so one flat quad does.
void UiDrawer::Tiled(const Image& image, const Place& place, const Rect& rect, bool picture) {
    const auto& sprite = image.sprite();
    if (!picture || !sprite) {
        FlatQuad(place, rect, place.color);
        return;
    }
    const float unit = 100.0f / std::max(1.0f, sprite->pixelsPerUnit());
    // At least one unit per tile keeps the divisions finite and the loops below moving forward.
    const float tileW = std::max(1.0f, sprite->size().x * unit), tileH = std::max(1.0f, sprite->size().y * unit);
    // Keep huge rectangles of tiny tiles affordable: past this many tiles, one stretched repeat instead.
    const float count = (rect.width / tileW) * (rect.height / tileH);
    // A 100 by 100 rectangle of 1 by 1 tiles counts 10000, so it becomes one quad with coordinates
    // from 0 to 100, which depends on the repeat wrapping set in TextureCache.
    if (count > 4096.0f) {
        LocalQuad(place, rect, Rect(0, 0, rect.width / tileW, rect.height / tileH), Sampling::PICTURE);
        return;
    }
    // Tiles that stick out are cut with their coordinates: a width of 100 with 64-unit tiles puts
    // the second at 64, showing 36 units and u up to 0.5625.
    for (float y = rect.yMin(); y < rect.yMax(); y += tileH)
        for (float x = rect.xMin(); x < rect.xMax(); x += tileW)
            LocalQuadClipped(place, Rect(x, y, tileW, tileH), Rect(0, 0, 1, 1), rect, Sampling::PICTURE);
}

// Draws a pie sector as a fan of triangles from a turning point to the outline of the rectangle.
// Angles count counter-clockwise from the right, with y upward; the fill method sets the turning
// point, start angle and full range, and fillAmount scales the range.
void UiDrawer::Radial(const Image& image, const Place& place, const Rect& rect, bool picture) {
    constexpr float PI = std::numbers::pi_v<float>;
    const int origin = image.fillOrigin();
    const bool clockwise = image.fillClockwise();
    float startDeg = 0.0f, rangeDeg = 360.0f;
    Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    switch (image.fillMethod()) {
        case Image::FillMethod::RADIAL_90: {
            // The corner the fill turns about: bottom-left, top-left, top-right, bottom-right.
            const int corner = ((origin % 4) + 4) % 4;
            centre = {corner == 0 || corner == 1 ? rect.xMin() : rect.xMax(),
                      corner == 0 || corner == 3 ? rect.yMin() : rect.yMax()};
            rangeDeg = 90.0f;
            // Clockwise about the bottom-left starts at 90 degrees and turns to 0;
            // counter-clockwise starts at 0 and turns to 90. Each next corner moves the quarter
            // back by 90.
            startDeg = 90.0f - 90.0f * static_cast<float>(corner);
            if (!clockwise) startDeg -= 90.0f;
            break;
        }
        case Image::FillMethod::RADIAL_180: {
            // The edge it turns about: bottom, left, top, right.
            const int edge = ((origin % 4) + 4) % 4;
            const Vector2 mids[4] = {
                {centre.x, rect.yMin()}, {rect.xMin(), centre.y}, {centre.x, rect.yMax()}, {rect.xMax(), centre.y}};
            centre = mids[edge];
            rangeDeg = 180.0f;
            startDeg = 180.0f - 90.0f * static_cast<float>(edge);
            if (!clockwise) startDeg -= 180.0f;
            break;
        }
        default: {
            // Starts pointing at the origin's edge: bottom, right, top, left.
            const int edge = ((origin % 4) + 4) % 4;
            startDeg = -90.0f + 90.0f * static_cast<float>(edge);
            break;
        }
    }
    const float direction = clockwise ? -1.0f : 1.0f;
    // Clamped because an amount above 1 would turn past the range of the method.
    const float sweep = rangeDeg * std::clamp(image.fillAmount(), 0.0f, 1.0f) * PI / 180.0f;
    const float start = startDeg * PI / 180.0f;

    // Where a ray from the centre leaves the rectangle.
    auto boundary = [&](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        float t = 1e30f;
        // Near-zero components are skipped. With the centre on an edge and the ray along it,
        // rounding can leave a tiny component towards that edge, which would give t 0 and collapse
        // the point onto the centre.
        if (dx > 1e-6f) t = std::min(t, (rect.xMax() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (rect.xMin() - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (rect.yMax() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (rect.yMin() - centre.y) / dy);
        if (t > 1e29f) t = 0.0f;
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // The sector's outline: its two edges and every corner between them, in turning order.
    std::vector<std::pair<float, Vector2>> outline;
    outline.push_back({0.0f, boundary(start)});
    const Vector2 corners[4] = {
        {rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    for (const Vector2& corner : corners) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        if (dx * dx + dy * dy < 1e-6f) continue;
        // Measures how far the fill must turn to reach the corner: starting at 90 degrees
        // clockwise, a corner at 45 gives 45 and one at 135 gives -45, wrapped to 315 below.
        float turned = (std::atan2(dy, dx) - start) * direction;
        turned = std::fmod(turned, 2.0f * PI);
        if (turned < 0) turned += 2.0f * PI;
        // Corners that fall on either end are left out, as the boundary points already stand there
        // and a repeat would add an empty triangle.
        if (turned > 1e-5f && turned < sweep - 1e-5f) outline.push_back({turned, corner});
    }
    outline.push_back({sweep, boundary(start + direction * sweep)});
    // The corners were visited in a fixed order, not by turning angle; unsorted, the fan would
    // fold over itself. A quarter of a square, clockwise from the top, sorts to 0, 45 and 90
    // degrees, which makes two triangles.
    std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto uvOf = [&](Vector2 p) {
        return picture ? Vector2{(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height} : m_atlas.whitePixel();
    };
    const Sampling sampling = picture ? Sampling::PICTURE : Sampling::ATLAS;
    const Vector3 c3 = place.toWorld.MultiplyPoint3x4({centre.x, centre.y, 0});
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vector2 a = outline[i].second, b = outline[i + 1].second;
        const Vector3 p[3] = {c3, place.toWorld.MultiplyPoint3x4({a.x, a.y, 0}),
                              place.toWorld.MultiplyPoint3x4({b.x, b.y, 0})};
        const Vector2 uv[3] = {uvOf(centre), uvOf(a), uvOf(b)};
        m_batch.Triangle(p, uv, place.color, sampling);
    }
}

// ---- raw images -----------------------------------------------------------------------------------------------

void UiDrawer::DrawRawImage(const RawImage& image, const Place& place) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Rect rect = rt->rect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const GLuint picture = m_textures.Find(image.texture().get());
    m_batch.SetPicture(picture);
    if (picture)
        LocalQuad(place, rect, image.uvRect(), Sampling::PICTURE);
    else
        FlatQuad(place, rect, place.color);
}

// ---- texts ------------------------------------------------------------------------------------------------------

void UiDrawer::DrawText(const Text& text, const Place& place) {
    if (!m_atlas.ready() || text.plainText().empty()) return;
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    const Rect rect = rt->rect();
    const RichText& rich = text.parsed();
    const std::vector<Text::CharacterBox> boxes = text.GetCharacterBoxes();
    // Glyphs render at the size they show on the display, so text stays sharp on any scale.
    const float pixelScale = std::max(0.01f, std::fabs(text.transform().lossyScale().y));
    const bool labelBold =
        text.fontStyle() == Text::FontStyle::BOLD || text.fontStyle() == Text::FontStyle::BOLD_AND_ITALIC;
    const bool labelItalic =
        text.fontStyle() == Text::FontStyle::ITALIC || text.fontStyle() == Text::FontStyle::BOLD_AND_ITALIC;
    const bool truncate = text.verticalOverflow() == Text::VerticalWrapMode::TRUNCATE;
    const Vector2 white = m_atlas.whitePixel();

    std::size_t character = 0;
    for (const Text::CharacterBox& box : boxes) {
        // Boxes skip the line breaks; styles do not.
        while (character < rich.characters.size() && rich.characters[character] == U'\n') ++character;
        if (character >= rich.characters.size()) break;
        // Advances with each box, so the counter stays in step with the styles even where no glyph
        // is drawn for the character.
        const RichText::Style& style = rich.styles[character++];
        // Lines below the rectangle are cut when the label truncates (the first line always shows).
        if (truncate && box.line > 0 && box.rect.yMin() < rect.yMin() - 0.5f) break;
        Color color = style.color ? *style.color : place.color;
        // A colour from the markup replaces the label's but still fades with it: 0.5 under a label
        // at 0.8 gives 0.4.
        if (style.color) color.a *= place.color.a;
        const float size = style.SizeFor(text.fontSize());
        // Font size 14 at scale 2 renders at 28 pixels; glyph measures are divided by pixelScale
        // below to come back to local units.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
        const GlyphAtlas::Style face = StyleOf(labelBold || style.bold, labelItalic || style.italic);
        // A font of the resources may bring its own file (an icon font); the rest draw with the bundled face.
        const Font* drawing = text.font() ? text.font()->FontFor(box.code) : nullptr;
        const int file = drawing ? m_atlas.FaceFor(drawing->face()) : 0;
        const GlyphAtlas::LineMetrics metrics = m_atlas.Metrics(face, pixelSize, file);
        // The baseline sits so the face's ascent and descent are centred in the line's box.
        const float ascent = metrics.ascender / pixelScale, descent = metrics.descender / pixelScale;
        // With yMax 100, height 20, ascent 12 and descent 4, the baseline is 100 - 2 - 12 = 86,
        // which leaves 2 units free above and below.
        const float baseline = box.rect.yMax() - (box.rect.height - (ascent + descent)) * 0.5f - ascent;
        // Blanks need no glyph but still reach the underline and strikethrough code.
        if (box.code != U' ' && box.code != U'\t') {
            const GlyphAtlas::Glyph& glyph = m_atlas.Get(face, pixelSize, box.code, file);
            if (glyph.width > 0 && glyph.height > 0) {
                // Centre the real glyph on the model's box: layout and hit tests stay the model's.
                const float advance = glyph.advance / pixelScale;
                const float penX = box.rect.x + (box.rect.width - advance) * 0.5f;
                const float x0 = penX + glyph.left / pixelScale, x1 = x0 + glyph.width / pixelScale;
                const float y1 = baseline + glyph.top / pixelScale, y0 = y1 - glyph.height / pixelScale;
                const Vector3 p[4] = {
                    place.toWorld.MultiplyPoint3x4({x0, y0, 0}), place.toWorld.MultiplyPoint3x4({x0, y1, 0}),
                    place.toWorld.MultiplyPoint3x4({x1, y1, 0}), place.toWorld.MultiplyPoint3x4({x1, y0, 0})};
                // Atlas rows run downward, so the bottom corners take y1 and the top corners y0,
                // in pixels.
                const Vector2 uv[4] = {
                    {glyph.x0, glyph.y1}, {glyph.x0, glyph.y0}, {glyph.x1, glyph.y0}, {glyph.x1, glyph.y1}};
                // Glyphs sample the atlas alone, and keeping the picture at 0 lets them share a
                // batch with flat quads.
                m_batch.SetPicture(0);
                m_batch.Quad(p, uv, color, Sampling::ATLAS);
            }
        }
        // Never thinner than one display pixel: size 14 at scale 0.5 gives 2 local units instead
        // of 0.98.
        const float thickness = std::max(1.0f / pixelScale, size * 0.07f);
        if (style.underline) {
            Color lineColor = style.underlineColor ? *style.underlineColor : color;
            if (style.underlineColor) lineColor.a *= place.color.a;
            FlatQuad(place, Rect(box.rect.x, baseline - descent * 0.45f - thickness, box.rect.width, thickness),
                     lineColor);
        }
        if (style.strikethrough)
            FlatQuad(place, Rect(box.rect.x, baseline + ascent * 0.3f, box.rect.width, thickness), color);
    }
    (void)white;
}

// ---- geometry -----------------------------------------------------------------------------------------------

void UiDrawer::LocalQuad(const Place& place, const Rect& rect, const Rect& uv, Sampling sampling) {
    // Corner order must match UiBatch::Quad and the coordinates below: bottom-left, top-left,
    // top-right, bottom-right.
    const Vector3 p[4] = {place.toWorld.MultiplyPoint3x4({rect.xMin(), rect.yMin(), 0}),
                          place.toWorld.MultiplyPoint3x4({rect.xMin(), rect.yMax(), 0}),
                          place.toWorld.MultiplyPoint3x4({rect.xMax(), rect.yMax(), 0}),
                          place.toWorld.MultiplyPoint3x4({rect.xMax(), rect.yMin(), 0})};
    const Vector2 t[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    m_batch.Quad(p, t, place.color, sampling);
}

// Cuts the quad and its coordinates by the same fractions, so the visible part keeps its place in
// the picture and is not squeezed.
void UiDrawer::LocalQuadClipped(const Place& place, const Rect& rect, const Rect& uv, const Rect& clip,
                                Sampling sampling) {
    const float x0 = std::max(rect.xMin(), clip.xMin()), x1 = std::min(rect.xMax(), clip.xMax());
    const float y0 = std::max(rect.yMin(), clip.yMin()), y1 = std::min(rect.yMax(), clip.yMax());
    if (x1 <= x0 || y1 <= y0 || rect.width <= 0 || rect.height <= 0) return;
    const Rect part = Rect::MinMaxRect(x0, y0, x1, y1);
    const Rect partUv = Lerp(uv, (x0 - rect.xMin()) / rect.width, (y0 - rect.yMin()) / rect.height,
                             (x1 - rect.xMin()) / rect.width, (y1 - rect.yMin()) / rect.height);
    LocalQuad(place, part, partUv, sampling);
}

void UiDrawer::FlatQuad(const Place& place, const Rect& rect, const Color& color) {
    const Vector2 w = m_atlas.whitePixel();
    Place flat = place;
    flat.color = color;
    // Flat quads sample the atlas's white block, so they join whatever batch is open.
    m_batch.SetPicture(0);
    // A zero-size uv rectangle puts all four corners on the same white texel, so only the colour
    // shows.
    LocalQuad(flat, rect, Rect(w.x, w.y, 0, 0), Sampling::ATLAS);
}

}  // namespace Engine
