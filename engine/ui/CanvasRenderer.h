#pragma once
// What the canvas draws for one graphic: a tint and an alpha on top of the graphic's own colour
// (button state tints and cross-fades set these), and a cull flag. Every graphic has one on its node.
//
// File fields ("CanvasRenderer"): "alpha", "cull".
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class CanvasRenderer final : public Component {
public:
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool cull() const { return m_cull; }
    void SetCull(bool value) { m_cull = value; }

    void LoadFields(const Fields& fields) override;

private:
    Color m_color{1, 1, 1, 1};
    bool m_cull = false;
};

}  // namespace Engine
