/*
 * Checks the scalar math helpers against values worked out by hand, then the smoothing functions
 * by simulation. The simple helpers are tried at their edges: ties, negative input, zero lengths
 * and values too large for an int. Smoothing keeps its state in a velocity that the caller passes
 * back in on every step, so those tests run frame loops and check each step as well as the final
 * value.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/math/Vector3.h"

namespace {

using Engine::Mathf;

TEST(Mathf, RoundingGoesToTheEvenNeighbourOnHalves) {
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-2.51f, -3}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.out, Mathf::RoundToInt(c.in)) << c.in;
        // Rounding -0.5 may give negative zero, which compares equal to 0.
        EXPECT_EQ(static_cast<float>(c.out), Mathf::Round(c.in)) << c.in;
    }
    // Floor goes towards negative infinity, so -2.5 gives -3, while ceil gives -2.
    EXPECT_EQ(-3, Mathf::FloorToInt(-2.5f));
    EXPECT_EQ(-2, Mathf::CeilToInt(-2.5f));
    EXPECT_EQ(INT_MAX, Mathf::RoundToInt(1e20f));  // saturates instead of overflowing
    EXPECT_EQ(INT_MIN, Mathf::FloorToInt(-1e20f));
    // NaN has no integer value, and converting it directly would be undefined; the helper gives 0.
    EXPECT_EQ(0, Mathf::RoundToInt(NAN));
}

TEST(Mathf, RepeatAndPingPongWrapNegativesFromTheTop) {
    // A negative input is lifted by whole lengths: -3.5 with length 2 gains 4 and becomes 0.5.
    const struct {
        float t, length, repeat;
    } cases[] = {{-0.25f, 1, 0.75f}, {-1, 1, 0}, {3.5f, 2, 1.5f}, {-3.5f, 2, 0.5f}, {370, 360, 10}, {-10, 360, 350}};
    for (const auto& c : cases) EXPECT_NEAR(c.repeat, Mathf::Repeat(c.t, c.length), 1e-5f) << c.t;
    // A length of zero gives 0 and not the NaN that a division would produce.
    EXPECT_EQ(0.0f, Mathf::Repeat(5, 0));

    EXPECT_NEAR(0.5f, Mathf::PingPong(0.5f, 1), 1e-6f);
    EXPECT_NEAR(0.5f, Mathf::PingPong(1.5f, 1), 1e-6f);
    EXPECT_NEAR(1.0f, Mathf::PingPong(3.0f, 1), 1e-6f);
    // The wave repeats every two lengths: -0.25 wraps to 1.75, which lies 0.25 below the turn at
    // 2.
    EXPECT_NEAR(0.25f, Mathf::PingPong(-0.25f, 1), 1e-6f);

    // The plain remainder keeps the dividend's sign, unlike Repeat.
    EXPECT_NEAR(-0.25f, Mathf::Remainder(-1.25f, 1), 1e-6f);
}

TEST(Mathf, SignsAnglesAndInterpolation) {
    EXPECT_EQ(1.0f, Mathf::Sign(0.0f));
    EXPECT_EQ(-1.0f, Mathf::Sign(-0.001f));
    // The raw difference of -340 wraps to the short way round, 20.
    EXPECT_NEAR(20.0f, Mathf::DeltaAngle(350, 10), 1e-4f);
    EXPECT_NEAR(-20.0f, Mathf::DeltaAngle(10, 350), 1e-4f);
    // 540 is half a turn away, and that tie comes out as positive 180.
    EXPECT_NEAR(180.0f, Mathf::DeltaAngle(0, 540), 1e-4f);
    // Halfway from 350 along the short arc of 20 is 360, so Repeat brings the result into one turn
    // before comparing.
    EXPECT_NEAR(0.0f, Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360), 1e-4f);
    EXPECT_NEAR(5.0f, Mathf::Repeat(Mathf::MoveTowardsAngle(355, 10, 10), 360), 1e-4f);  // the short way, across 0

    EXPECT_EQ(10.0f, Mathf::Lerp(0, 10, 2));
    EXPECT_EQ(20.0f, Mathf::LerpUnclamped(0, 10, 2));
    EXPECT_EQ(0.25f, Mathf::InverseLerp(10, 20, 12.5f));
    // Equal ends leave no range to divide by, and the answer is 0.
    EXPECT_EQ(0.0f, Mathf::InverseLerp(3, 3, 3));
    EXPECT_EQ(3.0f, Mathf::MoveTowards(1, 10, 2));
    // The step of 2 would reach 11, so it is cut to land on the target.
    EXPECT_EQ(10.0f, Mathf::MoveTowards(9, 10, 2));
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(0.15625f, Mathf::SmoothStep(0, 1, 0.25f), 1e-6f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_EQ(64, Mathf::NextPowerOfTwo(33));
    // 40 is 8 away from 32 and 24 away from 64.
    EXPECT_EQ(32, Mathf::ClosestPowerOfTwo(40));
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedStep) {
    // One step worked through by hand: T = 0.5, dt = 0.1 gives w = 4, x = 0.4, k = 1 / 1.49184; c = -1, u = -0.4.
    float velocity = 0.0f;
    const float result = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    // The powers are x² = 0.16 and x³ = 0.064, which makes the divisor 1 + 0.4 + 0.0768 + 0.01504
    // = 1.49184.
    const float k = 1.0f / (1.0f + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
    // The new value is target + (c + u)k = 1 - 1.4k, about 0.0616, and the new velocity is (0 -
    // w·u)k = 1.6k, about 1.0725.
    EXPECT_NEAR(1.0f - 1.4f * k, result, 1e-6f);
    EXPECT_NEAR(1.6f * k, velocity, 1e-6f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // One target lies above the start and one below, so the overshoot guard is tried in both
    // directions.
    for (float target : {10.0f, -3.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            const float next = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            if (target > 0) {
                EXPECT_GE(next, value);
                EXPECT_LE(next, target);
            } else {
                EXPECT_LE(next, value);
                EXPECT_GE(next, target);
            }
            value = next;
        }
        EXPECT_NEAR(target, value, 1e-3f);
    }

    // A velocity that would carry the value past the target lands on it and stops.
    float velocity = 100.0f;
    // At 100 per second the value would travel about 10 in this step, with only 0.01 left to go.
    EXPECT_EQ(1.0f, Mathf::SmoothDamp(0.99f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f));
    EXPECT_EQ(0.0f, velocity);
}

TEST(Mathf, SmoothDampRespectsTheSpeedLimit) {
    const float maxSpeed = 2.0f;
    const float dt = 1.0f / 60.0f;
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, maxSpeed, dt);
        // The 0.1% margin allows for float rounding in the difference and the division.
        EXPECT_LE((next - value) / dt, maxSpeed * 1.001f) << frame;
        value = next;
    }
    // 120 frames are 2 s, so the limit allows at most about 4; passing 3 shows that the limit does
    // not slow the motion much further.
    EXPECT_GT(value, 3.0f);  // it still moves at close to the limit
}

TEST(Mathf, Vector3SmoothDampConvergesWithoutOvershootAndRespectsTheSpeedLimit) {
    const Engine::Vector3 target(3, -4, 12);  // 13 away
    Engine::Vector3 value;
    Engine::Vector3 velocity;
    const float dt = 1.0f / 60.0f;
    // The value starts at the origin, so this is the starting distance, √(9 + 16 + 144) = 13.
    float previousDistance = 13.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const Engine::Vector3 next = Engine::Vector3::SmoothDamp(value, target, velocity, 0.4f, 5.0f, dt);
        // The limit applies to the length of the whole step, not to each axis alone.
        EXPECT_LE((next - value).magnitude() / dt, 5.0f * 1.001f);
        const float distance = (target - next).magnitude();
        EXPECT_LE(distance, previousDistance + 1e-5f);
        // The start is the origin, so target is also the direction of travel. The dot product
        // would turn negative once the value had passed the target along it.
        EXPECT_GE(Engine::Vector3::Dot(target - next, target), -1e-4f);  // never beyond the target
        previousDistance = distance;
        value = next;
    }
    EXPECT_LT((target - value).magnitude(), 1e-3f);
}

}  // namespace
