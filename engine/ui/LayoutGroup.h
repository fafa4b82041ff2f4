#pragma once
// The base of the layout groups: arranges the active children of its node (those not taken out by a
// LayoutElement) inside its rectangle less the padding, placing the block by the child alignment, and
// reports the size its children need to the layout above it. Children are anchored to the top-left
// corner as they are placed.
//
// File fields (of every layout group): "padding" ([left, right, top, bottom] or {"left", "right",
// "top", "bottom"}), "childAlignment" ("UpperLeft" ... "LowerRight").
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor anchor);

    // The children it arranges, in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    int rectChildCount() const;
    // Places the children now (the layout pass calls it).
    virtual void SetLayout() = 0;

    void LoadFields(const Fields& fields) override;

protected:
    // A setting that changes the layout marks it for the next canvas pass; so does turning on or off.
    void SetDirty();
    void OnEnable() override;
    void OnDisable() override;

    // rectChildren() in a list lent for the holder's scope, so that a layout pass allocates nothing.
    // Lists are lent last-out first-in, so groups may nest their passes.
    class RectChildren {
    public:
        explicit RectChildren(const LayoutGroup& group);
        ~RectChildren();
        RectChildren(const RectChildren&) = delete;
        RectChildren& operator=(const RectChildren&) = delete;
        std::vector<RectTransform*>& items() { return *m_items; }
        auto begin() { return m_items->begin(); }
        auto end() { return m_items->end(); }
        std::size_t size() const { return m_items->size(); }
        bool empty() const { return m_items->empty(); }
        RectTransform* operator[](std::size_t index) const { return (*m_items)[index]; }

    private:
        std::vector<RectTransform*>* m_items;
    };

    RectTransform& rect() const;
    float Size(int axis) const;
    float Padding(int axis) const {
        return axis == 0 ? static_cast<float>(m_padding.horizontal()) : m_padding.vertical();
    }
    // 0, 0.5 or 1: left to right across, top to bottom down.
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UPPER_LEFT;
};

}  // namespace Engine
