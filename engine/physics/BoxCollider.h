#pragma once
// A box around its centre. Template fields: those of Collider, and "size" [x, y, z] (full size, in the
// node's local units).
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vector3 size() const { return m_size; }
    void SetSize(const Vector3& size);

    void LoadFields(const Fields& fields) override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 HalfExtents(const Vector3& scale) const;

    Vector3 m_size{1, 1, 1};
};

}  // namespace Engine
