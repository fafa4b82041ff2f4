/*
 * Implements the edge, size and centre setters, the hit tests and the mapping to and from
 * normalised coordinates for a rectangle stored as a corner plus a size.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace Engine {

void Rect::SetXMin(float value) {
    // The far edge is saved before x changes: with x 2 and width 5, SetXMin(4) leaves x 4 and
    // width 3.
    const float oldMax = x + width;
    x = value;
    width = oldMax - value;
}

void Rect::SetXMax(float value) {
    width = value - x;
}

void Rect::SetYMin(float value) {
    const float oldMax = y + height;
    y = value;
    height = oldMax - value;
}

void Rect::SetYMax(float value) {
    height = value - y;
}

void Rect::SetPosition(const Vector2& value) {
    x = value.x;
    y = value.y;
}

void Rect::SetSize(const Vector2& value) {
    width = value.x;
    height = value.y;
}

// Reads the current size, so when both change, call SetSize first.
void Rect::SetCenter(const Vector2& value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

// Works from x rather than xMin(), so with a negative width 0 maps to the right edge.
Vector2 Rect::NormalizedToPoint(const Vector2& normalized) const {
    return {Mathf::Lerp(x, x + width, normalized.x), Mathf::Lerp(y, y + height, normalized.y)};
}

Vector2 Rect::PointToNormalized(const Vector2& point) const {
    return {Mathf::InverseLerp(x, x + width, point.x), Mathf::InverseLerp(y, y + height, point.y)};
}

}  // namespace Engine
