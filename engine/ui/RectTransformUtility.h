#pragma once
// Screen points and UI rectangles on a screen-space overlay canvas, where world units are display
// pixels and the view looks straight down the z axis. A rectangle turned or tilted in 3D is met where
// that line crosses its plane.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RectTransform;

class RectTransformUtility {
public:
    // The world point under `screenPoint` in the rectangle's plane; false when the plane is edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    // True when the point lies inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
    // The screen point of the rectangle's centre.
    static Vector2 ScreenCentre(const RectTransform& rect);
};

}  // namespace Engine
