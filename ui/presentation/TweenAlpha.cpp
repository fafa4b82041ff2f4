/*
 * Fades whichever alpha target the object has by easing the progress between `from` and `to`.
 * Cache must run before SetAlpha, which looks only at the stored references, so the overriding
 * methods that touch the alpha call it first.
 */
#include "ui/presentation/TweenAlpha.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace Corvane {

void TweenAlpha::Cache() {
    if (m_cached) return;
    // Set even when the lookup finds nothing, so a target added later is not picked up.
    m_cached = true;
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    // With neither target, alpha writes do nothing.
    if (!m_canvasGroup) m_canvasRenderer = GetComponent<Engine::CanvasRenderer>();
}

void TweenAlpha::SetAlpha(float alpha) {
    if (auto* group = m_canvasGroup.get())
        group->SetAlpha(alpha);
    else if (auto* renderer = m_canvasRenderer.get())
        renderer->SetAlpha(alpha);
}

void TweenAlpha::CacheOriginalValue() {
    Cache();
    if (auto* group = m_canvasGroup.get())
        m_originalAlpha = group->alpha();
    else if (auto* renderer = m_canvasRenderer.get())
        m_originalAlpha = renderer->GetAlpha();
}

void TweenAlpha::RestoreOriginalValue() {
    Cache();
    SetAlpha(m_originalAlpha);
}

void TweenAlpha::Animate(float t) {
    Cache();
    SetAlpha(Ease(from, to, t));
}

void TweenAlpha::LoadFields(const Engine::Fields& fields) {
    Tweener::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace Corvane
