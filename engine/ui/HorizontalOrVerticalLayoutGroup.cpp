/*
 * Measures a row's or column's children and places them on both axes. ChildSizes reduces one child
 * to three sizes, Totals folds these into the group's own sizes, and SetChildrenAlongAxis uses
 * both to split the space the group really has. In all of them an axis is 0 for width and 1 for
 * height, and "across" marks the axis the children do not follow one another on.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    Sizes s;
    if (!m_control[axis]) {
        s.min = child.sizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: they keep their size, but the cell around them grows
    // and they are aligned inside it.
    if (m_forceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float padding = Padding(axis);
    // Starting from the padding makes a group without children report its padding as minimum and
    // preferred size.
    Sizes total{padding, padding, 0};
    bool across = m_vertical != (axis == 1);
    RectChildren children(*this);
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(s.min + padding, total.min);
            total.preferred = std::max(s.preferred + padding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + m_spacing;
            total.preferred += s.preferred + m_spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer: three children of 10 with
    // spacing 5 and no padding give 45, then 40.
    if (!across && !children.empty()) {
        total.min -= m_spacing;
        total.preferred -= m_spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = Size(axis);
    float alignment = AlignmentOnAxis(axis);
    bool across = m_vertical != (axis == 1);
    RectChildren children(*this);
    // Turns round this pass's list only; the node's own child order stays.
    if (m_reverse) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            Sizes s = ChildSizes(*child, axis);
            // With an inner size of 80, a minimum of 20 and a preferred size of 50, a flexible
            // child takes 80 and an inflexible one 50.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (m_control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    Sizes total = Totals(axis);
    float position = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child to take the surplus, the whole block is aligned instead.
        // StartOffset adds the padding itself, so it is taken off here.
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - Padding(axis));
        else if (total.flexible > 0)
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Two children of minimum 10 and preferred 30, without spacing or padding, total 20 and 60. At
    // size 40 the factor is 0.5 and each gets 20; at size 20 or less it is 0 and they keep their
    // minimum. Equal totals would divide by zero, so the factor then stays 0.
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (m_control[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        position += childSize + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::LoadFields(const Fields& fields) {
    LayoutGroup::LoadFields(fields);
    fields.Read("spacing", m_spacing);
    fields.Read("childForceExpandWidth", m_forceExpand[0]);
    fields.Read("childForceExpandHeight", m_forceExpand[1]);
    fields.Read("childControlWidth", m_control[0]);
    fields.Read("childControlHeight", m_control[1]);
    fields.Read("reverseArrangement", m_reverse);
}

}  // namespace Engine
