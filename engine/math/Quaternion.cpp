/*
 * Creates rotations from Euler angles, axes, directions and bases, blends between them, and reads
 * angles back. Most intermediate arithmetic is in double and narrowed at the end, and normalized()
 * is the common step that removes drift and turns a degenerate quaternion into identity.
 * LookRotation feeds an orthonormal basis to FromBasis and falls back to FromToRotation when up is
 * of no use. The blends treat q and -q as one rotation, and RotateTowards combines Angle with
 * SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr double DEG2RAD = 3.14159265358979323846 / 180.0;
constexpr double RAD2DEG = 180.0 / 3.14159265358979323846;

// Brings an angle in degrees into 0..360. Rounding noise just below a whole turn (a tiny negative angle) reads
// as 0, so an unrotated axis reports 0 rather than 359.9999.
float WrapDegrees(double degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    if (wrapped > 360.0 - 1e-4) wrapped = 0.0;
    return static_cast<float>(wrapped);
}

// The rotation whose basis vectors (columns) are right, up and forward; they must be orthonormal.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch divides by four times one component, chosen to be well away from zero. A
    // positive trace means w is above 0.5; otherwise the largest diagonal element points to the
    // largest of x, y and z. A half turn about x has the diagonal 1, -1, -1, so s is 4, x is 1 and
    // w is 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .normalized();
}

}  // namespace

// Turns about z first, then x, then y; eulerAngles undoes exactly this order, so the two must
// change together. Half angles are used because a quaternion acts on a vector from both sides.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * DEG2RAD * 0.5;
    const double hy = yDegrees * DEG2RAD * 0.5;
    const double hz = zDegrees * DEG2RAD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ expanded.
    const double qx = cy * sx * cz + sy * cx * sz;
    const double qy = sy * cx * cz - cy * sx * sz;
    const double qz = cy * cx * sz - sy * sx * cz;
    const double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

// x is recovered within -90..90 before wrapping, so the angles can differ from those given to
// Euler while meaning the same rotation: (120, 0, 0) reads back as (60, 180, 180), and an x of -30
// as 330.
Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix R = Ry * Rx * Rz has m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    // atan2 stays accurate near 90 degrees and accepts a sine that rounding has pushed past 1,
    // where asin would give NaN.
    const double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // With cosX near zero, m02 and m22 are mostly rounding noise and their ratio says nothing
    // about y.
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: z and y turn about the same axis; give the whole turn to y.
        ez = 0.0;
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex * RAD2DEG), WrapDegrees(ey * RAD2DEG), WrapDegrees(ez * RAD2DEG)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                    static_cast<double>(axis.z) * axis.z);
    // The axis may have any other length, since the division below normalizes it; a zero axis
    // gives no turn.
    if (length < 1e-12) return identity;
    const double half = angleDegrees * DEG2RAD * 0.5;
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w just beyond 1, which would make both acos and the square root NaN.
    const double w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = static_cast<float>(2.0 * std::acos(w) * RAD2DEG);
    const double s = std::sqrt(1.0 - w * w);
    // Near w = 1 or -1 the vector part vanishes and no axis can be derived. w = -1 would read as
    // 360 degrees, also no visible turn, so both report 0 about a fixed axis.
    if (s < 1e-6) {
        angleDegrees = 0.0f;
        axis = Vector3::right;
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    // The operand order sets the handedness: up (0, 1, 0) crossed with forward (0, 0, 1) gives
    // right (1, 0, 0).
    Vector3 r = Vector3::Cross(up, f);
    // up is zero or parallel to forward, so it cannot fix the roll; the shortest turn from the
    // default forward is used instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r = r.normalized();
    // up is rebuilt because the given one need not be perpendicular to forward. f and r are
    // perpendicular unit vectors, so u already has length 1.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    // Treats directions closer than about 0.08 degrees as equal.
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // from lies along the x axis, so the first cross product vanished.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle, so dividing the cross product by it leaves the axis
    // times the sine of the half angle. At 90 degrees d is 0, s about 1.414 and w about 0.7071.
    // Opposite directions had to leave earlier, as s would be near 0.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// t outside 0..1 continues along the arc: 2 goes twice as far as b.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double cosine = Dot(a, b);
    double sign = 1.0;
    if (cosine < 0.0) {
        // q and -q are the same rotation; going toward -b takes the shorter arc.
        cosine = -cosine;
        sign = -1.0;
    }
    double wa, wb;
    // For nearly equal rotations sinTheta approaches 0 and would spoil the division, and a cosine
    // just above 1 would make acos NaN. Straight weights are almost identical here.
    if (cosine > 0.9995) {
        wa = 1.0 - t;
        wb = t * sign;
    } else {
        const double theta = std::acos(cosine);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta * sign;
    }
    return Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb))
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Follows the same arc as SlerpUnclamped without trigonometry, but not at constant speed: between
// the ends it turns fastest in the middle.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below. For 90 degrees apart and a step of 30, t is a third; the cap
    // at 1 prevents overshoot.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The angle of the relative rotation, from atan2 of its parts: precise even for tiny angles.
    const Quaternion r = Inverse(a) * b;
    const double vector =
        std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y + static_cast<double>(r.z) * r.z);
    // Dropping the sign makes q and -q measure alike and keeps the angle within 0..180.
    const double scalar = std::fabs(static_cast<double>(r.w));
    return static_cast<float>(2.0 * std::atan2(vector, scalar) * RAD2DEG);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    // Dividing the conjugate by the squared norm also inverts non-unit quaternions, but needs a
    // norm that is not near zero.
    if (sqrNorm < 1e-20f) return identity;
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::normalized() const {
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (length < 1e-12) return identity;
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
            static_cast<float>(w / length)};
}

// Expands q * v * inverse(q) into two cross products, valid for unit q only. A quarter turn about
// z takes (1, 0, 0) through t = (0, 1.414, 0) to (0, 1, 0).
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace Engine
