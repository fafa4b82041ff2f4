#pragma once
// Pushes the RigidBody on its node every physics step: a world-space force and torque plus ones given in
// the body's own frame. Template fields: "force", "relativeForce", "torque", "relativeTorque" ([x, y, z]).
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class PhysicsSystem;

class ConstantForce final : public Component {
public:
    ~ConstantForce() override;

    Vector3 force() const { return m_force; }
    void SetForce(const Vector3& force) { m_force = force; }
    Vector3 relativeForce() const { return m_relativeForce; }
    void SetRelativeForce(const Vector3& force) { m_relativeForce = force; }
    Vector3 torque() const { return m_torque; }
    void SetTorque(const Vector3& torque) { m_torque = torque; }
    Vector3 relativeTorque() const { return m_relativeTorque; }
    void SetRelativeTorque(const Vector3& torque) { m_relativeTorque = torque; }

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void Apply();  // once per step, before Bullet steps

    Vector3 m_force;
    Vector3 m_relativeForce;
    Vector3 m_torque;
    Vector3 m_relativeTorque;
    PhysicsSystem* m_system = nullptr;
};

}  // namespace Engine
