/*
 * Projects screen points along the z axis onto a rectangle's plane and carries them into its local
 * space. The containment test builds on the local-point conversion, which builds on the
 * world-point one, so the EnsureApplied call there serves all three. When a conversion returns
 * false, the output argument is left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    rect.EnsureApplied();
    const Transform& t = rect.transform();
    Vector3 origin = t.position();
    Vector3 normal = t.forward();
    if (std::fabs(normal.z) < 1e-6f) return false;
    // Solves normal · (point - origin) = 0 for z, which is why a normal.z near zero is turned away
    // first. With the origin at 0, a normal of (0.6, 0, 0.8) and a point 8 to the right, z is -(8
    // * 0.6) / 0.8 = -6.
    float z = origin.z - ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
    worldPoint = {screenPoint.x, screenPoint.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    Rect r = rect.rect();
    // A small tolerance keeps points on an edge inside after the round trip through the transform.
    const float e = 1e-3f;
    return local.x >= r.xMin() - e && local.x <= r.xMax() + e && local.y >= r.yMin() - e && local.y <= r.yMax() + e;
}

Vector2 RectTransformUtility::ScreenCentre(const RectTransform& rect) {
    Rect r = rect.rect();
    rect.EnsureApplied();
    Vector3 world = rect.transform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    return WorldToScreenPoint(world);
}

}  // namespace Engine
