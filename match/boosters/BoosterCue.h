#pragma once
// Where and when a used booster's effect starts when no overlay view shows it: the board overlay of the
// booster's catalogue record is built for a moment over the whole screen, the length of its "In"
// animation is the wait, and the point is where the camera's ray through its "Source" child meets the
// ground plane (the horizontal plane through the world origin). The world origin when the record, the
// template, the child, the camera or the hit is missing, and no wait without an "In".
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/types/BoosterType.h"

namespace Corvane {

struct BoosterCue {
    float delay = 0.0f;     // seconds of the board overlay's "In"
    Engine::Vector3 point;  // on the ground plane

    static BoosterCue For(BoosterType type);
    // The point on the ground plane under a screen point (pixels from the bottom left), seen through the
    // main camera; the world origin when there is no camera or the ray misses the plane.
    static Engine::Vector3 GroundPoint(const Engine::Vector2& screenPoint);
};

}  // namespace Corvane
