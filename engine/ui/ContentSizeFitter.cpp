/*
 * Resizes a node's rectangle to the minimum or preferred size its content reports, with a separate
 * mode for width and height. Changing a mode, enabling or disabling only marks the layout for
 * rebuild; the resizing itself happens in Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

const char* const FIT_MODES[] = {"Unconstrained", "MinSize", "PreferredSize"};

}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == m_horizontal) return;
    m_horizontal = mode;
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == m_vertical) return;
    m_vertical = mode;
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(node());
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = RectTransform::Of(node());
    // Width goes first, so the height is measured with the new width already set, which matters
    // for content such as wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? m_horizontal : m_vertical;
        if (mode == FitMode::UNCONSTRAINED) continue;
        float size = mode == FitMode::MIN_SIZE ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
        float current = axis == 0 ? rect->rect().width : rect->rect().height;
        // An unchanged size is not written again, so a settled layout causes no further resize.
        if (current != size) rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

void ContentSizeFitter::LoadFields(const Fields& fields) {
    fields.ReadEnum("horizontalFit", m_horizontal, FIT_MODES);
    fields.ReadEnum("verticalFit", m_vertical, FIT_MODES);
}

}  // namespace Engine
