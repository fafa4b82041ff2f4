/*
 * Runs one physics step and carries poses both ways between nodes and Bullet. Poses changed by
 * code enter Bullet before the simulation, results return to the nodes after it, and contacts are
 * gathered and dispatched last. Transform versions tie the two directions together: each sync or
 * write-back stores the version it saw, so a pose that physics wrote itself is not taken for a
 * teleport on the next step.
 */
#include "engine/physics/PhysicsSystem.h"

#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsSystemDetail.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;
using namespace PhysicsDetail;

namespace {

// Wakes the dynamic bodies whose broadphase boxes meet a tested box. Boxes are compared, not
// shapes, so a body that is near without touching is woken too.
class WakeBodies final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY && !object->isStaticOrKinematicObject())
            object->activate(true);
        return true;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// stepping

void PhysicsSystem::FixedStep() {
    Step(Time::fixedDeltaTime());
}

void PhysicsSystem::Step(float seconds) {
    // The negated comparison also refuses NaN, which fails every comparison; infinity passes it
    // and is stopped by isfinite.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    Flush();
    SyncPoses();
    // SyncPoses can mark bodies and statics for rebuilding, for instance after a scale change.
    // This second flush handles those marks before Bullet steps; the first one handled changes
    // queued before the call.
    Flush();
    ApplyMoves();
    ApplyConstantForces();
    const bool listening = CollisionListener::liveCount() > 0;
    if (listening)
        for (RigidBody* body : m_bodies) {
            // A sleeping body stands still (Bullet zeroes its velocity when its island sleeps).
            const btRigidBody& rigid = *body->m_body;
            // Taken before the simulation because solving contacts alters the velocity.
            body->m_stepStartVelocity =
                body->m_inWorld && rigid.isActive() ? FromBullet(rigid.getLinearVelocity()) : Vector3::zero;
        }
    // Zero substeps puts Bullet in variable step mode: it simulates exactly one step of this
    // length, with no leftover time carried over and no interpolation between steps.
    m_world->stepSimulation(seconds, 0, seconds);
    ++m_steps;
    WriteBack();
    GatherContacts();
    DispatchContacts();
}

void PhysicsSystem::SyncPoses() {
    // No transform moved since the last sync (a resting pile writes nothing back): nothing to visit.
    if (Transform::changeCount() == m_syncedChanges) return;
    // A dirty body is left out because it is still waiting for a rebuild.
    for (RigidBody* body : m_bodies)
        if (body->m_inWorld && !body->m_dirty) SyncBody(*body);
    for (Collider* collider : m_statics) SyncStatic(*collider);
    m_syncedChanges = Transform::changeCount();
}

void PhysicsSystem::SyncBody(RigidBody& body) {
    btRigidBody& rigid = *body.m_body;
    Transform& transform = body.transform();
    // The version is a cheap first filter. A changed version does not prove a changed pose, so the
    // values are compared below.
    if (transform.version() != body.m_version) {
        const Vector3 scale = transform.lossyScale();
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        body.m_version = transform.version();
        if (!scale.Equals(body.m_syncedScale)) {
            BodyChanged(body);  // the shapes follow the new scale
            return;
        }
        if (!position.Equals(body.m_syncedPosition) || !rotation.Equals(body.m_syncedRotation)) {
            // Set from code: a teleport. A kinematic body moved this way carries no velocity into its contacts.
            const btTransform pose = MakeTransform(position, rotation);
            rigid.setWorldTransform(pose);
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
            // Bullet refreshes only the boxes of active objects here, so the box is brought up to
            // date together with the pose.
            m_world->updateSingleAabb(&rigid);
            body.m_syncedPosition = position;
            body.m_syncedRotation = rotation;
        }
    }
    // Colliders on child nodes that moved against the body reshape it.
    for (Collider* collider : body.m_colliders) {
        // A collider on the body's own node cannot move against it.
        if (&collider->node() == &body.node() || !collider->m_shape) continue;
        Transform& own = collider->transform();
        if (own.version() == collider->m_version) continue;
        collider->m_version = own.version();
        // The collider's pose in the body's frame, with the body's scale left out. With an
        // unrotated body at (10,0,0) and a collider centre at (12,1,0) the local position is
        // (2,1,0); moving both by the same amount leaves it unchanged, so no rebuild follows.
        const btTransform local = MakeTransform(transform.position(), transform.rotation()).inverse() *
                                  MakeTransform(own.TransformPoint(collider->m_center), own.rotation());
        const Vector3 localPosition = FromBullet(local.getOrigin());
        const Quaternion localRotation = FromBullet(local.getRotation());
        constexpr float TOLERANCE = 1e-5f;
        // The comparison is with the stored local pose, which is not updated here, so slow drift
        // adds up until it crosses the tolerance. The inner fabs is needed because q and -q are
        // the same rotation: a dot of -1 counts as no change. The rotation limit comes to about
        // half a degree.
        if ((localPosition - collider->m_localPosition).sqrMagnitude() > TOLERANCE * TOLERANCE ||
            std::fabs(std::fabs(Quaternion::Dot(localRotation, collider->m_localRotation)) - 1.0f) > TOLERANCE ||
            !Abs(own.lossyScale()).Equals(collider->m_shapeScale)) {
            BodyChanged(body);
            return;
        }
    }
}

void PhysicsSystem::ApplyMoves() {
    if (m_moves.empty()) return;
    std::vector<Ref<RigidBody>> moves;
    // The list is taken over first, so a move queued while this loop runs lands in m_moves instead
    // of changing the vector being walked.
    moves.swap(m_moves);
    for (auto& ref : moves) {
        RigidBody* body = ref.get();
        // The body may have been destroyed since it was queued, and a second entry for the same
        // body finds the flag already cleared.
        if (!body || !body->m_movePending) continue;
        body->m_movePending = false;
        if (!body->m_inWorld) continue;
        btRigidBody& rigid = *body->m_body;
        // Starts from the current pose, so a move of position alone keeps the rotation, and the
        // other way round.
        btTransform target = rigid.getWorldTransform();
        if (body->m_hasMovePosition) target.setOrigin(ToBullet(body->m_movePosition));
        if (body->m_hasMoveRotation) target.setRotation(ToBullet(body->m_moveRotation.normalized()));
        body->m_hasMovePosition = false;
        body->m_hasMoveRotation = false;
        rigid.setWorldTransform(target);
        // A kinematic body keeps its old interpolation pose, so Bullet derives the velocity that pushes
        // whatever is in the way; a dynamic body simply jumps there.
        if (!body->m_isKinematic) rigid.setInterpolationWorldTransform(target);
        rigid.activate(true);
        m_world->updateSingleAabb(&rigid);
        // Makes WriteBack write this pose to the node; a kinematic body would otherwise be skipped
        // there.
        body->m_movedThisStep = true;
    }
    moves.clear();
    // Hands the emptied vector back to reuse its storage, unless new moves were queued meanwhile.
    if (m_moves.empty()) m_moves.swap(moves);
}

void PhysicsSystem::SyncStatic(Collider& collider) {
    Transform& transform = collider.transform();
    if (transform.version() == collider.m_version) return;
    const Vector3 scale = Abs(transform.lossyScale());
    const Vector3 position = transform.TransformPoint(collider.m_center);
    const Quaternion rotation = transform.rotation();
    collider.m_version = transform.version();
    if (!scale.Equals(collider.m_shapeScale)) {
        MarkStaticDirty(collider);
        return;
    }
    if (position.Equals(collider.m_syncedPosition) && rotation.Equals(collider.m_syncedRotation)) return;
    btCollisionObject& object = *collider.m_static;
    // Wakes the bodies around the old box, such as those resting on this collider, which would
    // otherwise sleep on in mid-air. It must come before updateSingleAabb, because WakeAround
    // reads the box stored in the proxy. The second call below then wakes bodies around the new
    // place.
    WakeAround(object);
    object.setWorldTransform(MakeTransform(position, rotation));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    m_world->updateSingleAabb(&object);
    WakeAround(object);
    collider.m_syncedPosition = position;
    collider.m_syncedRotation = rotation;
}

void PhysicsSystem::ApplyConstantForces() {
    for (ConstantForce* force : m_constantForces) force->Apply();
}

void PhysicsSystem::WriteBack() {
    m_activeBodies = 0;
    m_bodiesFellAsleep = 0;
    for (RigidBody* body : m_bodies) {
        if (!body->m_inWorld) continue;
        const btRigidBody& rigid = *body->m_body;
        const bool active = rigid.isActive();
        m_activeBodies += active;
        // Kinematic bodies take their pose from code, so they never count as moving here, though
        // an active one is included in m_activeBodies.
        bool moving = !body->m_isKinematic && active;
        // A body that fell asleep during this step still moved in it: it is written once more.
        bool fellAsleep = !moving && body->m_awake && !body->m_isKinematic;
        m_bodiesFellAsleep += fellAsleep;
        if (!moving && !fellAsleep && !body->m_movedThisStep) continue;
        // Remembers the state for the next step. A body that sleeps after moving is written once
        // with m_awake still true; this sets it to false, and the following step skips the body.
        body->m_awake = moving;
        body->m_movedThisStep = false;
        const btTransform& pose = rigid.getWorldTransform();
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        // Reading the pose back refreshes the cached world values, so the next change bumps the version.
        body->m_syncedPosition = transform.position();
        // The pose is stored as the node returns it, since conversion through a parent can round
        // it differently from Bullet's value and SyncBody compares with what the node returns.
        body->m_syncedRotation = transform.rotation();
        body->m_version = transform.version();
        for (Collider* collider : body->m_colliders) {
            if (&collider->node() == &body->node()) continue;
            (void)collider->transform().position();
            // Moving the body's node moved its child nodes as well. Recording their versions
            // spares SyncBody from working out local poses that have not changed.
            collider->m_version = collider->transform().version();
        }
    }
}

void PhysicsSystem::WakeAround(const btVector3& min, const btVector3& max) {
    const btVector3 margin(WAKE_MARGIN, WAKE_MARGIN, WAKE_MARGIN);
    WakeBodies wake;
    // The margin catches bodies separated by a small gap: a box whose top is at y = 1 is tested up
    // to y = 1.05.
    m_broadphase->aabbTest(min - margin, max + margin, wake);
}

void PhysicsSystem::WakeAround(btCollisionObject& object) {
    // An object outside the world has no proxy, and then nothing is woken.
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
}

}  // namespace Engine
