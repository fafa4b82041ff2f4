#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

// One point of a contact, seen from the collider that receives the callback.
struct ContactPoint {
    Vector3 point;            // world position, halfway between the two surfaces
    Vector3 normal;           // world normal pointing from the other collider towards this one
    float separation = 0.0f;  // distance between the surfaces; negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace Engine
