#pragma once
// Queries of the physics world and its world-wide settings. Every query takes a layer mask (bit n for
// layer n, LayerMask::GetMask builds one) and sees colliders where the last step or SyncTransforms put
// them. Without a running physics system, queries find nothing.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray, up to maxDistance (any length, infinity included). A collider the
    // ray starts inside is not hit. The direction need not be normalised; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE, std::uint32_t layerMask = ALL_LAYERS);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = INFINITE_DISTANCE,
                        std::uint32_t layerMask = ALL_LAYERS);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = INFINITE_DISTANCE,
                                              std::uint32_t layerMask = ALL_LAYERS);
    // The first collider a sphere of `radius` meets when swept from origin along direction. Colliders the
    // sphere overlaps where it starts are skipped. A radius of 0 casts a ray.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = INFINITE_DISTANCE, std::uint32_t layerMask = ALL_LAYERS);
    // The colliders overlapping an axis-aligned box, written into `results` (never beyond its end); returns
    // how many were written.
    static int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                          std::uint32_t layerMask = ALL_LAYERS);
    static int OverlapBox(const Vector3& center, const Vector3& halfExtents, Collider** results, int capacity,
                          std::uint32_t layerMask = ALL_LAYERS);

    // Pushes transforms moved by code to the world now, so queries see them before the next step.
    static void SyncTransforms();

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether two layers pass through each other (the collision matrix of the running world).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace Engine
