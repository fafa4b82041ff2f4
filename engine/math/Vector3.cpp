/*
 * Implements the 3D vector operations, from lengths and angles to projection, interpolation and
 * spring-like smoothing. Zero-length vectors are caught before dividing by their length and give a
 * zero vector, a zero angle or a simpler blend. The functions keep no state of their own;
 * SmoothDamp hands its velocity back through a reference that the caller must keep from one step
 * to the next.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace Engine {

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Without a direction on both sides there is no arc to follow, so this blends in a straight
    // line.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Nearly parallel directions have a cross product too small to give a reliable axis, and over
    // so small an angle the straight blend matches the arc.
    if (angle < 1e-5f) return LerpUnclamped(dirA, dirB, t).normalized() * length;

    // Turn about the axis the two directions span; opposite directions pick any perpendicular axis.
    Vector3 axis = Cross(dirA, dirB);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Crossing with right would give zero if dirA lay along x, so up takes over near that
        // axis.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    axis = axis.normalized();
    const float turn = angle * t;
    // ortho is the unit vector a quarter turn from dirA toward dirB. From right to up at t = 0.5,
    // axis is +z, ortho is +y and the resulting direction is about (0.707, 0.707, 0).
    const Vector3 ortho = Cross(axis, dirA);
    return (dirA * std::cos(turn) + ortho * std::sin(turn)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    // A near-zero normal projects to zero, so ProjectOnPlane then returns v unchanged.
    if (sqrLength < Mathf::Epsilon) return zero;
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product follows the turn from from to to, so reversing axis flips the sign of the
    // result.
    const float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // k approximates exp(-x) without calling exp: at x = 1 it is 1 / 2.715, about 0.368.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    // Capping the offset at maxSpeed * smoothTime makes a distant target act like a nearer one on
    // the same line, which limits the speed.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 limitedTarget = current - change;

    // u must be formed from the incoming velocity before the next line overwrites it, since the
    // position uses it too.
    const Vector3 u = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * u) * k;
    Vector3 output = limitedTarget + (change + u) * k;

    // Past the target means the step crossed it: land on it instead.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target again.
        velocity = zero;
    }
    return output;
}

}  // namespace Engine
