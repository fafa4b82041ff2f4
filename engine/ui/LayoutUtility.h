#pragma once
// The sizes a node reports to the layout along an axis (0 = width, 1 = height): the largest of what its
// content components report (texts, images, layout groups), each overridden by a LayoutElement's value
// when that is set. The preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace Engine {

class ContentSizeFitter;
class LayoutGroup;
class Node;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // True when an enabled LayoutElement takes the node out of its parent's layout.
    static bool IgnoresLayout(const Node& node);
    // The node's first layout group and content size fitter that are on, or null.
    static const LayoutGroup* LiveGroupOf(const Node& node);
    static const ContentSizeFitter* LiveFitterOf(const Node& node);

private:
    friend class LayoutRebuilder;
    static const RectTransform::LayoutSources& Sources(const RectTransform& rect);
    static float Compute(const RectTransform& rect, int kind, int axis);
};

}  // namespace Engine
