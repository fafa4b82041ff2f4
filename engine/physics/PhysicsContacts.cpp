/*
 * Turns Bullet's contact manifolds into one event per touching collider pair, then hands each
 * event to the collision listeners on both sides. GatherContacts reads the manifolds and fills
 * m_events; DispatchContacts empties that list and makes the callbacks, so it must run after
 * gathering. Pairs are named by a key built from two collider serials, and the sorted keys in
 * m_touching carry over from one gathering to the next to tell Enter from Stay. Events hold Refs,
 * because callbacks may destroy the objects that later events name.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsSystemDetail.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;
using namespace PhysicsDetail;

// ---------------------------------------------------------------------------------------------------------
// contacts

void PhysicsSystem::GatherContacts() {
    m_events.clear();
    if (CollisionListener::liveCount() == 0) {
        // With the old pairs forgotten, contacts that still exist when a listener next appears are
        // reported as Enter. The zero keeps the early return below from matching a nonzero epoch.
        m_touching.clear();
        m_gatheredEpoch = 0;
        return;
    }
    // A pile at rest: every pair that touches stays as it was and hears nothing, so nothing is visited.
    if (m_activeBodies == 0 && m_bodiesFellAsleep == 0 && m_gatheredEpoch == CollisionListener::epoch()) return;
    // A changed epoch forces a full pass even over sleeping bodies, so pairs that had no listener
    // before can still get their Enter.
    m_gatheredEpoch = CollisionListener::epoch();

    const int manifolds = m_dispatcher->getNumManifolds();
    // Open-addressed table from pair key to index in m_events. The size is a power of two, so a
    // mask can replace the modulo, and at least twice the manifold count, so probing meets an
    // empty slot: 20 manifolds need 40 slots and get 64.
    std::size_t tableSize = 16;
    while (tableSize < static_cast<std::size_t>(manifolds) * 2) tableSize *= 2;
    if (m_eventSlots.size() < tableSize) m_eventSlots.resize(tableSize);
    // The table keeps its largest size, so the mask must come from the real size and not from the
    // one just computed.
    tableSize = m_eventSlots.size();
    // A key of 0 marks an empty slot; this relies on PairKey not giving 0 for a real pair.
    std::fill(m_eventSlots.begin(), m_eventSlots.end(), std::pair<std::uint64_t, std::uint32_t>{0, 0});
    const std::size_t tableMask = tableSize - 1;

    m_touchingNow.clear();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        // Bullet also finds kinematic bodies touching static colliders or each other; neither moves the
        // other, so no callback hears of it.
        if (objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject()) continue;
        const btManifoldPoint& first = manifold->getContactPoint(0);
        // The first point's shape indexes pick the colliders for the whole manifold.
        Collider* colliderA = ColliderOf(objectA, first.m_index0);
        Collider* colliderB = ColliderOf(objectB, first.m_index1);
        if (!colliderA || !colliderB) continue;
        RigidBody* bodyA = colliderA->m_body;
        RigidBody* bodyB = colliderB->m_body;
        // A listener on either collider's node or either body's node is enough. Pairs nobody hears
        // are left out of m_touchingNow too, so they start with Enter once somebody listens.
        bool heard = colliderA->m_listeners.Any(colliderA->node()) || colliderB->m_listeners.Any(colliderB->node()) ||
                     (bodyA && bodyA->m_listeners.Any(bodyA->node())) ||
                     (bodyB && bodyB->m_listeners.Any(bodyB->node()));
        if (!heard) continue;
        // One event for each pair of colliders (a body's compound shape has a contact list per child).
        const std::uint64_t key = PairKey(colliderA->m_serial, colliderB->m_serial);
        // Recorded before the sleep test below, otherwise a pair that slept through a pass would
        // get a second Enter on waking.
        m_touchingNow.push_back(key);
        // The search needs m_touching sorted, which the end of the previous pass took care of.
        const bool enter = !std::binary_search(m_touching.begin(), m_touching.end(), key);
        // A pair resting asleep stays in contact without a callback each step.
        if (!enter && !objectA->isActive() && !objectB->isActive()) continue;

        // The shift takes the upper half of the product, which depends on the whole key; a taken
        // slot sends the probe to the next one, wrapping at the end.
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & tableMask;
        while (m_eventSlots[at].first != 0 && m_eventSlots[at].first != key) at = (at + 1) & tableMask;
        ContactEvent* event = nullptr;
        bool swapped = false;
        if (m_eventSlots[at].first == key) {
            // Slots hold indexes because m_events may move its storage as it grows; this pointer
            // is used only until the next manifold.
            event = &m_events[m_eventSlots[at].second];
            // Another manifold of the same pair may list the two colliders in the opposite order.
            // Its normals and impulse must then be negated to fit the event's a and b.
            swapped = event->a.collider.get() != colliderA;
        } else {
            m_eventSlots[at] = {key, static_cast<std::uint32_t>(m_events.size())};
            event = &m_events.emplace_back();
            // These are the velocities saved at the start of the step, so listeners see the
            // approach speed and not what the solver left. A collider without a body counts as
            // standing still.
            event->a = {Ref<Collider>(colliderA), Ref<RigidBody>(bodyA),
                        bodyA ? bodyA->m_stepStartVelocity : Vector3::zero};
            event->b = {Ref<Collider>(colliderB), Ref<RigidBody>(bodyB),
                        bodyB ? bodyB->m_stepStartVelocity : Vector3::zero};
            event->enter = enter;
        }
        const float sign = swapped ? -1.0f : 1.0f;
        btVector3 impulse(0, 0, 0);
        // The limit is shared by the pair's manifolds: if earlier ones left room for one point,
        // this one adds one.
        for (int k = 0; k < count && event->count < Collision::MAX_CONTACTS; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            const int slot = event->count++;
            // The contact point is the middle between the two surface points, which lie apart when
            // the shapes overlap or have a gap.
            event->points[slot] = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from B towards A, so the impulse summed along it is the one
            // acting on A.
            event->normals[slot] = FromBullet(point.m_normalWorldOnB) * sign;
            event->separations[slot] = point.getDistance();
            impulse += point.m_normalWorldOnB * point.getAppliedImpulse();
        }
        event->impulseOnA += FromBullet(impulse) * sign;
    }
    // A pair with several manifolds pushed its key several times. Sorting puts equal keys together
    // for unique and gives the next pass its binary search order.
    std::sort(m_touchingNow.begin(), m_touchingNow.end());
    m_touchingNow.erase(std::unique(m_touchingNow.begin(), m_touchingNow.end()), m_touchingNow.end());
    m_touching.swap(m_touchingNow);
}

// Calls each side's listeners with the event seen from that side. Expects m_events as
// GatherContacts left it, and leaves it empty.
void PhysicsSystem::DispatchContacts() {
    if (m_events.empty()) return;
    // Callbacks may destroy anything, step queries or make new contacts; they see a list of their own.
    std::vector<ContactEvent> events;
    // m_dispatching is an empty vector kept for its capacity. The two swaps pass that capacity to
    // m_events, and a nested dispatch started by a callback finds both members usable.
    events.swap(m_dispatching);
    events.swap(m_events);  // m_events takes the spare storage
    for (const ContactEvent& event : events)
        for (int side = 0; side < 2; ++side) {
            const Side& self = side == 0 ? event.a : event.b;
            const Side& other = side == 0 ? event.b : event.a;
            const float sign = side == 0 ? 1.0f : -1.0f;
            Collision collision;
            // Velocity of the other as seen from self: self at 3 and other at -1 on one axis give
            // -4, and the other side gets +4.
            collision.relativeVelocity = other.velocity - self.velocity;
            collision.impulse = event.impulseOnA * sign;
            collision.contactCount = event.count;
            for (int k = 0; k < event.count; ++k) {
                collision.points[k].point = event.points[k];
                // Stored normals point towards a, so flipping them for b makes the normal point
                // towards the listener's own side in both cases.
                collision.points[k].normal = event.normals[k] * sign;
                collision.points[k].separation = event.separations[k];
            }
            // The collider's node hears first, then its body's node when that is another one.
            for (int target = 0; target < 2; ++target) {
                // Read again for each target, since the callbacks of the first may have destroyed
                // the collider or its body.
                Collider* selfCollider = self.collider.get();
                if (!selfCollider) break;
                RigidBody* selfBody = self.body.get();
                Node* node = &selfCollider->node();
                ListenerCache* cache = &selfCollider->m_listeners;
                if (target == 1) {
                    // Without this test a body on the collider's own node would make the same
                    // listeners hear the contact twice.
                    if (!selfBody || &selfBody->node() == &selfCollider->node()) break;
                    node = &selfBody->node();
                    cache = &selfBody->m_listeners;
                }
                // Indexes, not iterators: a callback may make or destroy listeners and so rebuild the list.
                for (std::size_t i = 0;; ++i) {
                    // Must come before cache and node are used, because both point into the
                    // collider or body that the last callback may have destroyed.
                    if (!self.collider.get() || (target == 1 && !self.body.get())) break;
                    Collider* otherCollider = other.collider.get();
                    if (!otherCollider) break;
                    const auto& entries = cache->For(*node);
                    if (i >= entries.size()) break;
                    // A copy, because a callback that rebuilds the list would leave a reference
                    // dangling.
                    ListenerCache::Entry entry = entries[i];
                    Component* component = entry.component.get();
                    if (!component || !component->isActiveAndEnabled()) continue;
                    // Filled in again for each listener, so that a body destroyed by an earlier
                    // callback is not passed on.
                    collision.collider = otherCollider;
                    collision.rigidbody = other.body.get();
                    collision.node = &otherCollider->node();
                    collision.layer = otherCollider->node().layer();
                    collision.thisCollider = self.collider.get();
                    for (int k = 0; k < event.count; ++k) {
                        collision.points[k].thisCollider = collision.thisCollider;
                        collision.points[k].otherCollider = otherCollider;
                    }
                    // An exception is logged and stops here, so the remaining listeners and events
                    // still get their turn.
                    try {
                        if (event.enter)
                            entry.listener->OnCollisionEnter(collision);
                        else
                            entry.listener->OnCollisionStay(collision);
                    } catch (const std::exception& e) {
                        Log::Error("a collision callback on '" + component->name() + "' threw: " + e.what());
                    } catch (...) {
                        Log::Error("a collision callback on '" + component->name() + "' threw");
                    }
                }
            }
        }
    // Releases the Refs but keeps the capacity, which goes back to m_dispatching unless a nested
    // dispatch left a larger buffer there.
    events.clear();
    if (m_dispatching.capacity() < events.capacity()) m_dispatching.swap(events);  // keep it for the next step
}

}  // namespace Engine
