#include "engine/ui/CanvasRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/ui/UiJson.h"

namespace Engine {

void CanvasRenderer::SetAlpha(float alpha) {
    m_color.a = Mathf::Clamp01(alpha);
}

void CanvasRenderer::LoadFields(const nlohmann::ordered_json& fields) {
    float alpha = m_color.a;
    UiJson::Read(fields, "alpha", alpha);
    SetAlpha(alpha);
    UiJson::Read(fields, "cull", m_cull);
}

}  // namespace Engine
