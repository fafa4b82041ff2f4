#pragma once
// Lays the children out in a row or a column with spacing between them. Along the layout's axis, a
// group that controls the child size gives each child its minimum, more up to its preferred size as
// room allows, and shares what is left among the flexible children (force-expand makes every child at
// least flexible 1); a group that does not control the size only places the children at their own
// sizes. Across, each child takes the inner size (clamped to its minimum and, if not flexible, its
// preferred size) or keeps its own and is aligned.
//
// File fields (besides the layout group's): "spacing", "childForceExpandWidth", "childForceExpandHeight",
// "childControlWidth", "childControlHeight", "reverseArrangement".
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    bool childForceExpandWidth() const { return m_forceExpand[0]; }
    bool childForceExpandHeight() const { return m_forceExpand[1]; }
    bool childControlWidth() const { return m_control[0]; }
    bool childControlHeight() const { return m_control[1]; }
    void SetChildForceExpandWidth(bool v) { Change(m_forceExpand[0], v); }
    void SetChildForceExpandHeight(bool v) { Change(m_forceExpand[1], v); }
    void SetChildControlWidth(bool v) { Change(m_control[0], v); }
    void SetChildControlHeight(bool v) { Change(m_control[1], v); }
    bool reverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool v) { Change(m_reverse, v); }

    float minWidth() const override { return Totals(0).min; }
    float preferredWidth() const override { return Totals(0).preferred; }
    float flexibleWidth() const override { return Totals(0).flexible; }
    float minHeight() const override { return Totals(1).min; }
    float preferredHeight() const override { return Totals(1).preferred; }
    float flexibleHeight() const override { return Totals(1).flexible; }

    void SetLayout() override;
    void LoadFields(const Fields& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool m_vertical;
    float m_spacing = 0.0f;
    bool m_forceExpand[2] = {true, true};
    bool m_control[2] = {true, true};
    bool m_reverse = false;
};

}  // namespace Engine
