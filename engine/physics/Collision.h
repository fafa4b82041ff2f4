#pragma once
// What a collision callback is told about the other side of a contact. Valid only during the call: the
// pointers are checked just before it and must not be kept (keep a Ref instead).
#include <array>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class Node;
class RigidBody;

struct Collision {
    static constexpr int MAX_CONTACTS = 4;

    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidbody = nullptr;  // the other collider's rigid body; null for a static collider
    Node* node = nullptr;            // the other collider's node
    int layer = 0;                   // that node's layer
    Collider* thisCollider = nullptr;
    // Velocity of the other body minus this one's, as they were when the step began (so a landing reads
    // the speed it landed with, not the rest it ended in). Static colliders count as still.
    Vector3 relativeVelocity;
    // The impulse the solver applied at the contact during the step, pointing towards this collider.
    Vector3 impulse;
    std::array<ContactPoint, MAX_CONTACTS> points{};
    int contactCount = 0;

    std::span<const ContactPoint> contacts() const { return {points.data(), static_cast<std::size_t>(contactCount)}; }
    const ContactPoint& GetContact(int index) const { return points[static_cast<std::size_t>(index)]; }
};

}  // namespace Engine
