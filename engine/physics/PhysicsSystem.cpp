/*
 * Builds and takes apart the Bullet world, and applies gravity and the collision matrix, either
 * from callers or from a loaded scene's settings. Gravity reaches the bodies at once, while a new
 * matrix only marks the filters dirty for a later refresh. Colliders, bodies and forces hold
 * pointers back to the system, so the destructor clears those before it frees the world.
 */
#include "engine/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsSystemDetail.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;
using namespace PhysicsDetail;

// ---------------------------------------------------------------------------------------------------------
// lifetime

PhysicsSystem::PhysicsSystem() {
    if (s_current) Log::Error("a second physics system was made while one runs");
    s_current = this;
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps plain pointers to these four parts and does not own them, so they must be
    // made before it and outlive it.
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_configuration.get());
    m_world->setGravity(ToBullet(m_gravity));
    // Sleeping bodies and static colliders keep their boxes; whoever moves one updates its box.
    m_world->setForceUpdateAllAabbs(false);
    // The active scene's settings apply; so do those of a scene loaded beside it that brings physics settings
    // of its own (the main scene holding the match loads additively after the boot scene).
    m_sceneLoaded = SceneManager::sceneLoaded.Subscribe(nullptr, [this](Scene& scene, LoadSceneMode) {
        // Without a current world the settings are ignored.
        if (!World::TryCurrent()) return;
        if (&scene == SceneManager::GetActiveScene() || scene.settings().contains("physics"))
            ApplySceneSettings(scene.settings());
    });
}

PhysicsSystem::~PhysicsSystem() {
    // The handler captures this, so it has to be gone before anything it would touch is torn down.
    m_sceneLoaded.Reset();
    // The runtime destroys every scene object first; anything still here lets go of the world now.
    for (RigidBody* body : m_bodies) {
        if (body->m_inWorld) m_world->removeRigidBody(body->m_body.get());
        for (Collider* collider : body->m_colliders) {
            // Colliders can outlive the system; clearing both pointers keeps them from calling
            // into it later.
            collider->m_body = nullptr;
            collider->m_system = nullptr;
        }
        body->m_colliders.clear();
        body->m_nextOnNode = nullptr;
        body->m_inWorld = false;
        body->m_index = -1;
        body->m_system = nullptr;
        // The Bullet body lives on with its RigidBody, so it must drop its plain pointer to the
        // compound before the compound is freed.
        body->m_body->setCollisionShape(nullptr);
        body->m_compound.reset();
    }
    for (Collider* collider : m_statics) {
        // Has to precede the reset, as the world still holds a pointer to the object.
        m_world->removeCollisionObject(collider->m_static.get());
        collider->m_static.reset();
        collider->m_staticIndex = -1;
        collider->m_system = nullptr;
    }
    for (Collider* first : m_collidersOnNode)
        for (Collider* collider = first; collider;) {
            // Read before the link is cleared, or the walk would end at the first collider of the
            // node.
            Collider* next = collider->m_nextOnNode;
            collider->m_nextOnNode = nullptr;
            collider->m_onNode = false;
            collider->m_system = nullptr;
            collider = next;
        }
    m_collidersOnNode.clear();
    m_bodiesOnNode.clear();
    for (auto& ref : m_pending)
        if (Collider* collider = ref.get()) {
            // A queued collider may not be linked to any node yet, so the loop above does not have
            // to have reached it.
            collider->m_queued = false;
            collider->m_system = nullptr;
        }
    for (ConstantForce* force : m_constantForces) force->m_system = nullptr;
    // Reverse order of construction: the world goes first because it uses the parts freed after
    // it.
    m_world.reset();
    m_solver.reset();
    m_broadphase.reset();
    m_dispatcher.reset();
    m_configuration.reset();
    // If a newer system has taken over as the current one, its pointer stays.
    if (s_current == this) s_current = nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// settings

void PhysicsSystem::SetGravity(const Vector3& gravity) {
    m_gravity = gravity;
    m_world->setGravity(ToBullet(gravity));                        // Bullet updates only the bodies awake now...
    // m_bodies also holds enabled bodies outside the world, which Bullet's own call cannot reach.
    for (RigidBody* body : m_bodies) body->ApplyGravitySetting();  // ...so sleeping ones get it here
}

void PhysicsSystem::SetCollisionMatrix(const CollisionMatrix& matrix) {
    // An equal matrix returns early and costs no filter refresh.
    if (matrix == m_matrix) return;
    m_matrix = matrix;
    m_filtersDirty = true;
}

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
    // Edits a copy so that SetCollisionMatrix can compare it with the old matrix. Changing
    // m_matrix in place would make the two equal, and the filters would not be marked dirty.
    CollisionMatrix matrix = m_matrix;
    matrix.Set(a, b, collide);
    SetCollisionMatrix(matrix);
}

void PhysicsSystem::ApplySceneSettings(const nlohmann::ordered_json& settings) {
    auto physics = settings.find("physics");
    if (physics == settings.end()) return;
    if (!physics->is_object()) {
        Log::Warning("scene physics settings are not an object");
        return;
    }
    if (auto gravity = physics->find("gravity"); gravity != physics->end()) {
        // The types are checked first because get throws on a value that is not a number. Integers
        // pass too, so [0, -9.81, 0] is accepted. A malformed list leaves the present gravity in
        // force, and the matrix below is still read.
        if (gravity->is_array() && gravity->size() == 3 && (*gravity)[0].is_number() && (*gravity)[1].is_number() &&
            (*gravity)[2].is_number())
            SetGravity(Vector3((*gravity)[0].get<float>(), (*gravity)[1].get<float>(), (*gravity)[2].get<float>()));
        else
            Log::Warning("scene physics gravity is not a list of three numbers");
    }
    if (auto matrix = physics->find("collisionMatrix"); matrix != physics->end()) {
        // Loading starts from a default matrix, not the current one, so earlier SetLayerCollision
        // changes are not merged in.
        CollisionMatrix loaded;
        loaded.Load(*matrix);
        SetCollisionMatrix(loaded);
    }
}

void PhysicsSystem::SyncTransforms() {
    Flush();
    // Uses the same order as Step but simulates nothing, and pending MovePosition and MoveRotation
    // requests stay queued for the next step. The flush after it applies rebuilds that the sync
    // asks for.
    SyncPoses();
    Flush();
}

}  // namespace Engine
