/*
 * Answers ray, sphere sweep and box overlap questions against the Bullet world, limited by a layer
 * mask. Each cast checks its input, scales the direction to the query distance and runs a Bullet
 * test with one of the callback classes here, which map Bullet's objects to Colliders and record
 * hits as fractions of the path. The overlap query instead collects candidates from the broadphase
 * and tests their shapes one by one. Flush is called before the world is read. Layers are tested
 * twice, first on a whole collision object and then on the single collider.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystemDetail.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

using BulletMath::FromBullet;
using BulletMath::MakeTransform;
using BulletMath::ToBullet;
using namespace PhysicsDetail;

namespace {

// Keeps the nearest hit of a ray. m_closestHitFraction is both the result and the limit Bullet
// reads to drop farther candidates, so it may shrink only for an accepted hit.
class ClosestRay final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRay(std::uint32_t mask) : m_mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Replaces Bullet's own group and mask test: the object's group bits are turned into layer
        // bits and compared with the query's mask.
        return (FromFilter(proxy->m_collisionFilterGroup) & m_mask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Fraction 0 means the ray began on or in the shape, which does not count as a hit. At
        // equal fractions the first one reported stays.
        if (result.m_hitFraction <= 0 || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* collider = QueryCollider(result.m_collisionObject, result.m_localShapeInfo, m_mask);
        // Returning the old limit leaves the ray at full length, so a collider refused by
        // QueryCollider cannot hide one behind it.
        if (!collider) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider_ = collider;
        // A local normal only needs the object's rotation; its position must not be added to a
        // direction.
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

// Records every accepted hit in the order Bullet reports it, which need not be by distance;
// RaycastAll sorts afterwards.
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
        // No upper limit is tested here, unlike in ClosestRay, since a hit behind another one is
        // wanted too.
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

// The sweep's counterpart of ClosestRay, with the same shrinking limit. It also keeps the contact
// point, which cannot be worked out from the fraction alone because the swept shape has a size.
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

// Gathers the objects whose broadphase boxes meet the query box. These are only candidates, as an
// object's box can overlap where its shape does not.
class CollectObjects final : public btBroadphaseAabbCallback {
public:
    CollectObjects(std::vector<btCollisionObject*>& out, std::uint32_t mask) : m_out(out), m_mask(mask) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (FromFilter(proxy->m_collisionFilterGroup) & m_mask)
            m_out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // True asks the broadphase to go on; false could end the walk with candidates still
        // unseen.
        return true;
    }

private:
    // Held by reference, so the vector must outlive the callback.
    std::vector<btCollisionObject*>& m_out;
    std::uint32_t m_mask;
};

// True when a convex shape overlaps the query box (their surfaces touching counts).
bool ConvexOverlaps(const btBoxShape& box, const btTransform& boxPose, const btCollisionShape& shape,
                    const btTransform& pose) {
    if (!shape.isConvex()) return true;  // only convex shapes exist here; anything else counts by its box
    const auto& convex = static_cast<const btConvexShape&>(shape);
    btGjkEpaSolver2::sResults result;
    // Distance works on the shapes without their margins and fails when those cores already overlap.
    if (!btGjkEpaSolver2::Distance(&box, boxPose, &convex, pose, btVector3(1, 0, 0), result)) return true;
    // The margins left out of the distance are added back here. With a box margin of 0.04 and a
    // sphere of radius 0.5, whose core is just its centre, a core distance of 0.54 or less counts
    // as an overlap.
    return result.distance <= box.getMargin() + convex.getMargin();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// queries

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                            std::uint32_t layerMask) {
    Flush();
    float length = direction.magnitude();
    // An infinite maxDistance becomes MAX_QUERY_DISTANCE, which keeps the end point finite.
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    // Written as !(x > 0) so that NaN is refused along with zero and negative values. A failed
    // query leaves hit as it was.
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return false;
    // With a unit direction, fraction times distance is a world length: 0.25 of a 20 unit ray is 5
    // units, however long the caller's vector was.
    Vector3 dir = direction / length;
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + dir * distance);
    ClosestRay callback(layerMask);
    m_world->rayTest(from, to, callback);
    if (!callback.collider_) return false;
    float travelled = callback.m_closestHitFraction * distance;
    hit.collider = callback.collider_;
    // Null when the collider has no body.
    hit.rigidbody = callback.collider_->m_body;
    hit.node = &callback.collider_->node();
    hit.distance = travelled;
    hit.point = origin + dir * travelled;
    hit.normal = FromBullet(callback.normal.safeNormalize());
    return true;
}

void PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                               float maxDistance, std::uint32_t layerMask) {
    // Cleared before any check, so refused input gives an empty list and not the hits of an
    // earlier call.
    hits.clear();
    Flush();
    float length = direction.magnitude();
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return;
    Vector3 dir = direction / length;
    AllRays callback(layerMask);
    m_world->rayTest(ToBullet(origin), ToBullet(origin + dir * distance), callback);
    // Nearest first; the stable sort leaves hits at equal fractions in the order Bullet reported
    // them.
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const AllRays::Hit& a, const AllRays::Hit& b) { return a.fraction < b.fraction; });
    for (const auto& h : callback.hits) {
        RaycastHit out;
        out.collider = h.collider;
        out.rigidbody = h.collider->m_body;
        out.node = &h.collider->node();
        out.distance = h.fraction * distance;
        out.point = origin + dir * out.distance;
        // A copy, because safeNormalize changes the vector in place and h is const.
        btVector3 n = h.normal;
        out.normal = FromBullet(n.safeNormalize());
        hits.push_back(out);
    }
}

bool PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                               float maxDistance, std::uint32_t layerMask) {
    // A sphere without size is a ray, so Raycast does the whole job, including its own checks and
    // Flush.
    if (radius <= 0.0f) return Raycast(origin, direction, hit, maxDistance, layerMask);
    // Refuses NaN, which the comparison above lets through, and positive infinity.
    if (!std::isfinite(radius)) return false;
    Flush();
    float length = direction.magnitude();
    float distance = std::min(maxDistance, MAX_QUERY_DISTANCE);
    if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return false;
    Vector3 dir = direction / length;
    btSphereShape sphere(radius);
    // Both ends have the same rotation, so the sweep is a pure translation.
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + dir * distance));
    ClosestSweep callback(layerMask);
    m_world->convexSweepTest(&sphere, from, to, callback, 0.0f);
    if (!callback.collider_) return false;
    hit.collider = callback.collider_;
    hit.rigidbody = callback.collider_->m_body;
    hit.node = &callback.collider_->node();
    // This is how far the sphere's centre travels, not the distance to the contact point. A sphere
    // of radius 1 cast 20 units at a wall 10 away stops at fraction 0.45: distance is 9, while
    // point lies on the wall at 10.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = FromBullet(callback.point);
    hit.normal = FromBullet(callback.normal.safeNormalize());
    return true;
}

// Writes the colliders that overlap an axis-aligned box into results and returns how many. It
// stops when the span is full, so a count equal to its size may mean there are more, and which
// ones were kept depends on the broadphase order.
int PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                              std::uint32_t layerMask) {
    Flush();
    // Also guarantees room for the first write, which the test lambda does not check.
    if (results.empty()) return 0;
    // A negative half extent would put boxMin above boxMax and no box test would pass.
    const Vector3 half = Abs(halfExtents);
    if (!std::isfinite(half.x) || !std::isfinite(half.y) || !std::isfinite(half.z)) return 0;
    const btVector3 boxMin = ToBullet(center - half);
    const btVector3 boxMax = ToBullet(center + half);
    // A member, so its storage is reused between queries; the old candidates must go first.
    m_candidates.clear();
    CollectObjects collect(m_candidates, layerMask);
    m_broadphase->aabbTest(boxMin, boxMax, collect);

    const float minimum = 1e-4f;
    // The exact test gets a box with at least a tiny thickness, so a flat query (half.y of 0)
    // still has a usable shape. boxMin and boxMax keep the real size.
    btBoxShape box(btVector3(std::max(half.x, minimum), std::max(half.y, minimum), std::max(half.z, minimum)));
    const btTransform boxPose(btQuaternion::getIdentity(), ToBullet(center));
    std::size_t count = 0;
    // Tests one shape from cheap to costly: layer, bounding boxes, full containment, then the
    // exact distance. It writes without a bounds check, so callers must make sure that count is
    // below results.size().
    auto test = [&](const btCollisionShape& shape, const btTransform& pose) {
        auto* collider = static_cast<Collider*>(shape.getUserPointer());
        // The object passed the mask as a whole, but the children of a compound can belong to
        // different colliders, so each is checked by its own layer bit.
        if (!collider || !(ColliderBit(*collider) & layerMask)) return;
        btVector3 shapeMin, shapeMax;
        shape.getAabb(pose, shapeMin, shapeMax);
        if (!TestAabbAgainstAabb2(shapeMin, shapeMax, boxMin, boxMax)) return;
        // A shape whose bounding box lies wholly in the query box must overlap it, so the distance
        // solver is skipped. With a query from 0 to 10 on each axis, a shape spanning 2 to 3 is
        // accepted here, while one spanning 9 to 11 goes on to ConvexOverlaps.
        bool inside = shapeMin.x() >= boxMin.x() && shapeMin.y() >= boxMin.y() && shapeMin.z() >= boxMin.z() &&
                      shapeMax.x() <= boxMax.x() && shapeMax.y() <= boxMax.y() && shapeMax.z() <= boxMax.z();
        if (inside || ConvexOverlaps(box, boxPose, shape, pose)) results[count++] = collider;
    };
    for (btCollisionObject* object : m_candidates) {
        const btCollisionShape* shape = object->getCollisionShape();
        if (!shape) continue;
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            // Child transforms are relative to the body, so the world transform goes on the left.
            // The count condition keeps the lambda within the span.
            for (int i = 0; i < compound->getNumChildShapes() && count < results.size(); ++i)
                test(*compound->getChildShape(i), object->getWorldTransform() * compound->getChildTransform(i));
        } else {
            test(*shape, object->getWorldTransform());
        }
        // Leaves the outer loop once the span is full, before another object could write past its
        // end.
        if (count >= results.size()) break;
    }
    return static_cast<int>(count);
}

}  // namespace Engine
