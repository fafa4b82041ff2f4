/*
 * Implements length, distance, per-axis clamping and conversion from float vectors for integer
 * pairs, with lengths computed in double.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

float Vector2Int::magnitude() const {
    // In double, so the squares of large components neither overflow nor lose the exact sum.
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
    // Widening before the subtraction keeps the difference from overflowing: 2000000000 -
    // (-2000000000) is 4000000000, beyond int.
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Changes this vector in place, unlike the static Min and Max, which return a new one.
void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
}

Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

}  // namespace Engine
