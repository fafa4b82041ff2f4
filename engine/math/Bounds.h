#pragma once
// An axis-aligned box in 3D (centre and half-size): collider and renderer bounds, board areas.
#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    // Half the size along each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetSize(const Vector3& value) { extents = value * 0.5f; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    // Grows the box to take in the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the full size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Points on the faces count as inside.
    bool Contains(const Vector3& point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;

    constexpr bool operator==(const Bounds& other) const { return center == other.center && extents == other.extents; }
};

}  // namespace Engine
