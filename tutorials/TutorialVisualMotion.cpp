/*
 * Shifts a node by animated offsets, measured from a rest position captured once.
 */
#include "tutorials/TutorialVisualMotion.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Corvane {

void TutorialVisualMotion::Awake() {
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(node())) m_rest = rect->anchoredPosition();
    m_awake = true;
}

void TutorialVisualMotion::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "offsetX")
        m_offset.x = value;
    else if (property == "offsetY")
        m_offset.y = value;
    else
        return;
    Apply();
}

void TutorialVisualMotion::Apply() {
    // A curve may write before Awake has run; the rest position must be taken before the first
    // shift.
    if (!m_awake) Awake();
    // Set from rest, so repeated writes don't add up.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(node())) rect->SetAnchoredPosition(m_rest + m_offset);
}

}  // namespace Corvane
