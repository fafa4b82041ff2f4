#pragma once
// The base of every collider. A collider belongs to the nearest enabled RigidBody on its node or above it;
// without one it is a static collider that never moves unless its node does. The shape follows the node's
// world scale (the absolute value of each axis; a sphere takes the largest axis).
//
// Template fields: "center" [x, y, z] (in the node's local space), "isTrigger", and for a static collider
// "friction", "rollingFriction" and "restitution" (a body's own values apply to the colliders it gathers).
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ListenerCache.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class PhysicsSystem;
class RigidBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);
    bool isTrigger() const { return m_isTrigger; }
    // A trigger has no contact response: bodies pass through it, and its contacts are still reported.
    void SetIsTrigger(bool isTrigger);

    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float rollingFriction() const { return m_rollingFriction; }
    void SetRollingFriction(float rollingFriction);
    float restitution() const { return m_restitution; }
    void SetRestitution(float restitution);

    // The world-space box around the collider at its node's pose now (also while disabled).
    Bounds bounds() const;
    // The body this collider belongs to (after pending changes), or null for a static collider.
    RigidBody* attachedRigidBody() const;

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;

    // A new shape for the given world scale (every axis positive), in the collider's own frame with its
    // centre at the origin; null when the collider has no usable shape.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The world box of the shape at a world centre, rotation and scale.
    virtual Bounds ComputeBounds(const Vector3& worldCenter, const Quaternion& rotation,
                                 const Vector3& scale) const = 0;
    // Round shapes roll: their bodies get rolling friction by default so a pile comes to rest.
    virtual bool round() const { return false; }
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class RigidBody;

    Vector3 m_center{0, 0, 0};
    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_rollingFriction = 0.0f;
    float m_restitution = 0.0f;

    // ---- kept by the physics system
    PhysicsSystem* m_system = nullptr;  // set while the collider is known to the system
    std::unique_ptr<btCollisionShape> m_shape;
    Vector3 m_shapeScale{0, 0, 0};
    bool m_shapeDirty = true;
    RigidBody* m_body = nullptr;  // the body this collider is part of
    int m_childIndex = -1;        // its index in that body's shape
    Vector3 m_localPosition;      // its pose relative to the body
    Quaternion m_localRotation;
    std::unique_ptr<btCollisionObject> m_static;  // its own object when it has no body
    int m_staticIndex = -1;                       // in the system's list of static colliders
    bool m_queued = false;                        // waiting to find its body
    bool m_staticDirty = false;                   // its static object waits to be rebuilt
    std::uint64_t m_version = 0;                  // its node's transform version when last read
    Vector3 m_syncedPosition;
    Quaternion m_syncedRotation;
    std::uint32_t m_serial = 0;
    bool m_onNode = false;             // in the system's list of colliders of its node
    Collider* m_nextOnNode = nullptr;  // the next collider in that list
    ListenerCache m_listeners;
};

}  // namespace Engine
