/*
 * Binds string names to the physics component types, one ComponentRegistry::Register call per
 * name, so another component type needs a line of its own here before it can be found by name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<RigidBody>("RigidBody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    // Both strings lead to MeshCollider, so neither name has a type of its own.
    ComponentRegistry::Register<MeshCollider>("ConvexCollider");
    ComponentRegistry::Register<ConstantForce>("ConstantForce");
}

}  // namespace Engine
