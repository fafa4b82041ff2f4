#pragma once
// Helpers shared by the parts of PhysicsSystem (PhysicsSystem*.cpp); nothing outside the physics system
// includes this.
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace Engine::PhysicsDetail {

// How far around a removed or moved object sleeping bodies are woken.
inline constexpr float WAKE_MARGIN = 0.05f;

inline std::uint32_t LayerBit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}
inline std::uint32_t ColliderBit(const Collider& collider) {
    return LayerBit(collider.node().layer());
}
// Bullet keeps filters in ints; only their bits matter.
inline int ToFilter(std::uint32_t bits) {
    return static_cast<int>(bits);
}
inline std::uint32_t FromFilter(int filter) {
    return static_cast<std::uint32_t>(filter);
}
inline Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(a) << 32) | b;
}

// The collider a hit or contact refers to: the shape's owner, or for a body's compound shape its child.
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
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
inline Collider* QueryCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                               std::uint32_t mask) {
    Collider* collider = ColliderOf(object, info ? info->m_triangleIndex : -1);
    if (!collider || !(ColliderBit(*collider) & mask)) return nullptr;
    return collider;
}

}  // namespace Engine::PhysicsDetail

namespace Engine {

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

}  // namespace Engine
