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
    m_eventIndex.clear();
    if (CollisionListener::liveCount() == 0) {
        m_touching.clear();
        return;
    }
    m_touchingNow.clear();
    const int manifolds = m_dispatcher->getNumManifolds();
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
        Collider* colliderA = ColliderOf(objectA, first.m_index0);
        Collider* colliderB = ColliderOf(objectB, first.m_index1);
        if (!colliderA || !colliderB) continue;
        RigidBody* bodyA = colliderA->m_body;
        RigidBody* bodyB = colliderB->m_body;
        bool heard = colliderA->m_listeners.Any(colliderA->node()) || colliderB->m_listeners.Any(colliderB->node()) ||
                     (bodyA && bodyA->m_listeners.Any(bodyA->node())) ||
                     (bodyB && bodyB->m_listeners.Any(bodyB->node()));
        if (!heard) continue;
        // One event for each pair of colliders (a body's compound shape has a contact list per child).
        const std::uint64_t key = PairKey(colliderA->m_serial, colliderB->m_serial);
        m_touchingNow.push_back(key);
        const bool enter = !std::binary_search(m_touching.begin(), m_touching.end(), key);
        // A pair resting asleep stays in contact without a callback each step.
        if (!enter && !objectA->isActive() && !objectB->isActive()) continue;

        auto known = m_eventIndex.find(key);
        ContactEvent* event = nullptr;
        bool swapped = false;
        if (known != m_eventIndex.end()) {
            event = &m_events[known->second];
            swapped = event->a.collider.get() != colliderA;
        } else {
            m_eventIndex.emplace(key, m_events.size());
            event = &m_events.emplace_back();
            event->a = {Ref<Collider>(colliderA), Ref<RigidBody>(bodyA),
                        bodyA ? bodyA->m_stepStartVelocity : Vector3::zero};
            event->b = {Ref<Collider>(colliderB), Ref<RigidBody>(bodyB),
                        bodyB ? bodyB->m_stepStartVelocity : Vector3::zero};
            event->enter = enter;
        }
        const float sign = swapped ? -1.0f : 1.0f;
        btVector3 impulse(0, 0, 0);
        for (int k = 0; k < count && event->count < Collision::MAX_CONTACTS; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            const int at = event->count++;
            event->points[at] = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            event->normals[at] = FromBullet(point.m_normalWorldOnB) * sign;
            event->separations[at] = point.getDistance();
            impulse += point.m_normalWorldOnB * point.getAppliedImpulse();
        }
        event->impulseOnA += FromBullet(impulse) * sign;
    }
    std::sort(m_touchingNow.begin(), m_touchingNow.end());
    m_touchingNow.erase(std::unique(m_touchingNow.begin(), m_touchingNow.end()), m_touchingNow.end());
    m_touching.swap(m_touchingNow);
}

void PhysicsSystem::DispatchContacts() {
    if (m_events.empty()) return;
    // Callbacks may destroy anything, step queries or make new contacts; they see a list of their own.
    std::vector<ContactEvent> events;
    events.swap(m_events);
    for (const ContactEvent& event : events)
        for (int side = 0; side < 2; ++side) {
            const Side& self = side == 0 ? event.a : event.b;
            const Side& other = side == 0 ? event.b : event.a;
            const float sign = side == 0 ? 1.0f : -1.0f;
            Collision collision;
            collision.relativeVelocity = other.velocity - self.velocity;
            collision.impulse = event.impulseOnA * sign;
            collision.contactCount = event.count;
            for (int k = 0; k < event.count; ++k) {
                collision.points[k].point = event.points[k];
                collision.points[k].normal = event.normals[k] * sign;
                collision.points[k].separation = event.separations[k];
            }
            // The collider's node hears first, then its body's node when that is another one.
            for (int target = 0; target < 2; ++target) {
                Collider* selfCollider = self.collider.get();
                if (!selfCollider) break;
                RigidBody* selfBody = self.body.get();
                Node* node = &selfCollider->node();
                ListenerCache* cache = &selfCollider->m_listeners;
                if (target == 1) {
                    if (!selfBody || &selfBody->node() == &selfCollider->node()) break;
                    node = &selfBody->node();
                    cache = &selfBody->m_listeners;
                }
                // Indexes, not iterators: a callback may make or destroy listeners and so rebuild the list.
                for (std::size_t i = 0;; ++i) {
                    if (!self.collider.get() || (target == 1 && !self.body.get())) break;
                    Collider* otherCollider = other.collider.get();
                    if (!otherCollider) break;
                    const auto& entries = cache->For(*node);
                    if (i >= entries.size()) break;
                    ListenerCache::Entry entry = entries[i];
                    Component* component = entry.component.get();
                    if (!component || !component->isActiveAndEnabled()) continue;
                    collision.collider = otherCollider;
                    collision.rigidbody = other.body.get();
                    collision.node = &otherCollider->node();
                    collision.layer = otherCollider->node().layer();
                    collision.thisCollider = self.collider.get();
                    for (int k = 0; k < event.count; ++k) {
                        collision.points[k].thisCollider = collision.thisCollider;
                        collision.points[k].otherCollider = otherCollider;
                    }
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
    events.clear();
    if (m_events.empty()) m_events.swap(events);  // keep the storage for the next step
}

}  // namespace Engine
