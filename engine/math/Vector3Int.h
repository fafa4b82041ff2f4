#pragma once
// A 3D vector of ints: grid cells and stored integer triples.
// Arithmetic is plain int arithmetic: components are expected to stay far from the int limits.
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int(int x_, int y_) : x(x_), y(y_), z(0) {}
    // A 2D cell in the z = 0 plane (or at the given z).
    constexpr explicit Vector3Int(const Vector2Int& v, int z_ = 0) : x(v.x), y(v.y), z(z_) {}

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    constexpr int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Each component kept within [min, max] of the same axis.
    void Clamp(const Vector3Int& min, const Vector3Int& max);

    // From a float vector, each component as Mathf::RoundToInt (halves to even), FloorToInt or CeilToInt:
    // NaN gives 0 and values beyond the int range saturate.
    static Vector3Int RoundToInt(const Vector3& v);
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);

    // Widening to floats is implicit (as int to float is); dropping z is explicit.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    constexpr bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(const Vector3Int& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3Int operator*(const Vector3Int& v, int s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3Int operator*(int s, const Vector3Int& v) {
    return {v.x * s, v.y * s, v.z * s};
}
// Component-wise product.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Integer division of each component, truncating toward zero; a divisor of 0 is the caller's error.
constexpr Vector3Int operator/(const Vector3Int& v, int s) {
    return {v.x / s, v.y / s, v.z / s};
}
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) {
    return a = a + b;
}
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) {
    return a = a - b;
}
constexpr Vector3Int& operator*=(Vector3Int& a, int s) {
    return a = a * s;
}
constexpr Vector3Int& operator/=(Vector3Int& a, int s) {
    return a = a / s;
}

}  // namespace Engine
