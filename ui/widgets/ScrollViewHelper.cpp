/*
 * Works out the normalised scroll position that lines a child up with an edge or the centre of the
 * view, and applies it on request. The view and the child's box are first brought into the view's
 * local space, where their gap is the distance the child has to move. That distance is divided by
 * the scrollable range and subtracted from the current position. The vertical and horizontal paths
 * mirror each other, and the ScrollToChild methods only write back what the matching getter
 * returns.
 */
#include "ui/widgets/ScrollViewHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane {

namespace {

float Axis(const Engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

const Engine::RectTransform* ScrollViewHelper::View(const Engine::ScrollRect& scrollRect) {
    // The explicit viewport comes first; without one the scroll rectangle's own transform serves
    // as the view.
    if (Engine::RectTransform* viewport = scrollRect.viewport()) return viewport;
    return scrollRect.GetComponent<Engine::RectTransform>();
}

Engine::Bounds ScrollViewHelper::TransformBoundsTo(const Engine::RectTransform* source,
                                                   const Engine::RectTransform* target) {
    if (!source || !target) return Engine::Bounds({0, 0, 0}, {0, 0, 0});
    // The scratch array is shared by all calls and overwritten here, so its contents hold only
    // until the next call.
    s_corners = source->GetWorldCorners();
    // Both limits start from a real corner; starting from zero would pull the target's origin into
    // the box.
    Engine::Vector3 min = target->transform().InverseTransformPoint(s_corners[0]);
    Engine::Vector3 max = min;
    // All four corners count, because a rotation between the two spaces can make any of them the
    // outermost.
    for (const Engine::Vector3& corner : s_corners) {
        const Engine::Vector3 p = target->transform().InverseTransformPoint(corner);
        min = Engine::Vector3::Min(min, p);
        max = Engine::Vector3::Max(max, p);
    }
    return Engine::Bounds::FromMinMax(min, max);
}

float ScrollViewHelper::NormalizeScrollDistance(const Engine::ScrollRect& scrollRect, int axis, float distance) {
    const Engine::RectTransform* view = View(scrollRect);
    if (!view) return 0.0f;
    const Engine::Rect r = view->rect();
    const Engine::Bounds viewBox({r.center().x, r.center().y, 0}, {r.width, r.height, 0});
    const Engine::Bounds contentBox = TransformBoundsTo(scrollRect.content(), view);
    // The range is how far the content exceeds the view: content 300 high in a view 100 high gives
    // 200, so a distance of 60 becomes 0.3. Content smaller than the view gives a negative range,
    // which flips the sign of the result.
    const float range = Axis(contentBox.size(), axis) - Axis(viewBox.size(), axis);
    return range != 0.0f ? distance / range : 0.0f;
}

float ScrollViewHelper::GetChildScrollPositionVertical(const Engine::ScrollRect& scrollRect,
                                                       const Engine::RectTransform* target, ChildAlignment align,
                                                       float offset) {
    const Engine::RectTransform* view = View(scrollRect);
    if (!view) return scrollRect.verticalNormalizedPosition();
    const Engine::Rect r = view->rect();
    const Engine::Bounds c = TransformBoundsTo(target, view);
    // d is how far the child must move up in view units, so a positive offset asks for a place
    // higher than the plain alignment.
    float d = offset;
    switch (align) {
        case ChildAlignment::TOP:
            // With the view's top at 50 and the child's top at -10, d is 60.
            d += r.yMax() - c.max().y;
            break;
        case ChildAlignment::MIDDLE:
            d += r.center().y - c.center.y;
            break;
        case ChildAlignment::BOTTOM:
            d += r.yMin() - c.min().y;
            break;
        // The horizontal alignments add nothing here, which leaves the offset alone to move the
        // list.
        default:
            break;
    }
    // Content moves up as the normalised position falls, hence the minus: from position 1, a share
    // of 0.3 leads to 0.7. The clamp stops a child near an end from scrolling past the content.
    return Engine::Mathf::Clamp01(scrollRect.verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, d));
}

float ScrollViewHelper::GetChildScrollPositionVertical(const Engine::ScrollRect& scrollRect,
                                                       const Engine::Component* target, ChildAlignment align,
                                                       float offset) {
    const auto* rect = target ? target->GetComponent<Engine::RectTransform>() : nullptr;
    // The pointer's type selects the rectangle overload, which does the actual work.
    return rect ? GetChildScrollPositionVertical(scrollRect, rect, align, offset) : 0.0f;
}

float ScrollViewHelper::GetChildScrollPositionHorizontal(const Engine::ScrollRect& scrollRect,
                                                         const Engine::RectTransform* target, ChildAlignment align,
                                                         float offset) {
    const Engine::RectTransform* view = View(scrollRect);
    if (!view) return scrollRect.horizontalNormalizedPosition();
    const Engine::Rect r = view->rect();
    const Engine::Bounds c = TransformBoundsTo(target, view);
    // Here d counts to the right, so a positive offset asks for a place further right.
    float d = offset;
    switch (align) {
        case ChildAlignment::LEFT:
            // With the view's right edge at 50 and the child's at 90, d is -40; over a range of
            // 200 that moves the position from 0 to 0.2.
            d += r.xMax() - c.max().x;
            break;
        case ChildAlignment::CENTER:
            d += r.center().x - c.center.x;
            break;
        case ChildAlignment::RIGHT:
            d += r.xMin() - c.min().x;
            break;
        // The vertical alignments leave only the offset in effect.
        default:
            break;
    }
    return Engine::Mathf::Clamp01(scrollRect.horizontalNormalizedPosition() -
                                  NormalizeScrollDistance(scrollRect, 0, d));
}

float ScrollViewHelper::GetChildScrollPositionHorizontal(const Engine::ScrollRect& scrollRect,
                                                         const Engine::Component* target, ChildAlignment align,
                                                         float offset) {
    const auto* rect = target ? target->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? GetChildScrollPositionHorizontal(scrollRect, rect, align, offset) : 0.0f;
}

void ScrollViewHelper::ScrollToChildVertical(Engine::ScrollRect& scrollRect, const Engine::RectTransform* child,
                                             ChildAlignment align, float offset) {
    scrollRect.SetVerticalNormalizedPosition(GetChildScrollPositionVertical(scrollRect, child, align, offset));
}

void ScrollViewHelper::ScrollToChildHorizontal(Engine::ScrollRect& scrollRect, const Engine::RectTransform* child,
                                               ChildAlignment align, float offset) {
    scrollRect.SetHorizontalNormalizedPosition(GetChildScrollPositionHorizontal(scrollRect, child, align, offset));
}

}  // namespace Corvane
