/*
 * Registers with the running physics system while enabled, and adds its force and torque to the
 * node's RigidBody each time the system calls Apply. Registration sets m_system and removal clears
 * it, so when both OnDisable and the destructor run, the later one finds null and does nothing.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

// An exact test with no tolerance: however small the sum, it is still applied.
bool IsZero(const Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

ConstantForce::~ConstantForce() {
    if (m_system) m_system->RemoveConstantForce(*this);
}

void ConstantForce::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->AddConstantForce(*this);
    else
        Log::Warning("ConstantForce on '" + name() + "': no physics system runs");
}

void ConstantForce::OnDisable() {
    if (m_system) m_system->RemoveConstantForce(*this);
}

void ConstantForce::Apply() {
    // Looked up at each step, so a body added or removed after this component was enabled is
    // noticed.
    RigidBody* body = GetComponent<RigidBody>();
    if (!body || !body->inWorld() || body->isKinematic()) return;
    Quaternion rotation = body->rotation();
    Vector3 force = m_force + rotation * m_relativeForce;
    Vector3 torque = m_torque + rotation * m_relativeTorque;
    // AddForce wakes the body: a body under a steady push does not fall asleep.
    if (!IsZero(force)) body->AddForce(force, ForceMode::FORCE);
    if (!IsZero(torque)) body->AddTorque(torque, ForceMode::FORCE);
}

void ConstantForce::LoadFields(const Fields& fields) {
    fields.Read("force", m_force);
    fields.Read("relativeForce", m_relativeForce);
    fields.Read("torque", m_torque);
    fields.Read("relativeTorque", m_relativeTorque);
}

}  // namespace Engine
