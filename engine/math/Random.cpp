/*
 * Keeps one generator state for the whole process and turns its raw 32-bit draws into numbers,
 * points, directions and rotations. Seeding expands an int into the state words, and the sampling
 * functions advance them through NextUInt, directly or by way of value() and Range. Because that
 * state is shared, adding or removing a draw shifts the results of later ones until the state is
 * seeded or restored.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr Random::State SeedState(int seed) {
    // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(a);
    s.s1 = static_cast<std::uint32_t>(a >> 32);
    s.s2 = static_cast<std::uint32_t>(b);
    s.s3 = static_cast<std::uint32_t>(b >> 32);
    if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s0 = 1;
    return s;
}

constinit Random::State g_state = SeedState(Random::DEFAULT_SEED);

constexpr float UNIT_SCALE = 1.0f / 8388607.0f;  // 2^23 - 1

}  // namespace

void Random::InitState(int seed) {
    g_state = SeedState(seed);
}

Random::State Random::state() {
    return g_state;
}

void Random::SetState(const State& state) {
    g_state = (state.s0 | state.s1 | state.s2 | state.s3) == 0 ? SeedState(DEFAULT_SEED) : state;
}

void Random::ResetForNewRuntime() {
    InitState(DEFAULT_SEED);
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = g_state.s0;
    t ^= t << 11;
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

float Random::value() {
    // Integers below 2^24 are exact in float, so 0 and 2^23 - 1 map exactly onto 0 and 1.
    return static_cast<float>(NextUInt() >> 9) * UNIT_SCALE;
}

int Random::Range(int min, int max) {
    // An empty range returns before drawing and leaves the state untouched, while the float
    // overload draws once even when min equals max.
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Redraw the few values past the last whole multiple of span, so every result is equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // With span 10 the limit is 4294967290, so draws from there to 4294967295 are repeated and one
    // call may consume several.
    std::uint64_t draw = NextUInt();
    while (draw >= limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    const float t = value();
    if (t >= 1.0f) return max;
    const float result = min + (max - min) * t;
    // Rounding may push the sum a hair past an end; keep it inside.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return Mathf::Clamp(result, lo, hi);
}

// Rejection sampling: points of the enclosing cube that fall outside the ball are redrawn, which
// keeps the density even. About 52% of tries pass, so the number of draws varies.
Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Bands of equal height on a sphere have equal area, so a uniform z favours no latitude. r is
    // the ring's radius at that height, 0.8 at z = 0.6; Max keeps rounding from putting a negative
    // number under the root.
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::rotationUniform() {
    // Uniform over the 3-sphere of unit quaternions (Shoemake's construction).
    const float u1 = value();
    const float a = 2.0f * Mathf::PI * value();
    const float b = 2.0f * Mathf::PI * value();
    // The squares of r1 and r2 add up to 1, so the quaternion has unit length up to the rounding
    // that normalized() removes.
    const float r1 = std::sqrt(1.0f - u1);
    const float r2 = std::sqrt(u1);
    return Quaternion(r1 * std::sin(a), r1 * std::cos(a), r2 * std::sin(b), r2 * std::cos(b)).normalized();
}

}  // namespace Engine
