#pragma once
// Scrolls a scrolling list so that a given child comes to its top, middle or bottom (left, centre or
// right): static computations on the list's view and content rectangles.
//
// Horizontally the names follow the edges the child meets, not the side it comes from: LEFT brings the
// child's right edge to the view's right edge and RIGHT its left edge to the view's left edge.
//
// Content exactly as large as its view leaves nothing to scroll: the normalised distance is then 0 and the
// scroll position stays as it is (the plain ratio would be NaN, or an infinite jump).
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Component;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Corvane {

class ScrollViewHelper {
public:
    enum class ChildAlignment : int { TOP = 0, MIDDLE = 1, BOTTOM = 2, LEFT = 3, CENTER = 4, RIGHT = 5 };

    // The box around `source`'s world corners in `target`'s local space; the empty box at the origin for no
    // source (or no target).
    static Engine::Bounds TransformBoundsTo(const Engine::RectTransform* source, const Engine::RectTransform* target);
    // A distance in the view's units as a change of the normalised position on an axis (0 x, 1 y, 2 z).
    static float NormalizeScrollDistance(const Engine::ScrollRect& scrollRect, int axis, float distance);

    // The vertical / horizontal normalised position that aligns the child, moved by `offset`, clamped to
    // 0..1. The component forms use the component's rectangle, and give 0 when it has none.
    static float GetChildScrollPositionVertical(const Engine::ScrollRect& scrollRect,
                                                const Engine::RectTransform* target, ChildAlignment align,
                                                float offset = 0.0f);
    static float GetChildScrollPositionVertical(const Engine::ScrollRect& scrollRect, const Engine::Component* target,
                                                ChildAlignment align, float offset = 0.0f);
    static float GetChildScrollPositionHorizontal(const Engine::ScrollRect& scrollRect,
                                                  const Engine::RectTransform* target, ChildAlignment align,
                                                  float offset = 0.0f);
    static float GetChildScrollPositionHorizontal(const Engine::ScrollRect& scrollRect, const Engine::Component* target,
                                                  ChildAlignment align, float offset = 0.0f);

    // Scrolls there.
    static void ScrollToChildVertical(Engine::ScrollRect& scrollRect, const Engine::RectTransform* child,
                                      ChildAlignment align, float offset = 0.0f);
    static void ScrollToChildHorizontal(Engine::ScrollRect& scrollRect, const Engine::RectTransform* child,
                                        ChildAlignment align, float offset = 0.0f);

private:
    static const Engine::RectTransform* View(const Engine::ScrollRect& scrollRect);

    // Scratch for corner queries.
    static inline std::array<Engine::Vector3, 4> s_corners{};
};

}  // namespace Corvane
