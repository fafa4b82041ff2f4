/*
 * Clamps the alpha of a graphic's tint to 0..1, for callers of SetAlpha and for loaded fields
 * alike.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"

namespace Engine {

void CanvasRenderer::SetAlpha(float alpha) {
    m_color.a = Mathf::Clamp01(alpha);
}

void CanvasRenderer::LoadFields(const Fields& fields) {
    float alpha = m_color.a;
    fields.Read("alpha", alpha);
    SetAlpha(alpha);
    fields.Read("cull", m_cull);
}

}  // namespace Engine
