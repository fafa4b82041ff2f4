#pragma once
// A capsule around its centre: a cylinder with a half sphere on each end. "height" is the whole length,
// ends included (never less than the diameter); "direction" is the axis it lies along (0 = x, 1 = y,
// 2 = z). The axis scale stretches the length, the larger of the other two the radius. Template fields:
// those of Collider, and "radius", "height", "direction".
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    void SetDirection(int direction);  // 0, 1 or 2; anything else is refused with a warning

    void LoadFields(const Fields& fields) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;
    bool round() const override { return true; }

private:
    // The scaled radius and half the distance between the two end-sphere centres.
    void Measure(const Vector3& scale, float& radius, float& halfSegment) const;

    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace Engine
