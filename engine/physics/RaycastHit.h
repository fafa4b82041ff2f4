#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Node;
class RigidBody;

// The result of a ray or sphere cast. The pointers are valid until something is destroyed: use them in
// the call that made the query.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the body the collider belongs to; null for a static collider
    Node* node = nullptr;            // the collider's node
    Vector3 point;                   // where the ray (or the sphere's surface) touches the collider
    Vector3 normal;                  // the collider's surface normal there
    float distance = 0.0f;           // how far the ray origin (or the sphere's centre) travelled
};

}  // namespace Engine
