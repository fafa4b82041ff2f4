/*
 * Stores the settings of one body in its own fields and pushes them into the Bullet body it owns
 * from construction, so setters work before any physics system exists. Most setters clamp or check
 * a value, store it and call an Apply method that hands it to Bullet; LoadFields fills many fields
 * first and applies them together at the end. Joining or leaving the world, shape changes and
 * queued moves go through m_system, which is null while no system holds the body. Forces and
 * velocities go straight to Bullet and wake the body, unless it is kinematic or the input is zero.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::ToBullet;

namespace {

// Turning speed, in radians a second, that counts as "slow" next to a linear sleep threshold.
constexpr float ANGULAR_SLEEP_FACTOR = 1.25f;

// Bullet damps by (1 - d) per second; drag per second means exp(-drag) of the speed is left after one.
float DampingOf(float drag) {
    // Negative drag counts as none. A drag of 0.05 gives 1 - exp(-0.05) = 0.0488, so Bullet leaves
    // about 95% of the speed after a second; a very large drag approaches 1, which stops the body.
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

// Exact comparison on purpose: it only filters out inputs that do nothing, so they don't wake a
// sleeping body.
bool IsZero(const Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// The world inertia tensor; axes without inertia stay without it.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    // Bullet keeps the inverse inertia, with 0 for an axis that can't be turned, so the division
    // is guarded: an inverse of (0.5, 0, 2) gives a diagonal of (2, 0, 0.5).
    const btVector3& inv = body.getInvInertiaDiagLocal();
    btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    // Rotates the local diagonal into world axes as R * D * R^T; scaled() multiplies the columns
    // of the basis, which is R * D.
    return basis.scaled(diag) * basis.transpose();
}

// Runs parallel to CONSTRAINT_VALUES: LoadFields finds a name here and uses its index there, so
// both arrays need the same order and length.
const char* const CONSTRAINT_NAMES[] = {"NONE",
                                        "FREEZE_POSITION_X",
                                        "FREEZE_POSITION_Y",
                                        "FREEZE_POSITION_Z",
                                        "FREEZE_POSITION",
                                        "FREEZE_ROTATION_X",
                                        "FREEZE_ROTATION_Y",
                                        "FREEZE_ROTATION_Z",
                                        "FREEZE_ROTATION",
                                        "FREEZE_ALL"};
const RigidbodyConstraints CONSTRAINT_VALUES[] = {
    RigidbodyConstraints::NONE,
    RigidbodyConstraints::FREEZE_POSITION_X,
    RigidbodyConstraints::FREEZE_POSITION_Y,
    RigidbodyConstraints::FREEZE_POSITION_Z,
    RigidbodyConstraints::FREEZE_POSITION,
    RigidbodyConstraints::FREEZE_ROTATION_X,
    RigidbodyConstraints::FREEZE_ROTATION_Y,
    RigidbodyConstraints::FREEZE_ROTATION_Z,
    RigidbodyConstraints::FREEZE_ROTATION,
    RigidbodyConstraints::FREEZE_ALL,
};

}  // namespace

RigidBody::RigidBody() {
    // There is no motion state, so poses are read from the body's world transform, and no shape
    // yet, so a unit inertia stands in until a shape gives a real one.
    btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, nullptr, btVector3(1, 1, 1));
    m_body = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet object back to this component; the user index marks what kind of object
    // the pointer belongs to.
    m_body->setUserPointer(this);
    m_body->setUserIndex(PhysicsSystem::BODY_OBJECT);
    // No collider has joined yet, so automatic rolling and spinning friction come out as 0 here
    // and ApplyMaterial has to run again once a round one does.
    ApplyMaterial();
    ApplyDamping();
    ApplySleepThreshold();
}

RigidBody::~RigidBody() {
    // Must happen in the destructor's body, while m_body and the other members still exist; they
    // are destroyed right after it.
    if (m_system) m_system->RemoveBody(*this);
}

void RigidBody::OnEnable() {
    PhysicsSystem* system = PhysicsSystem::Current();
    // Without a system the component still keeps its settings and Bullet body, and m_system stays
    // null, so later calls take their paths for a body outside any world.
    if (!system) {
        Log::Warning("RigidBody on '" + name() + "': no physics system runs; the body stays out of any world");
        return;
    }
    system->AddBody(*this);
}

void RigidBody::OnDisable() {
    if (m_system) m_system->RemoveBody(*this);
}

void RigidBody::OnDestroy() {
    if (m_system) m_system->RemoveBody(*this);
}

void RigidBody::MarkDirty() {
    if (m_system) m_system->BodyChanged(*this);
}

// ---- mass and kind

void RigidBody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is refused along with zero and negative values; isfinite
    // catches infinity. Zero matters because Bullet takes it to mean an immovable body.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("RigidBody on '" + name() + "': a mass must be positive; it stays " + std::to_string(m_mass));
        return;
    }
    m_mass = mass;
    // A kinematic body only remembers the mass; its Bullet mass properties stay untouched.
    if (m_isKinematic) return;
    if (btCollisionShape* shape = m_body->getCollisionShape()) {
        btVector3 inertia(0, 0, 0);
        // Inertia depends on both shape and mass, so it is worked out afresh from the shape for
        // the new mass.
        shape->calculateLocalInertia(mass, inertia);
        m_body->setMassProps(mass, inertia);
        m_body->updateInertiaTensor();
        // Bullet derives the effective inverse mass and the gravity force from the mass, so the
        // axis factors and gravity are set again after it.
        ApplyConstraints();
        ApplyGravitySetting();
    } else {
        m_body->setMassProps(mass, btVector3(1, 1, 1));
    }
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    // An unchanged value must return here, or setting it again would wipe the body's speed.
    if (m_isKinematic == isKinematic) return;
    m_isKinematic = isKinematic;
    // A body set free starts at rest; one taken over by code keeps no speed of its own.
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    MarkDirty();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (m_useGravity == useGravity) return;
    m_useGravity = useGravity;
    ApplyGravitySetting();
    if (m_inWorld) m_body->activate(true);
}

void RigidBody::ApplyGravitySetting() {
    int flags = m_body->getFlags();
    btVector3 gravity(0, 0, 0);
    if (m_useGravity) {
        // With the flag clear, Bullet may overwrite the body's gravity with the world's when the
        // body is added or the world's gravity changes.
        flags &= ~BT_DISABLE_WORLD_GRAVITY;
        // Prefers the system that holds the body, then the running one, then the default, so a
        // body made before any system still has a sensible gravity.
        if (PhysicsSystem* system = m_system ? m_system : PhysicsSystem::Current())
            gravity = ToBullet(system->gravity());
        else
            gravity = btVector3(0, PhysicsSystem::DEFAULT_GRAVITY_Y, 0);
    } else {
        // Zero gravity alone is not enough: without this flag Bullet would put the world's gravity
        // back when the body is added to a world.
        flags |= BT_DISABLE_WORLD_GRAVITY;
    }
    m_body->setFlags(flags);
    m_body->setGravity(gravity);
}

// ---- velocity

Vector3 RigidBody::velocity() const {
    return FromBullet(m_body->getLinearVelocity());
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (m_isKinematic) return;  // a kinematic body's speed comes from how code moves it
    m_body->setLinearVelocity(ToBullet(velocity));
    // Setting a zero velocity does not wake the body, so stopping one that already sleeps leaves
    // it asleep.
    if (!IsZero(velocity)) m_body->activate(true);
}

Vector3 RigidBody::angularVelocity() const {
    return FromBullet(m_body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (m_isKinematic) return;
    m_body->setAngularVelocity(ToBullet(angularVelocity));
    if (!IsZero(angularVelocity)) m_body->activate(true);
}

// ---- material and damping

void RigidBody::SetDrag(float drag) {
    m_drag = std::max(drag, 0.0f);
    ApplyDamping();
}

void RigidBody::SetAngularDrag(float angularDrag) {
    m_angularDrag = std::max(angularDrag, 0.0f);
    ApplyDamping();
}

void RigidBody::ApplyDamping() {
    m_body->setDamping(DampingOf(m_drag), DampingOf(m_angularDrag));
}

void RigidBody::SetFriction(float friction) {
    m_friction = std::max(friction, 0.0f);
    ApplyMaterial();
}

void RigidBody::SetRollingFriction(float rollingFriction) {
    // Not clamped, unlike friction: a negative value is the request for the automatic choice in
    // ApplyMaterial.
    m_rollingFriction = rollingFriction;
    ApplyMaterial();
}

void RigidBody::SetSpinningFriction(float spinningFriction) {
    m_spinningFriction = spinningFriction;
    ApplyMaterial();
}

void RigidBody::SetRestitution(float restitution) {
    m_restitution = std::clamp(restitution, 0.0f, 1.0f);
    ApplyMaterial();
}

bool RigidBody::hasRoundCollider() const {
    // Reads the list as it stands, without the Flush that colliders() does, so it sees only
    // colliders that have already joined.
    return std::any_of(m_colliders.begin(), m_colliders.end(), [](const Collider* c) { return c->round(); });
}

void RigidBody::ApplyMaterial() {
    bool round = hasRoundCollider();
    m_body->setFriction(m_friction);
    // Zero counts as an explicit choice and switches rolling friction off even for a ball; at the
    // default of -1 a body with a round collider gets 0.02 and others get 0.
    m_body->setRollingFriction(m_rollingFriction >= 0 ? m_rollingFriction : (round ? ROUND_ROLLING_FRICTION : 0.0f));
    m_body->setSpinningFriction(m_spinningFriction >= 0 ? m_spinningFriction
                                                        : (round ? ROUND_SPINNING_FRICTION : 0.0f));
    m_body->setRestitution(m_restitution);
}

void RigidBody::SetSleepThreshold(float threshold) {
    m_sleepThreshold = std::max(threshold, 0.0f);
    ApplySleepThreshold();
}

void RigidBody::ApplySleepThreshold() {
    // The default of 0.25 units a second gives 0.25 * 1.25 = 0.3125 radians a second for turning.
    m_body->setSleepingThresholds(m_sleepThreshold, m_sleepThreshold * ANGULAR_SLEEP_FACTOR);
}

void RigidBody::SetConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    ApplyConstraints();
}

void RigidBody::ApplyConstraints() {
    // A factor of 0 cancels motion on that world axis and 1 leaves it alone. FREEZE_POSITION_Y by
    // itself gives a linear factor of (1, 0, 1) and an angular one of (1, 1, 1).
    auto free = [&](RigidbodyConstraints flag) { return HasConstraint(m_constraints, flag) ? 0.0f : 1.0f; };
    m_body->setLinearFactor(btVector3(free(RigidbodyConstraints::FREEZE_POSITION_X),
                                      free(RigidbodyConstraints::FREEZE_POSITION_Y),
                                      free(RigidbodyConstraints::FREEZE_POSITION_Z)));
    m_body->setAngularFactor(btVector3(free(RigidbodyConstraints::FREEZE_ROTATION_X),
                                       free(RigidbodyConstraints::FREEZE_ROTATION_Y),
                                       free(RigidbodyConstraints::FREEZE_ROTATION_Z)));
}

void RigidBody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    m_collisionDetectionMode = mode;
    ApplyContinuousDetection();
}

void RigidBody::ApplyContinuousDetection() {
    // The result depends on the shape's size, so this has to run again when the shape changes. All
    // modes other than DISCRETE are treated alike.
    const btCollisionShape* shape = m_body->getCollisionShape();
    if (m_collisionDetectionMode == CollisionDetectionMode::DISCRETE || !shape) {
        // A motion threshold of 0 turns Bullet's continuous test off.
        m_body->setCcdMotionThreshold(0);
        m_body->setCcdSweptSphereRadius(0);
        return;
    }
    // A step that moves the body further than about half its thinnest size sweeps a sphere that fits inside
    // it along the motion, and stops it at the first thing in the way.
    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    btVector3 half = (max - min) * 0.5f;
    // The lower limit keeps the threshold above 0, which would switch the test off. A shape with
    // half extents (0.5, 0.1, 0.5) has a thinnest of 0.1, so it sweeps a sphere of radius 0.09
    // once a step moves it more than 0.05.
    float thinnest = std::max(std::min({half.x(), half.y(), half.z()}), 1e-4f);
    m_body->setCcdMotionThreshold(thinnest * 0.5f);
    m_body->setCcdSweptSphereRadius(thinnest * 0.9f);
}

// ---- pose

Vector3 RigidBody::position() const {
    // Outside the world the Bullet transform may be out of date, so the node's transform is the
    // pose.
    if (!m_inWorld) return transform().position();
    return FromBullet(m_body->getWorldTransform().getOrigin());
}

Quaternion RigidBody::rotation() const {
    if (!m_inWorld) return transform().rotation();
    return FromBullet(m_body->getWorldTransform().getRotation());
}

void RigidBody::MovePosition(const Vector3& position) {
    // A body that is out of the world with no change pending has no step to carry out the move, so
    // the node is set at once. A dirty one is queued, even if it has not entered the world yet.
    if (!m_system || (!m_inWorld && !m_dirty)) {
        transform().SetPosition(position);
        return;
    }
    // A second call before the move is carried out replaces the target. Position and rotation have
    // separate flags, so moving one does not disturb the other.
    m_movePosition = position;
    m_hasMovePosition = true;
    m_system->QueueMove(*this);
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!m_system || (!m_inWorld && !m_dirty)) {
        transform().SetRotation(rotation);
        return;
    }
    m_moveRotation = rotation;
    m_hasMoveRotation = true;
    m_system->QueueMove(*this);
}

// ---- forces

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    // Returning early on a zero force keeps a script that adds nothing every frame from holding
    // the body awake.
    if (m_isKinematic || IsZero(force)) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::FORCE:
            m_body->applyCentralForce(f);
            break;
        // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration of
        // 3 on a mass of 2 is applied as a force of 6.
        case ForceMode::ACCELERATION:
            m_body->applyCentralForce(f * m_mass);
            break;
        case ForceMode::IMPULSE:
            m_body->applyCentralImpulse(f);
            break;
        // The same for impulses: a change of 3 on a mass of 2 becomes an impulse of 6, which
        // alters the speed by 3 at once, whatever the step length.
        case ForceMode::VELOCITY_CHANGE:
            m_body->applyCentralImpulse(f * m_mass);
            break;
    }
    // Bullet does not move a sleeping body, so the push would have no effect without waking it.
    m_body->activate(true);
}

void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns a force given in the body's own axes into world axes; AddForce does the checks.
    AddForce(rotation() * force, mode);
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_isKinematic || IsZero(torque)) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::FORCE:
            m_body->applyTorque(t);
            break;
        case ForceMode::ACCELERATION:
            // Bullet multiplies a torque by the inverse inertia, so applying inertia * t yields an
            // angular acceleration of t. An axis without inertia gets no torque.
            m_body->applyTorque(WorldInertia(*m_body) * t);
            break;
        case ForceMode::IMPULSE:
            m_body->applyTorqueImpulse(t);
            break;
        case ForceMode::VELOCITY_CHANGE:
            // Writes the velocity directly, so inertia plays no part. The angular factor has to be
            // multiplied in by hand, or a frozen axis would start to turn.
            m_body->setAngularVelocity(m_body->getAngularVelocity() + t * m_body->getAngularFactor());
            break;
    }
    m_body->activate(true);
}

void RigidBody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (m_isKinematic || IsZero(force)) return;
    AddForce(force, mode);
    // The lever arm runs from the body's position to the point. A force of (0, 10, 0) applied 2
    // units along x gives a torque of (0, 0, 20); a force through the centre gives none. The
    // parameter hides the method, hence this->.
    AddTorque(Vector3::Cross(position - this->position(), force), mode);
}

// ---- sleep

void RigidBody::Sleep() {
    // Speeds are cleared first so that the body does not carry on with its old motion when
    // something wakes it.
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    m_body->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    // The argument forces the wake-up, since Bullet otherwise ignores the call for static and
    // kinematic objects.
    m_body->activate(true);
}

bool RigidBody::IsSleeping() const {
    return m_body->getActivationState() == ISLAND_SLEEPING;
}

const std::vector<Collider*>& RigidBody::colliders() const {
    // Applies waiting collider changes first. The returned reference is to the live list, so it
    // changes as colliders join or leave; copy it before changing colliders in a loop.
    if (m_system) m_system->Flush();
    return m_colliders;
}

// ---- fields

void RigidBody::LoadFields(const Fields& fields) {
    // Each field starts from its current value, so a field missing from the template changes
    // nothing. Mass comes before isKinematic because SetMass does not pass it to Bullet for a
    // kinematic body.
    float mass = m_mass;
    fields.Read("mass", mass);
    if (mass != m_mass) SetMass(mass);
    bool flag = m_isKinematic;
    fields.Read("isKinematic", flag);
    SetIsKinematic(flag);
    flag = m_useGravity;
    fields.Read("useGravity", flag);
    SetUseGravity(flag);
    fields.Read("drag", m_drag);
    fields.Read("angularDrag", m_angularDrag);
    // The setters are bypassed here, so their limits are repeated; Bullet gets the values from the
    // Apply calls at the end.
    m_drag = std::max(m_drag, 0.0f);
    m_angularDrag = std::max(m_angularDrag, 0.0f);
    fields.Read("friction", m_friction);
    fields.Read("rollingFriction", m_rollingFriction);
    fields.Read("spinningFriction", m_spinningFriction);
    fields.Read("restitution", m_restitution);
    m_friction = std::max(m_friction, 0.0f);
    m_restitution = std::clamp(m_restitution, 0.0f, 1.0f);
    fields.Read("sleepThreshold", m_sleepThreshold);
    m_sleepThreshold = std::max(m_sleepThreshold, 0.0f);

    if (const auto* value = fields.Find("constraints")) {
        if (value->is_number_unsigned() || value->is_number_integer()) {
            // Bits that name no constraint are dropped: 133 is 128 + 4 + 1, and only the 4
            // (FREEZE_POSITION_Y) survives.
            m_constraints = static_cast<RigidbodyConstraints>(
                value->get<std::uint32_t>() & static_cast<std::uint32_t>(RigidbodyConstraints::FREEZE_ALL));
        } else if (value->is_array() || value->is_string()) {
            RigidbodyConstraints set = RigidbodyConstraints::NONE;
            // A single name is wrapped into a list of one so that both forms share the loop. An
            // empty list clears all constraints.
            nlohmann::ordered_json list = value->is_array() ? *value : nlohmann::ordered_json::array({*value});
            for (const auto& entry : list) {
                bool known = false;
                // An entry that is not a string skips the search and is warned about like an
                // unknown name; the valid entries around it still count.
                for (std::size_t i = 0; i < std::size(CONSTRAINT_NAMES) && entry.is_string(); ++i)
                    if (entry.get<std::string>() == CONSTRAINT_NAMES[i]) {
                        set = set | CONSTRAINT_VALUES[i];
                        known = true;
                    }
                if (!known) fields.Warn("constraints", "names an unknown constraint " + entry.dump());
            }
            m_constraints = set;
        } else {
            fields.Warn("constraints", "is neither a number nor a list of names");
        }
    }
    if (const auto* value = fields.Find("collisionDetectionMode")) {
        static const char* const NAMES[] = {"DISCRETE", "CONTINUOUS", "CONTINUOUS_DYNAMIC", "CONTINUOUS_SPECULATIVE"};
        // Stays -1 for an unknown name or an unsuitable type, which leads to the warning and keeps
        // the current mode. The index of a name is cast to the enum, so NAMES must follow the
        // enum's order.
        int mode = -1;
        if (value->is_number_integer()) mode = value->get<int>();
        for (int i = 0; i < 4 && value->is_string(); ++i)
            if (value->get<std::string>() == NAMES[i]) mode = i;
        if (mode >= 0 && mode < 4)
            m_collisionDetectionMode = static_cast<CollisionDetectionMode>(mode);
        else
            fields.Warn("collisionDetectionMode", "is not a known mode");
    }
    // Comes after SetIsKinematic, which clears both speeds when the kind changes. For a kinematic
    // body the values read here are ignored.
    Vector3 v = velocity();
    fields.Read("velocity", v);
    SetVelocity(v);
    v = angularVelocity();
    fields.Read("angularVelocity", v);
    SetAngularVelocity(v);

    // Brings Bullet in line with the fields written directly above; mass, kind and gravity already
    // went through their setters.
    ApplyMaterial();
    ApplyDamping();
    ApplySleepThreshold();
    ApplyConstraints();
    ApplyContinuousDetection();
}

}  // namespace Engine
