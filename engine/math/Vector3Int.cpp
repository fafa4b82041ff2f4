/*
 * Works out lengths and distances of integer vectors and turns float vectors into integer ones.
 * The square roots are taken in double and narrowed to float at the end, while clamping and
 * rounding hand each axis to Mathf separately.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

float Vector3Int::magnitude() const {
    // In double, so the squares of large components neither overflow nor lose the exact sum.
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
    // Widening a's component first makes the whole subtraction a double one, so components at
    // opposite ends of the int range do not overflow.
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                 dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

}  // namespace Engine
