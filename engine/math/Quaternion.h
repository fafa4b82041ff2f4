#pragma once
// A rotation as a unit quaternion (x, y, z vector part, w scalar part).
//
// Euler angles are in degrees and follow one convention everywhere (transforms, JSON, spinners): a rotation of
// z degrees about the z axis, then x about the x axis, then y about the y axis, i.e. q = qY * qX * qZ.
// Products compose right to left: (a * b) * v turns v by b first, then by a.
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // The rotation of the given Euler angles in degrees (z about z, then x about x, then y about y).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles in degrees, each in 0..360, such that Euler(eulerAngles()) is this rotation again.
    // x comes out in 0..90 or 270..360; at x = +-90 (gimbal lock) z is 0 and y takes the whole turn.
    Vector3 eulerAngles() const;

    // A turn of angleDegrees about axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // The angle in degrees (0..360) and unit axis of this rotation; identity gives 0 about the x axis.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // The rotation whose forward (+z) points along forward and whose up (+y) lies as close to up as it can.
    // A zero forward gives identity; an up parallel to forward gives the shortest turn from +z to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // The shortest rotation that turns direction from onto direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc; t clamped to 0..1 (Slerp(a, b, 0) = a, 1 = b).
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to 0..1. Cheaper than Slerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // The angle in degrees (0..180) between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // This rotation scaled to unit length; a zero quaternion gives identity.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }

    // Exact component-wise equality (operator== compares rotations with a tolerance).
    constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: a * b turns by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}
// Turns the vector by the rotation.
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Approximate: the same rotation within rounding noise (|dot| within 1e-6 of 1). q and -q compare equal, since
// they are the same rotation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    const float d = Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > 0.999999f;
}

}  // namespace Engine
