/*
 * Builds a convex hull from local points and works out its world bounds. New points, from
 * SetPoints or LoadFields, go through ShapeChanged and allow the warning to be given again.
 * CreateShape and ComputeBounds share MarginFor, so the bounds grow by the margin the hull has.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Fields.h"
#include "engine/platform/Log.h"

namespace Engine {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_warned = false;
    ShapeChanged();
}

float MeshCollider::MarginFor(const Vector3& scale) const {
    Vector3 min = Vector3::positiveInfinity;
    Vector3 max = Vector3::negativeInfinity;
    for (const Vector3& p : m_points) {
        Vector3 s = Vector3::Scale(p, scale);
        min = Vector3::Min(min, s);
        max = Vector3::Max(max, s);
    }
    Vector3 size = max - min;
    float thinnest = std::min({size.x, size.y, size.z});
    // Five percent of the thinnest scaled side: a plate 0.1 thick gets 0.005, and anything thicker
    // than 0.2 gets the full 0.01. The lower limit keeps a flat set of points from getting a
    // margin of zero.
    return std::clamp(thinnest * 0.05f, 1e-5f, MAX_MARGIN);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (m_points.size() < 4) {
        if (!m_warned) Log::Warning("MeshCollider on '" + name() + "' has fewer than four points; it has no shape");
        m_warned = true;
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the box update for each point; recalcLocalAabb does it once, after
    // setMargin, because the cached box includes the margin.
    for (const Vector3& p : m_points) hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z), false);
    hull->setMargin(MarginFor(scale));
    hull->recalcLocalAabb();
    return hull;
}

Bounds MeshCollider::ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const {
    if (m_points.empty()) return Bounds(worldCenter, Vector3::zero);
    Vector3 min = Vector3::positiveInfinity;
    Vector3 max = Vector3::negativeInfinity;
    for (const Vector3& p : m_points) {
        Vector3 w = worldCenter + rotation * Vector3::Scale(p, scale);
        min = Vector3::Min(min, w);
        max = Vector3::Max(max, w);
    }
    // Fewer than four points make no hull, so there is no margin to add.
    float margin = m_points.size() >= 4 ? MarginFor(scale) : 0.0f;
    Vector3 grow(margin, margin, margin);
    return Bounds::FromMinMax(min - grow, max + grow);
}

void MeshCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    fields.Read("points", m_points);
    m_warned = false;
    ShapeChanged();
}

}  // namespace Engine
