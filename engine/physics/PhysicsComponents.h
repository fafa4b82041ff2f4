#pragma once

namespace Engine {

// Registers the physics component types with the ComponentRegistry under the names scene and template
// files use: "RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider" (a convex
// hull, also under "ConvexCollider") and "ConstantForce". Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace Engine
