#pragma once
// The base of everything a canvas draws (images, raw images, texts): a colour, whether pointer hits stop
// on it, and its rectangle. The node gets a RectTransform and a CanvasRenderer when it has none.
//
// File fields (of every graphic): "color" ([r, g, b, a] or "#RRGGBBAA"), "raycastTarget".
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class CanvasRenderer;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    virtual void SetColor(const Color& color);
    // Sets the colour's alpha clamped to 0..1, keeping red, green and blue.
    void SetAlpha(float alpha);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    RectTransform* rectTransform() const;
    CanvasRenderer* canvasRenderer() const;
    // The canvas this graphic draws on, or null outside any canvas.
    Canvas* canvas() const;

    // True when the screen point lies on this graphic (its rectangle, by default).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Tints by the canvas renderer, as button states do. The model has no animation: the target shows at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The colour as drawn: own colour times the renderer's tint.
    Color drawnColor() const;
    // The opacity the player sees: own alpha, the renderer's and every fade group's above.
    float visibleAlpha() const;

    // Counts geometry rebuilds (changes that would redraw the graphic).
    int geometryVersion() const { return m_geometryVersion; }
    void SetVerticesDirty() { ++m_geometryVersion; }

    void LoadFields(const Fields& fields) override;

protected:
    void Awake() override;
    // A graphic's content size feeds the layout: turning on or off, or a change of what it shows, marks
    // the layout above for the next canvas pass.
    void OnEnable() override;
    void OnDisable() override;
    void SetLayoutDirty();

private:
    Color m_color{1, 1, 1, 1};
    bool m_raycastTarget = true;
    int m_geometryVersion = 0;
};

}  // namespace Engine
