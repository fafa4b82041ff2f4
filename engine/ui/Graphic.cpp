/*
 * Keeps a graphic's own colour apart from the tint held by its node's CanvasRenderer and
 * multiplies the two only when asked. A change of own colour raises the geometry version, while
 * the cross-fades write to the renderer alone. Enabling and disabling mark the layout for a
 * rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Graphic::SetColor(const Color& color) {
    if (m_color.Equals(color)) return;
    m_color = color;
    SetVerticesDirty();
}

// Goes through the virtual SetColor, so a subclass that overrides it sees alpha changes too.
void Graphic::SetAlpha(float alpha) {
    Color c = m_color;
    c.a = Mathf::Clamp01(alpha);
    SetColor(c);
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(node());
}

// Although const, this adds the renderer to the node when it is missing, so even reading
// drawnColor can change the node's components.
CanvasRenderer* Graphic::canvasRenderer() const {
    if (auto* r = node().GetComponent<CanvasRenderer>()) return r;
    return node().AddComponent<CanvasRenderer>();
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(node());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    CanvasRenderer* r = canvasRenderer();
    Color c = target;
    // Keeps the renderer's present alpha, so a colour tint does not undo an earlier
    // CrossFadeAlpha.
    if (!useAlpha) c.a = r->GetColor().a;
    r->SetColor(c);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    canvasRenderer()->SetAlpha(alpha);
}

Color Graphic::drawnColor() const {
    return m_color * canvasRenderer()->GetColor();
}

// Own alpha 0.5, renderer alpha 0.5 and a group alpha of 0.5 give 0.125.
float Graphic::visibleAlpha() const {
    return drawnColor().a * CanvasGroup::AlphaAt(node());
}

void Graphic::LoadFields(const Fields& fields) {
    // A UI node read from a file gets its rectangle while it is built, whether the file lists one or not,
    // so its "position" reads the same way in both cases.
    RectTransform::Of(node());
    // Writes the field directly, bypassing SetColor and its geometry count.
    fields.Read("color", m_color);
    fields.Read("raycastTarget", m_raycastTarget);
}

void Graphic::Awake() {
    RectTransform::Of(node());
    canvasRenderer();
}

}  // namespace Engine
