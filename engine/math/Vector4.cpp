/*
 * Holds the Vector4 operations that need a square root or a clamp, built on the inline operators
 * and LerpUnclamped.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

namespace Engine {

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Equal points return here, which keeps the division below from being 0 / 0. A negative step
    // skips this snap and moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

}  // namespace Engine
