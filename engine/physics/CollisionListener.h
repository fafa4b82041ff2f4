#pragma once
// The collision callbacks. A component that wants them inherits this beside Engine::Component:
//
//     class Item final : public Engine::Component, public Engine::CollisionListener {
//     protected:
//         void OnCollisionEnter(const Engine::Collision& collision) override;
//     };
//
// After each physics step, every enabled listener on a touching collider's node, and on the node of the
// rigid body that collider belongs to, hears about the other side: OnCollisionEnter on the first step of
// a contact, OnCollisionStay on each later step while it lasts and either body is awake. At least one
// side of a contact is a non-kinematic rigid body.
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

namespace Engine {

class Component;
class Node;

class CollisionListener {
public:
    CollisionListener();
    virtual ~CollisionListener();
    CollisionListener(const CollisionListener&) = delete;
    CollisionListener& operator=(const CollisionListener&) = delete;

    // Grows whenever a listener is made or destroyed: the physics system rebuilds its per-node lists then.
    static std::uint64_t epoch() { return s_epoch; }
    static int liveCount() { return s_live; }

    // The first listener on `node` (its component not destroyed); the rest follow through next().
    static CollisionListener* FirstOn(const Node& node);
    CollisionListener* next() const { return m_next; }
    Component* component() const { return m_component; }

protected:
    friend class PhysicsSystem;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }

private:
    // A listener is made before its component joins a node, so it waits in s_unplaced until the next
    // lookup finds its component (once) and files it under its node, in the order listeners were made.
    static void PlaceNew();

    static inline std::uint64_t s_epoch = 1;
    static inline int s_live = 0;
    static inline std::vector<CollisionListener*> s_unplaced;
    static inline std::vector<CollisionListener*> s_firstOnNode;  // by node slot index
    static inline std::uint64_t s_made = 0;

    std::uint64_t m_serial = ++s_made;  // creation order
    Component* m_component = nullptr;
    std::uint32_t m_nodeSlot = 0;  // 0: not filed under a node
    int m_unplacedIndex = -1;
    CollisionListener* m_next = nullptr;
};

}  // namespace Engine
