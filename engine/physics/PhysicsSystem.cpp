#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;

namespace {

// How far around a removed or moved object sleeping bodies are woken.
constexpr float WAKE_MARGIN = 0.05f;

std::uint32_t LayerBit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}
std::uint32_t ColliderBit(const Collider& collider) {
    return LayerBit(collider.node().layer());
}
// Bullet keeps filters in ints; only their bits matter.
int ToFilter(std::uint32_t bits) {
    return static_cast<int>(bits);
}
std::uint32_t FromFilter(int filter) {
    return static_cast<std::uint32_t>(filter);
}
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(a) << 32) | b;
}

// The collider a hit or contact refers to: the shape's owner, or for a body's compound shape its child.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    const btCollisionShape* shape = object ? object->getCollisionShape() : nullptr;
    if (!shape) return nullptr;
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() == 0) return nullptr;
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) childIndex = 0;
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

// A collider a query may report: on a layer of the mask. A hit at fraction 0 began inside the collider.
Collider* QueryCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                        std::uint32_t mask) {
    Collider* collider = ColliderOf(object, info ? info->m_triangleIndex : -1);
    if (!collider || !(ColliderBit(*collider) & mask)) return nullptr;
    return collider;
}

class ClosestRay final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRay(std::uint32_t mask) : m_mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (FromFilter(proxy->m_collisionFilterGroup) & m_mask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0 || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* collider = QueryCollider(result.m_collisionObject, result.m_localShapeInfo, m_mask);
        if (!collider) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider_ = collider;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    Collider* collider_ = nullptr;
    btVector3 normal{0, 0, 0};

private:
    std::uint32_t m_mask;
};

class AllRays final : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider;
        btVector3 normal;
        float fraction;
    };
    explicit AllRays(std::uint32_t mask) : m_mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (FromFilter(proxy->m_collisionFilterGroup) & m_mask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        Collider* collider = QueryCollider(result.m_collisionObject, result.m_localShapeInfo, m_mask);
        if (!collider) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        btVector3 n = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({collider, n, result.m_hitFraction});
        return m_closestHitFraction;  // keep going: every hit counts
    }
    std::vector<Hit> hits;

private:
    std::uint32_t m_mask;
};

class ClosestSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit ClosestSweep(std::uint32_t mask) : m_mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (FromFilter(proxy->m_collisionFilterGroup) & m_mask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A sweep that starts overlapping a collider reports it at fraction 0: such colliders are skipped.
        if (result.m_hitFraction <= 0 || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* collider = QueryCollider(result.m_hitCollisionObject, result.m_localShapeInfo, m_mask);
        if (!collider) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        collider_ = collider;
        point = result.m_hitPointLocal;  // Bullet gives the hit point in world space
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    Collider* collider_ = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

private:
    std::uint32_t m_mask;
};

class CollectObjects final : public btBroadphaseAabbCallback {
public:
    CollectObjects(std::vector<btCollisionObject*>& out, std::uint32_t mask) : m_out(out), m_mask(mask) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (FromFilter(proxy->m_collisionFilterGroup) & m_mask)
            m_out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<btCollisionObject*>& m_out;
    std::uint32_t m_mask;
};

class WakeBodies final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY && !object->isStaticOrKinematicObject())
            object->activate(true);
        return true;
    }
};

// True when a convex shape overlaps the query box (their surfaces touching counts).
bool ConvexOverlaps(const btBoxShape& box, const btTransform& boxPose, const btCollisionShape& shape,
                    const btTransform& pose) {
    if (!shape.isConvex()) return true;  // only convex shapes exist here; anything else counts by its box
    const auto& convex = static_cast<const btConvexShape&>(shape);
    btGjkEpaSolver2::sResults result;
    // Distance works on the shapes without their margins and fails when those cores already overlap.
    if (!btGjkEpaSolver2::Distance(&box, boxPose, &convex, pose, btVector3(1, 0, 0), result)) return true;
    return result.distance <= box.getMargin() + convex.getMargin();
}

}  // namespace

// One contact pair of a step, gathered before any callback runs.
struct PhysicsSystem::Side {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vector3 velocity;
};

struct PhysicsSystem::ContactEvent {
    Side a;
    Side b;
    bool enter = false;
    int count = 0;
    std::array<Vector3, Collision::MAX_CONTACTS> points{};
    std::array<Vector3, Collision::MAX_CONTACTS> normals{};  // from b towards a
    std::array<float, Collision::MAX_CONTACTS> separations{};
    Vector3 impulseOnA;
};

// ---------------------------------------------------------------------------------------------------------
// lifetime

PhysicsSystem::PhysicsSystem() {
    if (s_current) Log::Error("a second physics system was made while one runs");
    s_current = this;
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_configuration.get());
    m_world->setGravity(ToBullet(m_gravity));
    // Sleeping bodies and static colliders keep their boxes; whoever moves one updates its box.
    m_world->setForceUpdateAllAabbs(false);
    m_sceneLoaded = SceneManager::sceneLoaded.Subscribe(nullptr, [this](Scene& scene, LoadSceneMode) {
        if (World::TryCurrent() && &scene == SceneManager::GetActiveScene()) ApplySceneSettings(scene.settings());
    });
}

PhysicsSystem::~PhysicsSystem() {
    m_sceneLoaded.Reset();
    // The runtime destroys every scene object first; anything still here lets go of the world now.
    for (RigidBody* body : m_bodies) {
        if (body->m_inWorld) m_world->removeRigidBody(body->m_body.get());
        for (Collider* collider : body->m_colliders) {
            collider->m_body = nullptr;
            collider->m_system = nullptr;
        }
        body->m_colliders.clear();
        body->m_inWorld = false;
        body->m_index = -1;
        body->m_system = nullptr;
        body->m_body->setCollisionShape(nullptr);
        body->m_compound.reset();
    }
    for (Collider* collider : m_statics) {
        m_world->removeCollisionObject(collider->m_static.get());
        collider->m_static.reset();
        collider->m_staticIndex = -1;
        collider->m_system = nullptr;
    }
    for (auto& ref : m_pending)
        if (Collider* collider = ref.get()) {
            collider->m_queued = false;
            collider->m_system = nullptr;
        }
    for (ConstantForce* force : m_constantForces) force->m_system = nullptr;
    m_world.reset();
    m_solver.reset();
    m_broadphase.reset();
    m_dispatcher.reset();
    m_configuration.reset();
    if (s_current == this) s_current = nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// settings

void PhysicsSystem::SetGravity(const Vector3& gravity) {
    m_gravity = gravity;
    m_world->setGravity(ToBullet(gravity));                        // Bullet updates only the bodies awake now...
    for (RigidBody* body : m_bodies) body->ApplyGravitySetting();  // ...so sleeping ones get it here
}

void PhysicsSystem::SetCollisionMatrix(const CollisionMatrix& matrix) {
    if (matrix == m_matrix) return;
    m_matrix = matrix;
    m_filtersDirty = true;
}

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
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
        if (gravity->is_array() && gravity->size() == 3 && (*gravity)[0].is_number() && (*gravity)[1].is_number() &&
            (*gravity)[2].is_number())
            SetGravity(Vector3((*gravity)[0].get<float>(), (*gravity)[1].get<float>(), (*gravity)[2].get<float>()));
        else
            Log::Warning("scene physics gravity is not a list of three numbers");
    }
    if (auto matrix = physics->find("collisionMatrix"); matrix != physics->end()) {
        CollisionMatrix loaded;
        loaded.Load(*matrix);
        SetCollisionMatrix(loaded);
    }
}

void PhysicsSystem::SyncTransforms() {
    Flush();
    SyncPoses();
    Flush();
}

// ---------------------------------------------------------------------------------------------------------
// queries

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                            std::uint32_t layerMask) {
    Flush();
    float length = direction.magnitude();
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return false;
    Vector3 dir = direction / length;
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + dir * distance);
    ClosestRay callback(layerMask);
    m_world->rayTest(from, to, callback);
    if (!callback.collider_) return false;
    float travelled = callback.m_closestHitFraction * distance;
    hit.collider = callback.collider_;
    hit.rigidbody = callback.collider_->m_body;
    hit.node = &callback.collider_->node();
    hit.distance = travelled;
    hit.point = origin + dir * travelled;
    hit.normal = FromBullet(callback.normal.safeNormalize());
    return true;
}

void PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                               float maxDistance, std::uint32_t layerMask) {
    hits.clear();
    Flush();
    float length = direction.magnitude();
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return;
    Vector3 dir = direction / length;
    AllRays callback(layerMask);
    m_world->rayTest(ToBullet(origin), ToBullet(origin + dir * distance), callback);
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const AllRays::Hit& a, const AllRays::Hit& b) { return a.fraction < b.fraction; });
    for (const auto& h : callback.hits) {
        RaycastHit out;
        out.collider = h.collider;
        out.rigidbody = h.collider->m_body;
        out.node = &h.collider->node();
        out.distance = h.fraction * distance;
        out.point = origin + dir * out.distance;
        btVector3 n = h.normal;
        out.normal = FromBullet(n.safeNormalize());
        hits.push_back(out);
    }
}

bool PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                               float maxDistance, std::uint32_t layerMask) {
    if (radius <= 0.0f) return Raycast(origin, direction, hit, maxDistance, layerMask);
    if (!std::isfinite(radius)) return false;
    Flush();
    float length = direction.magnitude();
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return false;
    Vector3 dir = direction / length;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * distance));
    ClosestSweep callback(layerMask);
    m_world->convexSweepTest(&sphere, from, to, callback, 0.0f);
    if (!callback.collider_) return false;
    hit.collider = callback.collider_;
    hit.rigidbody = callback.collider_->m_body;
    hit.node = &callback.collider_->node();
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = FromBullet(callback.point);
    hit.normal = FromBullet(callback.normal.safeNormalize());
    return true;
}

int PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                              std::uint32_t layerMask) {
    Flush();
    if (results.empty()) return 0;
    const Vector3 half = Abs(halfExtents);
    if (!std::isfinite(half.x) || !std::isfinite(half.y) || !std::isfinite(half.z)) return 0;
    const btVector3 boxMin = ToBullet(center - half);
    const btVector3 boxMax = ToBullet(center + half);
    m_candidates.clear();
    CollectObjects collect(m_candidates, layerMask);
    m_broadphase->aabbTest(boxMin, boxMax, collect);

    const float minimum = 1e-4f;
    btBoxShape box(btVector3(std::max(half.x, minimum), std::max(half.y, minimum), std::max(half.z, minimum)));
    const btTransform boxPose(btQuaternion::getIdentity(), ToBullet(center));
    std::size_t count = 0;
    auto test = [&](const btCollisionShape& shape, const btTransform& pose) {
        auto* collider = static_cast<Collider*>(shape.getUserPointer());
        if (!collider || !(ColliderBit(*collider) & layerMask)) return;
        btVector3 shapeMin, shapeMax;
        shape.getAabb(pose, shapeMin, shapeMax);
        if (!TestAabbAgainstAabb2(shapeMin, shapeMax, boxMin, boxMax)) return;
        bool inside = shapeMin.x() >= boxMin.x() && shapeMin.y() >= boxMin.y() && shapeMin.z() >= boxMin.z() &&
                      shapeMax.x() <= boxMax.x() && shapeMax.y() <= boxMax.y() && shapeMax.z() <= boxMax.z();
        if (inside || ConvexOverlaps(box, boxPose, shape, pose)) results[count++] = collider;
    };
    for (btCollisionObject* object : m_candidates) {
        const btCollisionShape* shape = object->getCollisionShape();
        if (!shape) continue;
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes() && count < results.size(); ++i)
                test(*compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i));
        } else {
            test(*shape, object->getWorldTransform());
        }
        if (count >= results.size()) break;
    }
    return static_cast<int>(count);
}

// ---------------------------------------------------------------------------------------------------------
// registration

void PhysicsSystem::AddBody(RigidBody& body) {
    body.m_system = this;
    body.m_index = static_cast<int>(m_bodies.size());
    m_bodies.push_back(&body);
    // Colliders below that are already known (static ones, or those of a body further up) come over at the
    // next flush; colliders not yet enabled find this body when they are.
    body.node().ForEachInSubtree([this](Node& node) {
        for (const auto& component : node.components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->m_system == this)
                QueueCollider(*collider);
        return true;
    });
    BodyChanged(body);
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
    TakeOutOfWorld(body);
    for (Collider* collider : body.m_colliders) {
        collider->m_body = nullptr;
        collider->m_childIndex = -1;
        QueueCollider(*collider);  // it becomes static, or joins another body, unless it goes too
    }
    body.m_colliders.clear();
    body.m_body->setCollisionShape(nullptr);
    body.m_compound.reset();
    if (body.m_index >= 0 && body.m_index < static_cast<int>(m_bodies.size()) && m_bodies[body.m_index] == &body) {
        RigidBody* last = m_bodies.back();
        m_bodies[body.m_index] = last;
        last->m_index = body.m_index;
        m_bodies.pop_back();
    }
    body.m_index = -1;
    body.m_dirty = false;
    body.m_system = nullptr;
}

void PhysicsSystem::QueueCollider(Collider& collider) {
    collider.m_system = this;
    if (collider.m_serial == 0) collider.m_serial = m_nextSerial++;
    if (collider.m_queued) return;
    collider.m_queued = true;
    m_pending.emplace_back(&collider);
}

void PhysicsSystem::ReleaseCollider(Collider& collider) {
    collider.m_queued = false;
    if (collider.m_body) DetachFromBody(collider);
    if (collider.m_static) DestroyStatic(collider);
    collider.m_system = nullptr;
}

void PhysicsSystem::AddConstantForce(ConstantForce& force) {
    force.m_system = this;
    m_constantForces.push_back(&force);
}

void PhysicsSystem::RemoveConstantForce(ConstantForce& force) {
    auto it = std::find(m_constantForces.begin(), m_constantForces.end(), &force);
    if (it != m_constantForces.end()) m_constantForces.erase(it);
    force.m_system = nullptr;
}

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
    if (collider.m_staticDirty) return;
    collider.m_staticDirty = true;
    m_dirtyStatics.emplace_back(&collider);
}

void PhysicsSystem::ColliderLayerChanged(Collider& collider) {
    if (collider.m_body) {
        BodyFilterChanged(*collider.m_body);
    } else if (collider.m_static) {
        std::uint32_t group = ColliderBit(collider);
        RefreshFilter(*collider.m_static, group, MaskOf(group));
    }
}

void PhysicsSystem::BodyChanged(RigidBody& body) {
    if (body.m_dirty || body.m_system != this) return;
    body.m_dirty = true;
    m_dirtyBodies.emplace_back(&body);
}

void PhysicsSystem::QueueMove(RigidBody& body) {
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
    if (m_flushing) return;
    m_flushing = true;
    // Resolving a collider can dirty a body and rebuilding cannot queue colliders, so this settles quickly.
    for (int pass = 0; pass < 4; ++pass) {
        if (m_pending.empty() && m_dirtyBodies.empty() && m_dirtyStatics.empty()) break;
        std::vector<Ref<Collider>> pending;
        pending.swap(m_pending);
        for (auto& ref : pending)
            if (Collider* collider = ref.get(); collider && collider->m_queued) {
                collider->m_queued = false;
                Resolve(*collider);
            }
        std::vector<Ref<RigidBody>> bodies;
        bodies.swap(m_dirtyBodies);
        for (auto& ref : bodies)
            if (RigidBody* body = ref.get(); body && body->m_dirty) {
                body->m_dirty = false;
                RebuildBody(*body);
            }
        std::vector<Ref<Collider>> statics;
        statics.swap(m_dirtyStatics);
        for (auto& ref : statics)
            if (Collider* collider = ref.get(); collider && collider->m_staticDirty) {
                collider->m_staticDirty = false;
                if (!collider->m_static) continue;
                DestroyStatic(*collider);
                BuildStatic(*collider);
            }
    }
    if (m_filtersDirty) {
        m_filtersDirty = false;
        RefreshAllFilters();
    }
    m_flushing = false;
}

void PhysicsSystem::Resolve(Collider& collider) {
    if (collider.m_system != this || !collider.isActiveAndEnabled()) return;
    // The nearest enabled body on the collider's node or above it.
    RigidBody* found = nullptr;
    for (Node* node = &collider.node(); node && !found; node = node->parent())
        for (const auto& component : node->components())
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->m_system == this) {
                found = body;
                break;
            }
    // Still with the same body: a new place in it shows in the transform versions at the next sync.
    if (found && found == collider.m_body) return;
    if (!found && collider.m_static) return;  // still static; its pose follows the node at the next sync
    if (collider.m_body) DetachFromBody(collider);
    if (collider.m_static) DestroyStatic(collider);
    if (found) {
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
    Vector3 safe(std::max(scale.x, MIN_SCALE), std::max(scale.y, MIN_SCALE), std::max(scale.z, MIN_SCALE));
    collider.m_shape = collider.CreateShape(safe);
    collider.m_shapeScale = scale;
    collider.m_shapeDirty = false;
    if (!collider.m_shape) return false;
    collider.m_shape->setUserPointer(&collider);
    return true;
}

void PhysicsSystem::TakeOutOfWorld(RigidBody& body) {
    if (!body.m_inWorld) return;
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

void PhysicsSystem::RebuildBody(RigidBody& body) {
    if (body.m_inWorld) {
        m_world->removeRigidBody(body.m_body.get());
        body.m_inWorld = false;
    }
    btRigidBody& rigid = *body.m_body;
    rigid.setCollisionShape(nullptr);
    body.m_compound.reset();
    if (body.m_system != this || body.m_colliders.empty()) return;

    Transform& transform = body.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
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
        if (!EnsureShape(*collider, Abs(own.lossyScale()))) continue;
        if (&collider->node() == &body.node()) {
            collider->m_localPosition = Vector3::Scale(scale, collider->m_center);
            collider->m_localRotation = Quaternion::identity;
        } else {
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
        body.m_compound = std::make_unique<btCompoundShape>(parts.size() > 8, static_cast<int>(parts.size()));
        for (Collider* collider : parts) {
            collider->m_childIndex = body.m_compound->getNumChildShapes();
            body.m_compound->addChildShape(MakeTransform(collider->m_localPosition, collider->m_localRotation),
                                           collider->m_shape.get());
        }
        shape = body.m_compound.get();
    }
    rigid.setCollisionShape(shape);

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
    if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    rigid.setWorldTransform(pose);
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
    body.ApplyGravitySetting();
    rigid.activate(true);
    body.m_inWorld = true;
    body.m_awake = true;
}

void PhysicsSystem::BuildStatic(Collider& collider) {
    Transform& transform = collider.transform();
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
    object->setUserIndex(STATIC_OBJECT);
    const std::uint32_t group = ColliderBit(collider);
    m_world->addCollisionObject(object.get(), ToFilter(group), ToFilter(MaskOf(group)));
    object->setActivationState(ISLAND_SLEEPING);  // never simulated; its box moves only when we move it
    collider.m_static = std::move(object);
    collider.m_staticIndex = static_cast<int>(m_statics.size());
    m_statics.push_back(&collider);
    WakeAround(*collider.m_static);
}

void PhysicsSystem::DestroyStatic(Collider& collider) {
    if (!collider.m_static) return;
    WakeAround(*collider.m_static);
    m_world->removeCollisionObject(collider.m_static.get());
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
    if (!proxy) return;
    if (FromFilter(proxy->m_collisionFilterGroup) == group && FromFilter(proxy->m_collisionFilterMask) == mask) return;
    proxy->m_collisionFilterGroup = ToFilter(group);
    proxy->m_collisionFilterMask = ToFilter(mask);
    // A fresh proxy drops the pairs the new filter forbids and finds the ones it now allows.
    m_world->refreshBroadphaseProxy(&object);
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
    for (const Collider* collider : body.m_colliders) group |= ColliderBit(*collider);
    return group;
}

std::uint32_t PhysicsSystem::MaskOf(std::uint32_t group) const {
    std::uint32_t mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if ((group >> layer) & 1u) mask |= m_matrix.Row(layer);
    return mask;
}

// ---------------------------------------------------------------------------------------------------------
// stepping

void PhysicsSystem::FixedStep() {
    Step(Time::fixedDeltaTime());
}

void PhysicsSystem::Step(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    Flush();
    SyncPoses();
    Flush();
    ApplyMoves();
    ApplyConstantForces();
    const bool listening = CollisionListener::liveCount() > 0;
    if (listening)
        for (RigidBody* body : m_bodies)
            body->m_stepStartVelocity = body->m_inWorld ? FromBullet(body->m_body->getLinearVelocity()) : Vector3::zero;
    m_world->stepSimulation(seconds, 0, seconds);
    ++m_steps;
    WriteBack();
    GatherContacts();
    DispatchContacts();
}

void PhysicsSystem::SyncPoses() {
    for (RigidBody* body : m_bodies)
        if (body->m_inWorld && !body->m_dirty) SyncBody(*body);
    for (Collider* collider : m_statics) SyncStatic(*collider);
}

void PhysicsSystem::SyncBody(RigidBody& body) {
    btRigidBody& rigid = *body.m_body;
    Transform& transform = body.transform();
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
            m_world->updateSingleAabb(&rigid);
            body.m_syncedPosition = position;
            body.m_syncedRotation = rotation;
        }
    }
    // Colliders on child nodes that moved against the body reshape it.
    for (Collider* collider : body.m_colliders) {
        if (&collider->node() == &body.node() || !collider->m_shape) continue;
        Transform& own = collider->transform();
        if (own.version() == collider->m_version) continue;
        collider->m_version = own.version();
        const btTransform local = MakeTransform(transform.position(), transform.rotation()).inverse() *
                                  MakeTransform(own.TransformPoint(collider->m_center), own.rotation());
        const Vector3 localPosition = FromBullet(local.getOrigin());
        const Quaternion localRotation = FromBullet(local.getRotation());
        constexpr float TOLERANCE = 1e-5f;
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
    moves.swap(m_moves);
    for (auto& ref : moves) {
        RigidBody* body = ref.get();
        if (!body || !body->m_movePending) continue;
        body->m_movePending = false;
        if (!body->m_inWorld) continue;
        btRigidBody& rigid = *body->m_body;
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
        body->m_movedThisStep = true;
    }
    moves.clear();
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
    for (RigidBody* body : m_bodies) {
        if (!body->m_inWorld) continue;
        const btRigidBody& rigid = *body->m_body;
        bool moving = !body->m_isKinematic && rigid.isActive();
        // A body that fell asleep during this step still moved in it: it is written once more.
        bool fellAsleep = !moving && body->m_awake && !body->m_isKinematic;
        if (!moving && !fellAsleep && !body->m_movedThisStep) continue;
        body->m_awake = moving;
        body->m_movedThisStep = false;
        const btTransform& pose = rigid.getWorldTransform();
        Transform& transform = body->transform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        // Reading the pose back refreshes the cached world values, so the next change bumps the version.
        body->m_syncedPosition = transform.position();
        body->m_syncedRotation = transform.rotation();
        body->m_version = transform.version();
        for (Collider* collider : body->m_colliders) {
            if (&collider->node() == &body->node()) continue;
            (void)collider->transform().position();
            collider->m_version = collider->transform().version();
        }
    }
}

void PhysicsSystem::WakeAround(const btVector3& min, const btVector3& max) {
    const btVector3 margin(WAKE_MARGIN, WAKE_MARGIN, WAKE_MARGIN);
    WakeBodies wake;
    m_broadphase->aabbTest(min - margin, max + margin, wake);
}

void PhysicsSystem::WakeAround(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
}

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
