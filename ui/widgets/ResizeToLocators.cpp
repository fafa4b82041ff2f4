/*
 * Sizes and places its rectangle from the world positions of two locators, once at the start and
 * again in each update. Locators set in code take precedence over the node paths from the fields,
 * and until both exist the rectangle is left alone.
 */
#include "ui/widgets/ResizeToLocators.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiReference.h"

namespace Corvane {

void ResizeToLocators::Start() {
    if (!m_topLeft && !m_topLeftPath.empty())
        m_topLeft = Engine::UiReference::ResolveComponent<Engine::RectTransform>(node(), m_topLeftPath);
    if (!m_bottomRight && !m_bottomRightPath.empty())
        m_bottomRight = Engine::UiReference::ResolveComponent<Engine::RectTransform>(node(), m_bottomRightPath);
    Resize();
}

void ResizeToLocators::Update() {
    Resize();
}

void ResizeToLocators::Resize() {
    if (!m_rectTransform) m_rectTransform = Engine::RectTransform::Of(node());
    if (!m_topLeft || !m_bottomRight) return;
    const Engine::Vector3 tl = m_topLeft->transform().position();
    const Engine::Vector3 br = m_bottomRight->transform().position();
    const Engine::Vector2 size{std::fabs(tl.x - br.x), std::fabs(tl.y - br.y)};
    m_rectTransform->SetSizeDelta(size);
    // With topLeft at (100, 300) and bottomRight at (300, 200) the size is 200 by 100 and the
    // position (200, 250); z is set to 0.
    transform().SetPosition({tl.x + size.x / 2, br.y + size.y / 2, 0});
}

void ResizeToLocators::LoadFields(const Engine::Fields& fields) {
    fields.Read("topLeft", m_topLeftPath);
    fields.Read("bottomRight", m_bottomRightPath);
}

}  // namespace Corvane
