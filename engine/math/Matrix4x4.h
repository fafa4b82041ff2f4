#pragma once
// A 4x4 float matrix for transforms and camera projections. Column vectors: M * p, so A * B applies B first.
// Storage is column-major (m[column * 4 + row]); element access is (row, column).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, const Vector4& value);
    void SetRow(int row, const Vector4& value);

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // A view-space-to-clip projection (right-handed view space looking down -z, clip depth -1..1) with a vertical
    // field of view in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // An orthographic projection of the box left..right, bottom..top, -zNear..-zFar onto clip space -1..1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse; a singular matrix gives zero.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // A point through the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through an affine matrix (rotation, scale and translation; the last row is ignored). Faster.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Parts of a TRS matrix: the translation, the rotation (from the orientation of the basis) and the length of
    // each basis column (a scale that cannot show a reflection or a skew).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    Quaternion rotation() const;
    Vector3 lossyScale() const;
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace Engine
