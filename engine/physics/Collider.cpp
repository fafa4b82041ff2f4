/*
 * Ties a collider's life cycle and property changes to the physics system. Enabling queues the
 * collider with the current system; later notices go through m_system and are skipped while it is
 * null. Setters store the value first and then notify, so the system sees the new state. World
 * bounds come straight from the node's transform and need no system.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"

namespace Engine {

// Defined here, where Bullet's header completes the types that the unique_ptr members must be able
// to delete.
Collider::Collider() = default;

Collider::~Collider() {
    if (m_system) m_system->ReleaseCollider(*this);
}

void Collider::OnEnable() {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) {
        Log::Warning("collider on '" + name() + "': no physics system runs; it stays out of any world");
        return;
    }
    system->QueueCollider(*this);
}

void Collider::OnDisable() {
    if (m_system) m_system->ReleaseCollider(*this);
}

void Collider::OnDestroy() {
    if (m_system) m_system->ReleaseCollider(*this);
}

void Collider::OnLayerChanged() {
    if (m_system) m_system->ColliderLayerChanged(*this);
}

void Collider::OnParentChanged() {
    // It may now belong to another body, or to none.
    if (m_system && isActiveAndEnabled()) m_system->QueueCollider(*this);
}

void Collider::ShapeChanged() {
    // Set even without a system, so the change is still on record when one takes the collider in.
    m_shapeDirty = true;
    if (m_system) m_system->ColliderChanged(*this);
}

void Collider::SetCenter(const Vector3& center) {
    // Exact comparison, because operator== would drop very small moves.
    if (m_center.Equals(center)) return;
    m_center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (m_isTrigger == isTrigger) return;
    m_isTrigger = isTrigger;
    // The geometry is the same either way, so m_shapeDirty is left alone.
    if (m_system) m_system->ColliderChanged(*this);
}

void Collider::SetFriction(float friction) {
    m_friction = std::max(friction, 0.0f);
    // Only a collider with its own static object reports this, since a body's own values apply to
    // the colliders it gathers.
    if (m_system && m_static) m_system->ColliderChanged(*this);
}

void Collider::SetRollingFriction(float rollingFriction) {
    m_rollingFriction = std::max(rollingFriction, 0.0f);
    if (m_system && m_static) m_system->ColliderChanged(*this);
}

void Collider::SetRestitution(float restitution) {
    m_restitution = std::clamp(restitution, 0.0f, 1.0f);
    if (m_system && m_static) m_system->ColliderChanged(*this);
}

RigidBody* Collider::attachedRigidBody() const {
    // Pending changes are settled first, as m_body may be out of date while the collider is
    // queued.
    if (m_system) m_system->Flush();
    return m_body;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    scale = Vector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    return ComputeBounds(t.TransformPoint(m_center), t.rotation(), scale);
}

void Collider::LoadFields(const Fields& fields) {
    fields.Read("center", m_center);
    fields.Read("isTrigger", m_isTrigger);
    fields.Read("friction", m_friction);
    fields.Read("rollingFriction", m_rollingFriction);
    fields.Read("restitution", m_restitution);
    // Loading writes the fields directly, so the setters' limits are repeated here: a restitution
    // of 1.4 becomes 1.
    m_friction = std::max(m_friction, 0.0f);
    m_rollingFriction = std::max(m_rollingFriction, 0.0f);
    m_restitution = std::clamp(m_restitution, 0.0f, 1.0f);
    m_shapeDirty = true;
}

}  // namespace Engine
