/*
 * Solves the plane equation for points and rays; the constructors normalise the normal, so a dot
 * product with it is a true length.
 */
#include "engine/render/Plane.h"

#include <cmath>

namespace Engine {

Plane::Plane(const Vector3& normal_, const Vector3& point)
    : normal(normal_.normalized()), distance(-Vector3::Dot(normal_.normalized(), point)) {}

Plane::Plane(const Vector3& normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}

float Plane::GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    // Putting the ray into the plane equation gives offset / along: from height 10 straight down
    // to the ground, -10 / -1 = 10.
    const float along = Vector3::Dot(ray.direction, normal);
    const float offset = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-7f) {
        enter = 0.0f;
        return false;
    }
    enter = offset / along;
    return enter > 0.0f;
}

}  // namespace Engine
