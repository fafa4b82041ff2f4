#pragma once
// A convex hull around a list of points given in the node's local space (the shape of an item mesh,
// simplified to its hull). Template fields: those of Collider, and "points": [[x, y, z], ...] (or a flat
// list of numbers). At least four points that are not all in one plane are needed.
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    // The hull grows by this margin at most (less on small hulls): Bullet rounds hull corners by it.
    static constexpr float MAX_MARGIN = 0.01f;

    const std::vector<Vector3>& points() const { return m_points; }
    void SetPoints(std::vector<Vector3> points);

    void LoadFields(const Fields& fields) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;

private:
    float MarginFor(const Vector3& scale) const;

    std::vector<Vector3> m_points;
    mutable bool m_warned = false;
};

}  // namespace Engine
