/*
 * Turns a box's full size and a scale into a Bullet box shape and a world bounding box. Both start
 * from HalfExtents, so the collision shape and the reported bounds agree in size. Size changes end
 * in ShapeChanged, which marks the shape as out of date.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"

namespace Engine {
namespace {

constexpr float MIN_EXTENT = 1e-4f;

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    if (m_size.Equals(size)) return;
    m_size = size;
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    // The absolute value lets mirrored scales work: size 2 at scale -3 gives 3. The minimum keeps
    // a flat box from having zero thickness.
    return Vector3(std::max(std::fabs(m_size.x * scale.x) * 0.5f, MIN_EXTENT),
                   std::max(std::fabs(m_size.y * scale.y) * 0.5f, MIN_EXTENT),
                   std::max(std::fabs(m_size.z * scale.z) * 0.5f, MIN_EXTENT));
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half = HalfExtents(scale);
    // Bullet keeps the box's margin inside the given extents (and shrinks it for thin boxes).
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

Bounds BoxCollider::ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const {
    Vector3 half = HalfExtents(scale);
    Vector3 ax = rotation * Vector3(half.x, 0, 0);
    Vector3 ay = rotation * Vector3(0, half.y, 0);
    Vector3 az = rotation * Vector3(0, 0, half.z);
    // Sums the reach of the three rotated half edges on each world axis: a unit-half cube turned
    // 45 degrees about z reaches about 1.41 in x and y.
    Vector3 extents(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                    std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                    std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return Bounds(worldCenter, extents * 2.0f);
}

void BoxCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    fields.Read("size", m_size);
    ShapeChanged();
}

}  // namespace Engine
