/*
 * Turns a capsule's radius, height and direction into a Bullet shape and a world bounding box.
 * Measure applies the scale for both, so they describe the same capsule. The setters skip
 * unchanged values and otherwise report through ShapeChanged, as loading does at its end.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"
#include "engine/platform/Log.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    if (m_radius == radius) return;
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (m_height == height) return;
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Measure indexes the scale by this value, so a bad one is refused and the previous direction
    // stays.
    if (direction < 0 || direction > 2) {
        Log::Warning("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                     " is not 0, 1 or 2");
        return;
    }
    if (m_direction == direction) return;
    m_direction = direction;
    ShapeChanged();
}

void CapsuleCollider::Measure(const Vector3& scale, float& radius, float& halfSegment) const {
    float axis = std::fabs(scale[m_direction]);
    float across = std::max(std::fabs(scale[(m_direction + 1) % 3]), std::fabs(scale[(m_direction + 2) % 3]));
    radius = std::max(std::fabs(m_radius) * across, 1e-4f);
    // With radius 0.5, height 2, direction 1 and scale (1, 3, 2), across is 2, so radius is 1 and
    // halfSegment is 3 - 1 = 2. A height below the diameter gives 0, which leaves a sphere.
    halfSegment = std::max(std::fabs(m_height) * axis * 0.5f - radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float radius, halfSegment;
    Measure(scale, radius, halfSegment);
    switch (m_direction) {
        case 0:
            // Bullet's capsule height is the distance between the sphere centres, without the
            // round ends.
            return std::make_unique<btCapsuleShapeX>(radius, halfSegment * 2.0f);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, halfSegment * 2.0f);
        default:
            return std::make_unique<btCapsuleShape>(radius, halfSegment * 2.0f);
    }
}

Bounds CapsuleCollider::ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                      const Vector3& scale) const {
    float radius, halfSegment;
    Measure(scale, radius, halfSegment);
    Vector3 local(0, 0, 0);
    local[m_direction] = halfSegment;
    Vector3 axis = rotation * local;
    // The rotated segment gives the reach of the sphere centres, and the radius adds the same
    // amount on each axis whatever the rotation.
    Vector3 extents(std::fabs(axis.x) + radius, std::fabs(axis.y) + radius, std::fabs(axis.z) + radius);
    return Bounds(worldCenter, extents * 2.0f);
}

void CapsuleCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    fields.Read("radius", m_radius);
    fields.Read("height", m_height);
    // Read into a copy, so an out-of-range value never reaches m_direction.
    int direction = m_direction;
    fields.Read("direction", direction);
    if (direction >= 0 && direction <= 2)
        m_direction = direction;
    else
        fields.Warn("direction", "is not 0, 1 or 2");
    ShapeChanged();
}

}  // namespace Engine
