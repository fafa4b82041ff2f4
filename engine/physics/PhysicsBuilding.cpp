/*
 * Keeps the Bullet world in step with the bodies, colliders and constant forces that register
 * here. Most changes are not made at once: a component gets a flag and a place in a list, and
 * Flush works the lists off in a fixed order. It first gives each collider a body or makes it
 * static, then rebuilds dirty bodies, then dirty statics, and last refreshes filters. Chains of
 * components per node slot let Resolve find the nearest body by walking up the parents. A Bullet
 * object must leave the world before its shape is replaced.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsSystemDetail.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;
using namespace PhysicsDetail;

// ---------------------------------------------------------------------------------------------------------
// registration

void PhysicsSystem::AddBody(RigidBody& body) {
    body.m_system = this;
    // The body remembers its place so that RemoveBody can find it without a search.
    body.m_index = static_cast<int>(m_bodies.size());
    m_bodies.push_back(&body);
    LinkToNode(body);
    // Colliders below that are already known (static ones, or those of a body further up) come over at the
    // next flush; colliders not yet enabled find this body when they are.
    body.node().ForEachInSubtree([this](Node& node) {
        for (Collider* collider = FirstColliderOn(node); collider; collider = collider->m_nextOnNode)
            QueueCollider(*collider);
        return true;
    });
    BodyChanged(body);
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
    UnlinkFromNode(body);
    // Comes first, while the shape is still set: the shape pointer and the compound may be cleared
    // only once the world has let go of the body.
    TakeOutOfWorld(body);
    for (Collider* collider : body.m_colliders) {
        collider->m_body = nullptr;
        collider->m_childIndex = -1;
        QueueCollider(*collider);  // it becomes static, or joins another body, unless it goes too
    }
    body.m_colliders.clear();
    body.m_body->setCollisionShape(nullptr);
    body.m_compound.reset();
    // The last body fills the gap: removing A from [A, B, C] leaves [C, B] with C's index now 0.
    // The order of m_bodies is therefore not the order of registration.
    if (body.m_index >= 0 && body.m_index < static_cast<int>(m_bodies.size()) && m_bodies[body.m_index] == &body) {
        RigidBody* last = m_bodies.back();
        m_bodies[body.m_index] = last;
        last->m_index = body.m_index;
        m_bodies.pop_back();
    }
    // Set after the swap, because a body that was itself the last one had its old index written
    // back there.
    body.m_index = -1;
    // An entry may still wait in m_dirtyBodies; with the flag down, Flush passes over it.
    body.m_dirty = false;
    body.m_system = nullptr;
}

// May be called repeatedly: the node link, the serial and the pending entry are each guarded, so a
// second call before the flush adds nothing.
void PhysicsSystem::QueueCollider(Collider& collider) {
    collider.m_system = this;
    LinkToNode(collider);
    // Zero means no serial yet. Releasing a collider does not reset it, so one that is queued
    // again later keeps its number.
    if (collider.m_serial == 0) collider.m_serial = m_nextSerial++;
    if (collider.m_queued) return;
    collider.m_queued = true;
    m_pending.emplace_back(&collider);
}

void PhysicsSystem::ReleaseCollider(Collider& collider) {
    // The pending list is not searched. If the collider is queued again before the flush it is
    // listed twice; the first entry lowers the flag and the second is skipped.
    collider.m_queued = false;
    if (collider.m_body) DetachFromBody(collider);
    if (collider.m_static) DestroyStatic(collider);
    UnlinkFromNode(collider);
    collider.m_system = nullptr;
}

RigidBody* PhysicsSystem::FirstBodyOn(const Node& node) const {
    const std::uint32_t slot = node.slotIndex();
    // The table grows only when something is linked, so a slot past its end is a node with no
    // body.
    return slot < m_bodiesOnNode.size() ? m_bodiesOnNode[slot] : nullptr;
}

Collider* PhysicsSystem::FirstColliderOn(const Node& node) const {
    const std::uint32_t slot = node.slotIndex();
    return slot < m_collidersOnNode.size() ? m_collidersOnNode[slot] : nullptr;
}

// Appends at the tail, so bodies on one node stay in registration order. There is no linked flag
// as there is for colliders: a body must be unlinked before it is linked again, or its chain would
// loop back on itself.
void PhysicsSystem::LinkToNode(RigidBody& body) {
    const std::uint32_t slot = body.node().slotIndex();
    if (slot >= m_bodiesOnNode.size()) m_bodiesOnNode.resize(slot + 1, nullptr);
    body.m_nextOnNode = nullptr;
    RigidBody** link = &m_bodiesOnNode[slot];
    while (*link) link = &(*link)->m_nextOnNode;
    *link = &body;
}

void PhysicsSystem::UnlinkFromNode(RigidBody& body) {
    // The slot is read from the node again here, so the body must still have its node when it is
    // removed.
    const std::uint32_t slot = body.node().slotIndex();
    if (slot >= m_bodiesOnNode.size()) return;
    for (RigidBody** link = &m_bodiesOnNode[slot]; *link; link = &(*link)->m_nextOnNode)
        if (*link == &body) {
            *link = body.m_nextOnNode;
            break;
        }
    body.m_nextOnNode = nullptr;
}

void PhysicsSystem::LinkToNode(Collider& collider) {
    // QueueCollider comes here on each call, and linking twice would break the chain.
    if (collider.m_onNode) return;
    const std::uint32_t slot = collider.node().slotIndex();
    if (slot >= m_collidersOnNode.size()) m_collidersOnNode.resize(slot + 1, nullptr);
    collider.m_nextOnNode = nullptr;
    Collider** link = &m_collidersOnNode[slot];
    while (*link) link = &(*link)->m_nextOnNode;
    *link = &collider;
    collider.m_onNode = true;
}

void PhysicsSystem::UnlinkFromNode(Collider& collider) {
    if (!collider.m_onNode) return;
    const std::uint32_t slot = collider.node().slotIndex();
    if (slot < m_collidersOnNode.size())
        for (Collider** link = &m_collidersOnNode[slot]; *link; link = &(*link)->m_nextOnNode)
            if (*link == &collider) {
                *link = collider.m_nextOnNode;
                break;
            }
    collider.m_nextOnNode = nullptr;
    collider.m_onNode = false;
}

void PhysicsSystem::AddConstantForce(ConstantForce& force) {
    force.m_system = this;
    m_constantForces.push_back(&force);
}

void PhysicsSystem::RemoveConstantForce(ConstantForce& force) {
    // A force that is not in the list is accepted; then just its pointer is cleared. Erasing in
    // place keeps the others in order.
    auto it = std::find(m_constantForces.begin(), m_constantForces.end(), &force);
    if (it != m_constantForces.end()) m_constantForces.erase(it);
    force.m_system = nullptr;
}

// Passes the change to whatever holds the collider now: its body, its own static object, or
// neither. A collider held by neither that is not enabled is left alone.
void PhysicsSystem::ColliderChanged(Collider& collider) {
    if (collider.m_body) {
        BodyChanged(*collider.m_body);
    } else if (collider.m_static) {
        MarkStaticDirty(collider);
    } else if (collider.isActiveAndEnabled()) {
        QueueCollider(collider);  // it had no usable shape; it may have one now
    }
}

void PhysicsSystem::MarkStaticDirty(Collider& collider) {
    // The present static object stays in the world, unchanged, until Flush replaces it.
    if (collider.m_staticDirty) return;
    collider.m_staticDirty = true;
    m_dirtyStatics.emplace_back(&collider);
}

// A layer affects the broadphase filter but not the shape, so the filter is changed in place and
// nothing is rebuilt.
void PhysicsSystem::ColliderLayerChanged(Collider& collider) {
    if (collider.m_body) {
        BodyFilterChanged(*collider.m_body);
    } else if (collider.m_static) {
        std::uint32_t group = ColliderBit(collider);
        RefreshFilter(*collider.m_static, group, MaskOf(group));
    }
}

void PhysicsSystem::BodyChanged(RigidBody& body) {
    // A body not registered here is ignored, which is why AddBody sets m_system before it calls
    // this.
    if (body.m_dirty || body.m_system != this) return;
    body.m_dirty = true;
    m_dirtyBodies.emplace_back(&body);
}

void PhysicsSystem::QueueMove(RigidBody& body) {
    // However often a body moves, it is listed once. The flag has to be lowered when m_moves is
    // worked off, or later moves would not be queued.
    if (body.m_movePending) return;
    body.m_movePending = true;
    m_moves.emplace_back(&body);
}

void PhysicsSystem::BodyFilterChanged(RigidBody& body) {
    if (!body.m_inWorld || body.m_dirty) return;  // a rebuild sets the filter anyway
    std::uint32_t group = GroupOf(body);
    RefreshFilter(*body.m_body, group, MaskOf(group));
}

// ---------------------------------------------------------------------------------------------------------
// pending changes

void PhysicsSystem::Flush() {
    // A call made from within a flush returns at once; what it wanted done is in the lists and is
    // picked up by the next pass or the next flush.
    if (m_flushing) return;
    m_flushing = true;
    // Resolving a collider can dirty a body and rebuilding cannot queue colliders, so this settles quickly.
    for (int pass = 0; pass < 4; ++pass) {
        if (m_pending.empty() && m_dirtyBodies.empty() && m_dirtyStatics.empty()) break;
        std::vector<Ref<Collider>> pending;
        // Swapped out, so that anything queued while the loop runs goes into a fresh list and does
        // not disturb the one being walked.
        pending.swap(m_pending);
        for (auto& ref : pending)
            if (Collider* collider = ref.get(); collider && collider->m_queued) {
                collider->m_queued = false;
                Resolve(*collider);
            }
        std::vector<Ref<RigidBody>> bodies;
        // Bodies follow colliders because Resolve changes which colliders a body has: a body that
        // gains five in one pass is rebuilt once.
        bodies.swap(m_dirtyBodies);
        for (auto& ref : bodies)
            if (RigidBody* body = ref.get(); body && body->m_dirty) {
                // Lowered before the rebuild, since BodyChanged ignores a body whose flag is still
                // up.
                body->m_dirty = false;
                RebuildBody(*body);
            }
        std::vector<Ref<Collider>> statics;
        statics.swap(m_dirtyStatics);
        for (auto& ref : statics)
            if (Collider* collider = ref.get(); collider && collider->m_staticDirty) {
                collider->m_staticDirty = false;
                // Since it was marked, the collider may have joined a body, which did away with
                // its static object.
                if (!collider->m_static) continue;
                DestroyStatic(*collider);
                BuildStatic(*collider);
            }
    }
    // Done last, so objects built above are covered too; they already carry filters from the
    // current matrix, and RefreshFilter returns early for them.
    if (m_filtersDirty) {
        m_filtersDirty = false;
        RefreshAllFilters();
    }
    m_flushing = false;
}

void PhysicsSystem::Resolve(Collider& collider) {
    // The collider may have been disabled, or handed to another system, since it was queued.
    if (collider.m_system != this || !collider.isActiveAndEnabled()) return;
    // The nearest enabled body on the collider's node or above it.
    RigidBody* found = nullptr;
    for (Node* node = &collider.node(); node && !found; node = node->parent()) found = FirstBodyOn(*node);
    // Still with the same body: a new place in it shows in the transform versions at the next sync.
    if (found && found == collider.m_body) return;
    if (!found && collider.m_static) return;  // still static; its pose follows the node at the next sync
    if (collider.m_body) DetachFromBody(collider);
    if (collider.m_static) DestroyStatic(collider);
    if (found) {
        // No shape is made here: the body is rebuilt once for all its new colliders, whereas a
        // static collider is built on the spot.
        found->m_colliders.push_back(&collider);
        collider.m_body = found;
        BodyChanged(*found);
    } else {
        BuildStatic(collider);
    }
}

bool PhysicsSystem::EnsureShape(Collider& collider, const Vector3& scale) {
    if (collider.m_shape && !collider.m_shapeDirty && collider.m_shapeScale.Equals(scale)) return true;
    // Nothing in the world refers to the old shape any more: callers took its owner out first.
    constexpr float MIN_SCALE = 1e-6f;
    // Expects sizes without sign, as callers pass Abs. A node flattened to (1, 0, 2) is built at
    // (1, 0.000001, 2), so no side is zero.
    Vector3 safe(std::max(scale.x, MIN_SCALE), std::max(scale.y, MIN_SCALE), std::max(scale.z, MIN_SCALE));
    collider.m_shape = collider.CreateShape(safe);
    // The scale asked for is stored, not the raised one, because the next call compares it with
    // what it is given.
    collider.m_shapeScale = scale;
    collider.m_shapeDirty = false;
    // The dirty flag is already down, but a null shape fails the test at the top, so the next call
    // tries again.
    if (!collider.m_shape) return false;
    collider.m_shape->setUserPointer(&collider);
    return true;
}

void PhysicsSystem::TakeOutOfWorld(RigidBody& body) {
    if (!body.m_inWorld) return;
    // Done while the body is still in the world, so that a sleeping body resting on it wakes and
    // can fall.
    WakeAround(*body.m_body);
    m_world->removeRigidBody(body.m_body.get());
    body.m_inWorld = false;
}

void PhysicsSystem::DetachFromBody(Collider& collider) {
    RigidBody& body = *collider.m_body;
    TakeOutOfWorld(body);
    auto it = std::find(body.m_colliders.begin(), body.m_colliders.end(), &collider);
    if (it != body.m_colliders.end()) body.m_colliders.erase(it);
    // The body's shape may hold this collider's shape; it is rebuilt before the body returns to the world.
    body.m_body->setCollisionShape(nullptr);
    body.m_compound.reset();
    collider.m_body = nullptr;
    collider.m_childIndex = -1;
    BodyChanged(body);
}

// Remakes the Bullet side of a body from its components: shape, mass, flags, pose and filter. The
// btRigidBody itself is kept, so a dynamic body carries its velocity through the rebuild.
void PhysicsSystem::RebuildBody(RigidBody& body) {
    if (body.m_inWorld) {
        m_world->removeRigidBody(body.m_body.get());
        body.m_inWorld = false;
    }
    btRigidBody& rigid = *body.m_body;
    rigid.setCollisionShape(nullptr);
    body.m_compound.reset();
    // A body without colliders stays registered but out of the world; it is marked dirty again
    // when a collider joins.
    if (body.m_system != this || body.m_colliders.empty()) return;

    Transform& transform = body.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    // Records the transform state this build is based on, so that later changes can be told from
    // it.
    body.m_version = transform.version();
    body.m_syncedPosition = position;
    body.m_syncedRotation = rotation;
    body.m_syncedScale = scale;
    const btTransform pose = MakeTransform(position, rotation);
    const btTransform inverse = pose.inverse();

    // Every collider's shape at its world scale, placed relative to the body.
    std::vector<Collider*> parts;
    parts.reserve(body.m_colliders.size());
    bool allTriggers = true;
    for (Collider* collider : body.m_colliders) {
        collider->m_childIndex = -1;
        Transform& own = collider->transform();
        // A collider without a shape is left out but stays in m_colliders, so a later change to it
        // still reaches this body through ColliderChanged.
        if (!EnsureShape(*collider, Abs(own.lossyScale()))) continue;
        if (&collider->node() == &body.node()) {
            // On the same node the offset is just the scaled centre: (0, 1, 0) at scale 2 gives
            // (0, 2, 0). A zero centre gives exactly zero, without rounding from the inverse pose,
            // which the single-shape test below looks for.
            collider->m_localPosition = Vector3::Scale(scale, collider->m_center);
            collider->m_localRotation = Quaternion::identity;
        } else {
            // The world pose of the collider seen from the body: with an unrotated body at x = 5
            // and the collider's centre at x = 7, the offset is 2.
            btTransform local = inverse * MakeTransform(own.TransformPoint(collider->m_center), own.rotation());
            collider->m_localPosition = FromBullet(local.getOrigin());
            collider->m_localRotation = FromBullet(local.getRotation());
        }
        collider->m_version = own.version();
        allTriggers = allTriggers && collider->m_isTrigger;
        parts.push_back(collider);
    }
    if (parts.empty()) return;

    btCollisionShape* shape = nullptr;
    Collider* first = parts.front();
    if (parts.size() == 1 && first->m_localPosition.Equals(Vector3::zero) &&
        first->m_localRotation.Equals(Quaternion::identity)) {
        shape = first->m_shape.get();  // one collider at the body's origin: no compound around it
    } else {
        // The first argument turns on Bullet's tree over the child shapes, used here from nine
        // children up; the second reserves room for them.
        body.m_compound = std::make_unique<btCompoundShape>(parts.size() > 8, static_cast<int>(parts.size()));
        for (Collider* collider : parts) {
            // Read before the add, so it is the index the new child is about to get.
            collider->m_childIndex = body.m_compound->getNumChildShapes();
            body.m_compound->addChildShape(MakeTransform(collider->m_localPosition, collider->m_localRotation),
                                           collider->m_shape.get());
        }
        shape = body.m_compound.get();
    }
    // Bullet does not own shapes: the compound belongs to the body and its children to their
    // colliders, and these must outlive their use here.
    rigid.setCollisionShape(shape);

    // Drops the flags this method decides on, so a body that was kinematic or all triggers before
    // does not keep them by accident.
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.m_isKinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Not marked static: a kinematic body stays in the list of moving bodies, so it can fall asleep
        // when left alone and wake when moved, instead of keeping its neighbours awake forever.
    } else {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(body.m_mass, inertia);
        rigid.setMassProps(body.m_mass, inertia);
    }
    // The flag covers the whole body, so one solid collider among several triggers is enough to
    // leave it off.
    if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Must follow setMassProps: for a mass of 0 Bullet sets the static flag itself, and writing
    // the flags worked out above takes it off again.
    rigid.setCollisionFlags(flags);
    rigid.setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between this pose and the world
    // pose; setting both keeps a rebuild from looking like a sudden motion.
    rigid.setInterpolationWorldTransform(pose);
    rigid.updateInertiaTensor();  // the world inertia follows the pose: set that first
    if (body.m_isKinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    rigid.setInterpolationLinearVelocity(rigid.getLinearVelocity());
    rigid.setInterpolationAngularVelocity(rigid.getAngularVelocity());
    body.ApplyMaterial();
    body.ApplyDamping();
    body.ApplyConstraints();
    body.ApplySleepThreshold();
    body.ApplyContinuousDetection();

    const std::uint32_t group = GroupOf(body);
    m_world->addRigidBody(&rigid, ToFilter(group), ToFilter(MaskOf(group)));
    // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite
    // the body's own setting.
    body.ApplyGravitySetting();
    rigid.activate(true);
    body.m_inWorld = true;
    body.m_awake = true;
}

void PhysicsSystem::BuildStatic(Collider& collider) {
    Transform& transform = collider.transform();
    // Without a shape the collider ends up with neither body nor static object; ColliderChanged
    // queues it again once it changes.
    if (!EnsureShape(collider, Abs(transform.lossyScale()))) return;
    const Vector3 position = transform.TransformPoint(collider.m_center);
    const Quaternion rotation = transform.rotation();
    collider.m_version = transform.version();
    collider.m_syncedPosition = position;
    collider.m_syncedRotation = rotation;

    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.m_shape.get());
    object->setWorldTransform(MakeTransform(position, rotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.m_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(collider.m_friction);
    object->setRollingFriction(collider.m_rollingFriction);
    object->setRestitution(collider.m_restitution);
    object->setUserPointer(&collider);
    // The user pointer has no type of its own; this index marks the object as one that stands for
    // a static collider.
    object->setUserIndex(STATIC_OBJECT);
    const std::uint32_t group = ColliderBit(collider);
    m_world->addCollisionObject(object.get(), ToFilter(group), ToFilter(MaskOf(group)));
    object->setActivationState(ISLAND_SLEEPING);  // never simulated; its box moves only when we move it
    // The world holds a plain pointer and m_static owns the object, so it has to leave the world
    // before m_static is reset.
    collider.m_static = std::move(object);
    collider.m_staticIndex = static_cast<int>(m_statics.size());
    m_statics.push_back(&collider);
    // Done once the object is in the world, so that sleeping bodies near it wake and react to it.
    WakeAround(*collider.m_static);
}

void PhysicsSystem::DestroyStatic(Collider& collider) {
    if (!collider.m_static) return;
    WakeAround(*collider.m_static);
    m_world->removeCollisionObject(collider.m_static.get());
    // The collider keeps its shape, which EnsureShape uses again if neither the scale nor the
    // shape settings have changed.
    collider.m_static.reset();
    int index = collider.m_staticIndex;
    if (index >= 0 && index < static_cast<int>(m_statics.size()) && m_statics[index] == &collider) {
        Collider* last = m_statics.back();
        m_statics[index] = last;
        last->m_staticIndex = index;
        m_statics.pop_back();
    }
    collider.m_staticIndex = -1;
}

void PhysicsSystem::RefreshFilter(btCollisionObject& object, std::uint32_t group, std::uint32_t mask) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // No proxy means the object is not in the world; it gets its filter when it is added.
    if (!proxy) return;
    // Returning early also avoids waking: a full refresh disturbs only the objects whose filter
    // really changed.
    if (FromFilter(proxy->m_collisionFilterGroup) == group && FromFilter(proxy->m_collisionFilterMask) == mask) return;
    proxy->m_collisionFilterGroup = ToFilter(group);
    proxy->m_collisionFilterMask = ToFilter(mask);
    // A fresh proxy drops the pairs the new filter forbids and finds the ones it now allows.
    m_world->refreshBroadphaseProxy(&object);
    // A static object has no motion to resume, so the bodies around it are woken instead.
    if (object.getInternalType() == btCollisionObject::CO_RIGID_BODY)
        object.activate(true);
    else
        WakeAround(object);
}

void PhysicsSystem::RefreshAllFilters() {
    for (RigidBody* body : m_bodies)
        if (body->m_inWorld) {
            std::uint32_t group = GroupOf(*body);
            RefreshFilter(*body->m_body, group, MaskOf(group));
        }
    for (Collider* collider : m_statics) {
        std::uint32_t group = ColliderBit(*collider);
        RefreshFilter(*collider->m_static, group, MaskOf(group));
    }
}

std::uint32_t PhysicsSystem::GroupOf(const RigidBody& body) const {
    std::uint32_t group = 0;
    // A body with colliders on layers 8 and 9 gets both bits, 0x300.
    for (const Collider* collider : body.m_colliders) group |= ColliderBit(*collider);
    return group;
}

// Joins the rows of all layers in the group: if layer 8 collides with 0 and layer 9 with 10, a
// body holding both gets 0 and 10. A pair can thus pass this filter although only some of the
// body's colliders allow it.
std::uint32_t PhysicsSystem::MaskOf(std::uint32_t group) const {
    std::uint32_t mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if ((group >> layer) & 1u) mask |= m_matrix.Row(layer);
    return mask;
}

}  // namespace Engine
