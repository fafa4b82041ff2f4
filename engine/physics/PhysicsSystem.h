#pragma once
// The physics world: one Bullet discrete dynamics world (dbvt broadphase, sequential impulse solver) that
// the runtime steps once per fixed step.
//
// One step (FixedStep, after the components' FixedUpdate):
//   1. pending changes: colliders find their bodies, bodies rebuild their shapes, filters follow layers;
//   2. transforms moved by code since the last step teleport their bodies and static colliders
//      (Transform::version tells which), pending MovePosition/MoveRotation apply, ConstantForces push;
//   3. Bullet steps by Time::fixedDeltaTime();
//   4. every moving dynamic body (and each kinematic body that was moved) writes its pose to its node;
//   5. collision callbacks run (CollisionListener), after the world is no longer being walked.
// Bodies and colliders join in the order they are enabled and Bullet is fed in that order, so a run
// repeats exactly on one build.
//
// Queries go through Physics (Physics.h); they first apply pending changes but see transforms moved by
// code only after the next step or SyncTransforms. Layers are read live, so a node put on another layer
// leaves a mask's queries at once and its collision filter follows in the same call.
//
// The collision matrix and gravity come from the active scene's settings when it loads (CollisionMatrix.h
// shows the format).
//
// Sections: lifetime · settings · queries · registration · pending changes · stepping · contacts, one file
// each group: PhysicsSystem.cpp (lifetime, settings), PhysicsQueries.cpp, PhysicsBuilding.cpp (registration,
// pending changes: bodies and shapes), PhysicsStepping.cpp, PhysicsContacts.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btVector3;

namespace Engine {

class Collider;
class ConstantForce;
class Node;
class RigidBody;

class PhysicsSystem final : public EngineSystem {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    // Queries of unlimited length are cut here: far beyond any scene, short enough for float precision.
    static constexpr float MAX_QUERY_DISTANCE = 100000.0f;
    static constexpr float DEFAULT_GRAVITY_Y = -9.81f;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The running runtime's physics system; null when none runs.
    static PhysicsSystem* Current() { return s_current; }

    // One step of Time::fixedDeltaTime(); the runtime calls it once per fixed step.
    void FixedStep() override;
    // One step of `seconds` (FixedStep's body; benchmarks and tools call it directly).
    void Step(float seconds);

    // ---- settings
    Vector3 gravity() const { return m_gravity; }
    void SetGravity(const Vector3& gravity);
    const CollisionMatrix& collisionMatrix() const { return m_matrix; }
    void SetCollisionMatrix(const CollisionMatrix& matrix);
    void SetLayerCollision(int a, int b, bool collide);
    // Reads "physics" from a scene's settings: "gravity" and "collisionMatrix", each only when present.
    void ApplySceneSettings(const nlohmann::ordered_json& settings);

    // ---- state
    std::int64_t stepCount() const { return m_steps; }
    // Enabled rigid bodies, and colliders standing alone as static objects (after pending changes).
    int bodyCount() const { return static_cast<int>(m_bodies.size()); }
    int staticColliderCount() {
        Flush();
        return static_cast<int>(m_statics.size());
    }
    // Applies pending changes and pushes every moved transform to the world now.
    void SyncTransforms();
    btDiscreteDynamicsWorld& world() { return *m_world; }

    // ---- queries (see Physics.h)
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                 std::uint32_t layerMask);
    void RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits, float maxDistance,
                    std::uint32_t layerMask);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                    std::uint32_t layerMask);
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                   std::uint32_t layerMask);

private:
    friend class Collider;
    friend class ConstantForce;
    friend class RigidBody;
    struct ContactEvent;
    struct Side;
    // What a Bullet object's user index says its user pointer is.
    static constexpr int BODY_OBJECT = 1;    // a RigidBody
    static constexpr int STATIC_OBJECT = 2;  // a Collider of its own

    // ---- registration (called by the components)
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void QueueCollider(Collider& collider);
    void ReleaseCollider(Collider& collider);
    void AddConstantForce(ConstantForce& force);
    void RemoveConstantForce(ConstantForce& force);
    void ColliderChanged(Collider& collider);  // its shape or material changed
    void ColliderLayerChanged(Collider& collider);
    void MarkStaticDirty(Collider& collider);
    void BodyChanged(RigidBody& body);  // needs its shape, mass or kind rebuilt
    void BodyFilterChanged(RigidBody& body);
    void QueueMove(RigidBody& body);

    // ---- pending changes
    void Flush();
    void Resolve(Collider& collider);
    void RebuildBody(RigidBody& body);
    void BuildStatic(Collider& collider);
    void DestroyStatic(Collider& collider);
    void DetachFromBody(Collider& collider);
    void TakeOutOfWorld(RigidBody& body);
    bool EnsureShape(Collider& collider, const Vector3& scale);
    void RefreshFilter(btCollisionObject& object, std::uint32_t group, std::uint32_t mask);
    void RefreshAllFilters();
    std::uint32_t GroupOf(const RigidBody& body) const;
    // The bodies and colliders the system knows, by their node (see m_bodiesOnNode).
    RigidBody* FirstBodyOn(const Node& node) const;
    Collider* FirstColliderOn(const Node& node) const;
    void LinkToNode(RigidBody& body);
    void UnlinkFromNode(RigidBody& body);
    void LinkToNode(Collider& collider);
    void UnlinkFromNode(Collider& collider);
    std::uint32_t MaskOf(std::uint32_t group) const;

    // ---- stepping
    void SyncPoses();
    void SyncBody(RigidBody& body);
    void SyncStatic(Collider& collider);
    void ApplyMoves();
    void ApplyConstantForces();
    void WriteBack();
    void WakeAround(const btVector3& min, const btVector3& max);
    void WakeAround(btCollisionObject& object);

    // ---- contacts
    void GatherContacts();
    void DispatchContacts();

    static inline PhysicsSystem* s_current = nullptr;

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;

    std::vector<RigidBody*> m_bodies;  // every enabled body, in world or not
    std::vector<Collider*> m_statics;  // colliders that are static objects of their own
    std::vector<Ref<Collider>> m_pending;
    std::vector<Ref<RigidBody>> m_dirtyBodies;
    std::vector<Ref<Collider>> m_dirtyStatics;
    std::vector<ConstantForce*> m_constantForces;
    // By node slot index (Object::slotIndex): the first known body and collider on that node, each
    // chained to the next one in the order they became known. Finding a collider's body or a body's
    // colliders walks nodes, never components.
    std::vector<RigidBody*> m_bodiesOnNode;
    std::vector<Collider*> m_collidersOnNode;
    std::vector<Ref<RigidBody>> m_moves;  // bodies with a MovePosition or MoveRotation for the next step
    bool m_filtersDirty = false;
    bool m_flushing = false;

    CollisionMatrix m_matrix;
    Vector3 m_gravity{0.0f, DEFAULT_GRAVITY_Y, 0.0f};
    std::int64_t m_steps = 0;
    std::uint32_t m_nextSerial = 1;

    std::vector<std::uint64_t> m_touching;     // pairs in contact after the last step, sorted
    std::vector<std::uint64_t> m_touchingNow;  // scratch
    std::vector<ContactEvent> m_events;
    std::vector<ContactEvent> m_dispatching;  // the events being dispatched (storage kept between steps)
    // Collider pair -> its event this step: open addressing over a power-of-two table, key 0 empty.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_eventSlots;
    // What the last write-back saw, and the listener epoch of the last gathering: with no body awake,
    // none just asleep and the same listeners, no contact can have changed.
    std::uint64_t m_syncedChanges = 0;  // Transform::changeCount() after the last full sync
    int m_activeBodies = 0;
    int m_bodiesFellAsleep = 0;
    std::uint64_t m_gatheredEpoch = 0;
    std::vector<btCollisionObject*> m_candidates;  // scratch for overlap queries
    Subscription m_sceneLoaded;
};

}  // namespace Engine
