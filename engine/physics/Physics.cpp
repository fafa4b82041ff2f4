/*
 * Forwards static calls to whichever physics system is current at the time of the call. Each
 * function asks for PhysicsSystem::Current() anew and keeps nothing between calls; with no system,
 * queries come back empty, setters do nothing and gravity() gives the default.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace Engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system && system->Raycast(origin, direction, hit, maxDistance, layerMask);
}

// For callers that need just a yes or no: the hit goes into a local and is dropped.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (PhysicsSystem* system = PhysicsSystem::Current())
        system->RaycastAll(origin, direction, hits, maxDistance, layerMask);
    return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system && system->SphereCast(origin, radius, direction, hit, maxDistance, layerMask);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        std::uint32_t layerMask) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->OverlapBox(center, halfExtents, results, layerMask) : 0;
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, Collider** results, int capacity,
                        std::uint32_t layerMask) {
    // Must come before the cast below, which would turn a negative capacity into a huge span.
    if (!results || capacity <= 0) return 0;
    return OverlapBox(center, halfExtents, std::span<Collider*>(results, static_cast<std::size_t>(capacity)),
                      layerMask);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SyncTransforms();
}

Vector3 Physics::gravity() {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->gravity() : Vector3(0.0f, PhysicsSystem::DEFAULT_GRAVITY_Y, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    // With no system the value is dropped, not kept for a system that starts later.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix records which layers collide, so the flag is turned round: ignore = true is
    // passed on as collide = false.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* system = PhysicsSystem::Current();
    // A layer outside 0..31 reads as ignored while a system runs, because Collides answers false
    // for it; with no system the answer is false.
    return system && !system->collisionMatrix().Collides(a, b);
}

}  // namespace Engine
