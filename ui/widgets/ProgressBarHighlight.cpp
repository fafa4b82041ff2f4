/*
 * Places and shapes a glow from the fill amount of the image on the same object. Start resolves
 * the glow and the image and records the bar's width; LateUpdate then reads the fill and writes
 * the glow's position, scale and alpha.
 */
#include "ui/widgets/ProgressBarHighlight.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReference.h"
#include "foundation/Utils.h"

namespace Corvane {

void ProgressBarHighlight::Start() {
    // A glow given through SetHighlight before the start wins over the path from the fields.
    if (!m_highlight && !m_highlightPath.empty())
        m_highlight = Engine::UiReference::ResolveComponent<Engine::Graphic>(node(), m_highlightPath);
    m_progressBar = GetComponent<Engine::Image>();
    // A wrong image type or fill method is only logged; without an image LateUpdate does nothing.
    if (!m_progressBar || m_progressBar->type() != Engine::Image::Type::FILLED)
        Engine::Log::Warning("[ProgressBarHighlight] '" + node().name() +
                             "' is not a filled image, can't be used as a progress bar");
    else if (m_progressBar->fillMethod() != Engine::Image::FillMethod::HORIZONTAL)
        Engine::Log::Warning("[ProgressBarHighlight] Only horizontal fill supported");
    m_progressRectTransform = Engine::RectTransform::Of(node());
    m_progressBarWidth = m_progressRectTransform->sizeDelta().x;
}

void ProgressBarHighlight::LateUpdate() {
    if (!m_progressBar || !m_highlight) return;
    const float f = m_progressBar->fillAmount();
    Engine::RectTransform* glow = m_highlight->rectTransform();
    // On a bar 200 wide, a fill of 0.75 puts the glow at x = 50 and an empty bar at -100; its y is
    // kept.
    glow->SetAnchoredPosition({m_progressBarWidth * (f - 0.5f), glow->anchoredPosition().y});
    m_highlight->transform().SetLocalScale({1.0f, m_scaleOverProgress.Evaluate(f), 1.0f});
    Utils::SetAlpha(m_highlight.get(), m_alphaOverProgress.Evaluate(f));
}

void ProgressBarHighlight::LoadFields(const Engine::Fields& fields) {
    fields.Read("highlight", m_highlightPath);
    fields.Read("scaleOverProgress", m_scaleOverProgress);
    fields.Read("alphaOverProgress", m_alphaOverProgress);
}

}  // namespace Corvane
