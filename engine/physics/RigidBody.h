#pragma once
// A body the physics world moves. It gathers the colliders on its node and below it (down to another
// rigid body) into one shape; a body without an enabled collider is not in the world. Queries test each
// collider against their mask by its own node's layer; for collisions the body counts as being on every
// layer its colliders are on.
//
// Its node's transform is the body's pose: the physics step writes moved bodies back to their nodes, and
// setting the node's transform from code teleports the body at the next step or Physics::SyncTransforms.
// MovePosition and MoveRotation move a kinematic body to a pose over the next step, pushing what is in the
// way; on a dynamic body they teleport it at the next step.
//
// Template fields: "mass", "isKinematic", "useGravity", "drag", "angularDrag", "friction", "rollingFriction",
// "spinningFriction", "restitution", "sleepThreshold", "constraints" (a number or a list of names such as
// "FREEZE_POSITION_Y"), "collisionDetectionMode" ("DISCRETE", "CONTINUOUS", ... or a number), "velocity",
// "angularVelocity".
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/ListenerCache.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsSystem;

class RigidBody final : public Component {
public:
    // Used when rollingFriction or spinningFriction is left automatic and the body has a round collider.
    static constexpr float ROUND_ROLLING_FRICTION = 0.02f;
    static constexpr float ROUND_SPINNING_FRICTION = 0.02f;

    RigidBody();
    ~RigidBody() override;

    float mass() const { return m_mass; }
    void SetMass(float mass);  // positive; anything else is refused with a warning
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);

    // Linear and angular velocity (radians a second), world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Damping of linear and angular velocity, per second (0 = none).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float angularDrag);

    float friction() const { return m_friction; }
    void SetFriction(float friction);
    // Negative means automatic: ROUND_ROLLING_FRICTION when the body has a sphere or capsule, else 0.
    float rollingFriction() const { return m_rollingFriction; }
    void SetRollingFriction(float rollingFriction);
    float spinningFriction() const { return m_spinningFriction; }
    void SetSpinningFriction(float spinningFriction);
    float restitution() const { return m_restitution; }
    void SetRestitution(float restitution);
    // The speed (units a second, and radians a second for turning) below which a body may fall asleep
    // once it has been that slow for a while. 0 keeps it awake.
    float sleepThreshold() const { return m_sleepThreshold; }
    void SetSleepThreshold(float threshold);

    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode collisionDetectionMode() const { return m_collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // The pose the physics world has for the body (its node's pose once synced).
    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::FORCE);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::FORCE);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::FORCE);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::FORCE);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::FORCE);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The colliders the body gathers, in the order they joined it (after any pending changes are applied).
    const std::vector<Collider*>& colliders() const;
    // True while the body takes part in the simulation.
    bool inWorld() const { return m_inWorld; }

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    friend class Collider;

    void ApplyMaterial();
    void ApplyDamping();
    void ApplyGravitySetting();
    void ApplyConstraints();
    void ApplySleepThreshold();
    void ApplyContinuousDetection();
    void MarkDirty();
    bool hasRoundCollider() const;

    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_friction = 0.6f;
    float m_rollingFriction = -1.0f;
    float m_spinningFriction = -1.0f;
    float m_restitution = 0.0f;
    float m_sleepThreshold = 0.25f;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::NONE;
    CollisionDetectionMode m_collisionDetectionMode = CollisionDetectionMode::DISCRETE;

    // ---- kept by the physics system
    PhysicsSystem* m_system = nullptr;
    std::unique_ptr<btRigidBody> m_body;
    std::unique_ptr<btCompoundShape> m_compound;
    std::vector<Collider*> m_colliders;
    int m_index = -1;                   // in the system's list of bodies
    RigidBody* m_nextOnNode = nullptr;  // the next body the system knows on the same node
    bool m_inWorld = false;
    bool m_dirty = false;
    bool m_hasMovePosition = false;
    bool m_hasMoveRotation = false;
    bool m_movePending = false;
    bool m_movedThisStep = false;
    bool m_awake = true;  // moving when last written back
    Vector3 m_movePosition;
    Quaternion m_moveRotation;
    std::uint64_t m_version = 0;
    Vector3 m_syncedPosition;
    Quaternion m_syncedRotation;
    Vector3 m_syncedScale{1, 1, 1};
    Vector3 m_stepStartVelocity;
    ListenerCache m_listeners;
};

}  // namespace Engine
