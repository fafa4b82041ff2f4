#pragma once
// A sphere around its centre; under a non-uniform scale it takes the largest axis. Template fields: those
// of Collider, and "radius".
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    void LoadFields(const Fields& fields) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;
    bool round() const override { return true; }

private:
    float ScaledRadius(const Vector3& scale) const;

    float m_radius = 0.5f;
};

}  // namespace Engine
