/*
 * Builds the Bullet sphere and the bounding box of a sphere collider from one scaled radius, so
 * the two agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    if (m_radius == radius) return;
    m_radius = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // Absolute values let mirrored scales work: radius 0.5 under (1, -3, 2) gives 1.5. The floor
    // keeps a zero scale from producing an empty shape.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::max(std::fabs(m_radius) * largest, 1e-4f);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Bounds SphereCollider::ComputeBounds(const Vector3& worldCenter, const Quaternion&, const Vector3& scale) const {
    float r = ScaledRadius(scale);
    // Bounds takes the full size, hence twice the radius.
    return Bounds(worldCenter, Vector3(r, r, r) * 2.0f);
}

void SphereCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    fields.Read("radius", m_radius);
    ShapeChanged();
}

}  // namespace Engine
