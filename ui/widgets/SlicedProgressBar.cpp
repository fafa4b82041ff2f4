/*
 * Resizes an image's rectangle in proportion to a fill value, holding one edge still by moving the
 * pivot onto it first. Initialize records the full size once, and each fill is computed from that
 * record and not from the current size. It runs from Start or from the first SetFillAmount,
 * whichever comes first. The colour methods need only the image and leave the size record
 * untouched.
 */
#include "ui/widgets/SlicedProgressBar.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utils.h"

namespace Corvane {

void SlicedProgressBar::Start() {
    // A fill set before the start has already initialised the bar and must not be replaced by the
    // initial fill.
    if (m_initialized) return;
    Initialize();
    SetFillAmount(m_initialFill);
}

void SlicedProgressBar::Initialize() {
    m_initialized = true;
    TakeImage();
    if (!m_image || m_image->type() != Engine::Image::Type::SLICED)
        Engine::Log::Error("This component only works on sliced images");
    m_rectTransform = Engine::RectTransform::Of(node());
    // Has to be read before the first resize, or a shrunken size would count as full.
    m_originalSize = m_rectTransform->sizeDelta();
}

void SlicedProgressBar::TakeImage() {
    if (!m_image) m_image = GetComponent<Engine::Image>();
}

void SlicedProgressBar::SetFillAmount(float value) {
    if (!m_initialized) Initialize();
    m_fill = Engine::Mathf::Clamp01(value);
    const Engine::Vector2 pivot = m_rectTransform->pivot();
    // With a full width of 200 and a minimum of 30, a fill of 0.25 gives 50, while 0.1 gives 20
    // and is raised to 30.
    const float width = std::max(m_originalSize.x * m_fill, m_minimumSize);
    const float height = std::max(m_originalSize.y * m_fill, m_minimumSize);
    switch (m_fillDirection) {
        case FillDirection::LEFT_TO_RIGHT:
        case FillDirection::RIGHT_TO_LEFT:
            // The pivot goes to the fixed edge before the size changes, since a rectangle resizes
            // around its pivot.
            SetPivotInPlace({m_fillDirection == FillDirection::LEFT_TO_RIGHT ? 0.0f : 1.0f, pivot.y});
            m_rectTransform->SetSizeDelta({width, m_originalSize.y});
            break;
        case FillDirection::TOP_TO_BOTTOM:
        case FillDirection::BOTTOM_TO_TOP:
            SetPivotInPlace({pivot.x, m_fillDirection == FillDirection::TOP_TO_BOTTOM ? 1.0f : 0.0f});
            m_rectTransform->SetSizeDelta({m_originalSize.x, height});
            break;
    }
}

void SlicedProgressBar::SetPivotInPlace(Engine::Vector2 pivot) {
    Engine::RectTransform& rt = *m_rectTransform;
    const Engine::Vector2 size = rt.rect().size();
    const Engine::Vector3 scale = transform().localScale();
    const Engine::Vector2 delta = rt.pivot() - pivot;
    // The pivot shift is measured along the rectangle's own axes, so it is scaled and rotated
    // before it is applied to the position. Moving the pivot from 0.5 to 0 on an unrotated,
    // unscaled bar 200 wide gives 100, and the position moves 100 to the left.
    const Engine::Vector3 d =
        transform().rotation() * Engine::Vector3{delta.x * size.x * scale.x, delta.y * size.y * scale.y, 0.0f};
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition3D(rt.anchoredPosition3D() - d);
}

void SlicedProgressBar::SetAlpha(float alpha) {
    TakeImage();
    Utils::SetAlpha(m_image.get(), alpha);
}

Engine::Color SlicedProgressBar::color() {
    TakeImage();
    // White stands in when there is no image.
    return m_image ? m_image->color() : Engine::Color{1, 1, 1, 1};
}

void SlicedProgressBar::SetColor(const Engine::Color& color) {
    TakeImage();
    if (m_image) m_image->SetColor(color);
}

void SlicedProgressBar::LoadFields(const Engine::Fields& fields) {
    // The names stand in the order of the FillDirection values.
    static const char* const DIRECTIONS[] = {"LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"};
    fields.ReadEnum("fillDirection", m_fillDirection, DIRECTIONS);
    fields.Read("initialFill", m_initialFill);
    fields.Read("minimumSize", m_minimumSize);
}

}  // namespace Corvane
