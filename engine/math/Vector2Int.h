#pragma once
// A 2D vector of ints: grid cells, pixel sizes, stored integer pairs.
// Arithmetic is plain int arithmetic: components are expected to stay far from the int limits.
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    constexpr int operator[](int i) const { return i == 0 ? x : y; }
    constexpr int& operator[](int i) { return i == 0 ? x : y; }

    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    static float Distance(const Vector2Int& a, const Vector2Int& b);
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Each component kept within [min, max] of the same axis.
    void Clamp(const Vector2Int& min, const Vector2Int& max);

    // From a float vector, each component as Mathf::RoundToInt (halves to even), FloorToInt or CeilToInt:
    // NaN gives 0 and values beyond the int range saturate.
    static Vector2Int RoundToInt(const Vector2& v);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);

    // Every int is close to a float, so the widening is implicit (as int to float is).
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr bool operator==(const Vector2Int&) const = default;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(const Vector2Int& v) {
    return {-v.x, -v.y};
}
constexpr Vector2Int operator*(const Vector2Int& v, int s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, const Vector2Int& v) {
    return {v.x * s, v.y * s};
}
// Component-wise product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
    return {a.x * b.x, a.y * b.y};
}
// Integer division of each component, truncating toward zero; a divisor of 0 is the caller's error.
constexpr Vector2Int operator/(const Vector2Int& v, int s) {
    return {v.x / s, v.y / s};
}
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) {
    return a = a + b;
}
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) {
    return a = a - b;
}
constexpr Vector2Int& operator*=(Vector2Int& a, int s) {
    return a = a * s;
}
constexpr Vector2Int& operator/=(Vector2Int& a, int s) {
    return a = a / s;
}

}  // namespace Engine
