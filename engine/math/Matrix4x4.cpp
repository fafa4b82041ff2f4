/*
 * Builds, combines, inverts and takes apart 4x4 matrices. The builders fill a fresh matrix and
 * return it by value, and all of them depend on the column-major layout, where the basis vectors
 * sit in the first three columns and the translation in elements 12 to 14. Points and directions
 * then pass through the products below, while rotation and lossyScale read the basis columns back.
 * TRS and the decomposition agree only as long as both keep this layout.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

// The index is not checked and must be 0..3. A column is four adjacent floats.
Vector4 Matrix4x4::GetColumn(int column) const {
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

// Row elements lie four apart: row 1 is m[1], m[5], m[9] and m[13].
Vector4 Matrix4x4::GetRow(int row) const {
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int column, const Vector4& value) {
    for (int i = 0; i < 4; ++i) m[column * 4 + i] = value[i];
}

void Matrix4x4::SetRow(int row, const Vector4& value) {
    for (int i = 0; i < 4; ++i) m[i * 4 + row] = value[i];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the basis columns equals multiplying by a scale matrix on the right, so the scale
    // acts along the object's own axes before the rotation, without a full matrix product.
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= scale.x;
        r.m[4 + i] *= scale.y;
        r.m[8 + i] *= scale.z;
    }
    // The translation goes into its own column, so neither scale nor rotation affects it.
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 r = identity;
    r.m[12] = offset.x;
    r.m[13] = offset.y;
    r.m[14] = offset.z;
    return r;
}

// Expects a unit quaternion; another length would skew the basis instead of only turning it. For a
// quarter turn about z, z and w are about 0.7071, so zz and wz are 1 and the x axis maps to y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - (yy + zz);
    r(0, 1) = xy - wz;
    r(0, 2) = xz + wy;
    r(1, 0) = xy + wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(1, 2) = yz - wx;
    r(2, 0) = xz - wy;
    r(2, 1) = yz + wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 r = identity;
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    return r;
}

// Needs a non-zero aspect and zNear different from zFar, since both end up in divisors. With near
// 1 and far 3 the depth row is -2 and -3: z = -1 gives -1 over w 1, and z = -3 gives 3 over w 3,
// so depth runs from -1 to 1.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r = zero;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so that the later divide by w shrinks distant points. Starting from zero
    // rather than identity keeps the last element 0, which this needs.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double: the game's matrices are small TRS and projection matrices.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    double inv[16];
    // These sixteen terms are the transposed cofactors, still to be divided by the determinant.
    // The flat storage order can be used directly, because inverting a transposed matrix gives the
    // transposed inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Reuses the cofactors already computed: row 0 of the unscaled inverse times column 0 of the
    // source.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Catches an exactly zero determinant, such as from a zero scale on one axis, as well as NaN
    // and infinity. A nearly singular matrix still passes and gives very large elements.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    // Needs a separate result, since writing in place would overwrite elements before they are
    // read.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    }
    return r;
}

float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    // Laplace expansion along the first row with 2x2 minors of the bottom two rows.
    const double s0 = static_cast<double>(a(2, 2)) * a(3, 3) - static_cast<double>(a(2, 3)) * a(3, 2);
    const double s1 = static_cast<double>(a(2, 1)) * a(3, 3) - static_cast<double>(a(2, 3)) * a(3, 1);
    const double s2 = static_cast<double>(a(2, 1)) * a(3, 2) - static_cast<double>(a(2, 2)) * a(3, 1);
    const double s3 = static_cast<double>(a(2, 0)) * a(3, 3) - static_cast<double>(a(2, 3)) * a(3, 0);
    const double s4 = static_cast<double>(a(2, 0)) * a(3, 2) - static_cast<double>(a(2, 2)) * a(3, 0);
    const double s5 = static_cast<double>(a(2, 0)) * a(3, 1) - static_cast<double>(a(2, 1)) * a(3, 0);
    // Each s term leaves out two columns of the bottom rows; here columns 0 and 2 remain. The c
    // terms below combine them into the 3x3 minors of the first row, which are then summed with
    // alternating signs.
    const double c0 = a(1, 1) * s0 - a(1, 2) * s1 + a(1, 3) * s2;
    const double c1 = a(1, 0) * s0 - a(1, 2) * s3 + a(1, 3) * s4;
    const double c2 = a(1, 0) * s1 - a(1, 1) * s3 + a(1, 3) * s5;
    const double c3 = a(1, 0) * s2 - a(1, 1) * s4 + a(1, 2) * s5;
    return static_cast<float>(a(0, 0) * c0 - a(0, 1) * c1 + a(0, 2) * c2 - a(0, 3) * c3);
}

// Compares exactly, so a matrix that is identity apart from rounding noise returns false.
bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != identity.m[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite image; the zero factor returns the origin instead of
    // infinities.
    const float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// The result is not renormalized, so a scale of 2 doubles the length of a direction.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// Reads only the y and z columns, so a mirrored x axis goes unnoticed. LookRotation normalizes the
// forward direction and rebuilds up at right angles to it, which removes positive scale.
Quaternion Matrix4x4::rotation() const {
    const Vector4 up = GetColumn(1);
    const Vector4 forward = GetColumn(2);
    return Quaternion::LookRotation(forward.xyz(), up.xyz());
}

// Lengths lose the sign: a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

// Order matters: translating by 1 times scaling by 2 takes x = 3 to 7, while the reverse gives 8.
// The result is a separate matrix, so assigning it back to an operand works.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

// v.w decides how much translation is added: 1 adds all of it, 0 none.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

// Equality is Vector4's, taken column by column, so a change to that operator changes matrix
// comparison too.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
    }
    return true;
}

}  // namespace Engine
