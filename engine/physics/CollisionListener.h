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

#include "engine/physics/Collision.h"

namespace Engine {

class CollisionListener {
public:
    CollisionListener();
    virtual ~CollisionListener();
    CollisionListener(const CollisionListener&) = delete;
    CollisionListener& operator=(const CollisionListener&) = delete;

    // Grows whenever a listener is made or destroyed: the physics system rebuilds its per-node lists then.
    static std::uint64_t epoch() { return s_epoch; }
    static int liveCount() { return s_live; }

protected:
    friend class PhysicsSystem;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }

private:
    static inline std::uint64_t s_epoch = 1;
    static inline int s_live = 0;
};

}  // namespace Engine
