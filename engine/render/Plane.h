#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0. Used to meet camera rays with the
// ground (where a booster lands under a screen point).
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through `point` with the given normal (normalised here).
    Plane(const Vector3& normal_, const Vector3& point);
    // With the given normal (normalised here) and signed distance of the origin along it.
    Plane(const Vector3& normal_, float distance_);

    // Signed distance of the point: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const;
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const;

    // True when the ray meets the plane ahead of its origin; `enter` is then the distance along the ray. A ray
    // parallel to the plane gives false with `enter` 0; a plane behind the origin gives false with `enter` the
    // (negative) distance at which the ray's line meets it.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
