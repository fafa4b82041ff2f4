#pragma once
// The game's one global random generator (xorshift128 seeded through splitmix64): the same seed gives the same
// numbers on every platform and build. Not thread-safe: the game draws only from the frame loop.
//
// It belongs to the current runtime: the runtime calls ResetForNewRuntime() when it shuts down, so the next
// runtime in the process draws the same sequence as the first (until someone seeds it).
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Random {
public:
    // The whole generator state; copy it out and back in to replay a sequence.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    // The seed the generator starts from in every runtime.
    static constexpr int DEFAULT_SEED = 0x7E55A;

    static void InitState(int seed);
    static State state();
    // An all-zero state (which would draw zeros forever, and which the generator never produces) is replaced by
    // the default seed's state.
    static void SetState(const State& state);
    // Back to the default seed: called by the runtime when it shuts down.
    static void ResetForNewRuntime();

    // The next raw 32-bit draw; every other function is built on these.
    static std::uint32_t NextUInt();
    // A float in 0..1, both ends included: the top 23 bits of one draw divided by 2^23 - 1.
    static float value();
    // A whole number in min..max-1, every value equally likely; min when max <= min.
    static int Range(int min, int max);
    // A float between min and max, both ends included (min + (max - min) * value(), exactly max when value() is
    // 1). min and max may come in either order.
    static float Range(float min, float max);

    static Vector3 insideUnitSphere();
    // A direction of length 1, uniformly spread over the sphere.
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    // A rotation drawn uniformly from all rotations.
    static Quaternion rotationUniform();
};

}  // namespace Engine
