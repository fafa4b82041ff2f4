#pragma once

namespace Engine {

// DISCRETE tests overlaps at the end of each step; the continuous modes also sweep a fast body along its
// motion so it cannot pass through a thin wall in one step (all three map to the same swept test).
enum class CollisionDetectionMode {
    DISCRETE = 0,
    CONTINUOUS = 1,
    CONTINUOUS_DYNAMIC = 2,
    CONTINUOUS_SPECULATIVE = 3,
};

}  // namespace Engine
