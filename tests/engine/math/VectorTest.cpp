/*
 * Checks the float vectors with inputs whose results can be worked out by hand. Two comparisons
 * are in use: == forgives rounding noise and suits computed results, while Equals demands
 * identical components and is used where a result must be exactly the target or exactly zero. The
 * first test establishes that difference, on which the other tests rely. Several cases give an
 * operation nothing to work with, such as a zero vector, and expect a plain value rather than NaN.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(Vector3, EqualityToleratesRoundingNoiseButEqualsIsExact) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(1, 2, 3.000001f);
    // The z values differ by about 1e-6, which == forgives; the difference of 1e-4 two lines
    // further down is already too much.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1.000001f, 1));
    EXPECT_FALSE(Engine::Vector4(1, 1, 1, 1) == Engine::Vector4(1, 1, 1, 1.001f));
}

TEST(Vector3, DirectionsLengthsAndProducts) {
    EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
    EXPECT_FLOAT_EQ(32.0f, Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    EXPECT_FLOAT_EQ(5.0f, Vector3(3, 4, 0).magnitude());
    EXPECT_TRUE(Vector3(0, 0, 7).normalized() == Vector3::forward);
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().Equals(Vector3::zero));  // no direction to keep
    EXPECT_FLOAT_EQ(90.0f, Vector3::Angle(Vector3::right, Vector3::up));
    // A zero vector has no direction, so the angle is defined as 0 instead of coming from a
    // division by zero length.
    EXPECT_FLOAT_EQ(0.0f, Vector3::Angle(Vector3::zero, Vector3::up));
    // The sign follows the cross product: up x right points along -forward, against the given
    // axis, so the angle is negative.
    EXPECT_FLOAT_EQ(-90.0f, Vector3::SignedAngle(Vector3::up, Vector3::right, Vector3::forward));
    EXPECT_TRUE(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 10, 0)) == Vector3(0, 3, 0));
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up) == Vector3(2, 0, 4));
    EXPECT_TRUE(Vector3::Project(Vector3(2, 3, 4), Vector3::zero) == Vector3::zero);
    // The length is 50, so the vector is scaled by 5 / 50. In the next case the length is already
    // below the limit and the vector keeps its length.
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5) == Vector3(0, 3, 4));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 3, 4), 50) == Vector3(0, 3, 4));
    EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)) == Vector3(2, 6, 12));
    EXPECT_TRUE(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)) == Vector3(1, 4, 3));
    EXPECT_TRUE(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)) == Vector3(2, 5, 3));
    EXPECT_TRUE(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up) == Vector3(1, 1, 0));
    EXPECT_TRUE(Vector2::Perpendicular(Vector2::right) == Vector2::up);
    EXPECT_FLOAT_EQ(90.0f, Vector2::SignedAngle(Vector2::right, Vector2::up));
}

TEST(Vector3, InterpolationAndStepsStopAtTheTarget) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    EXPECT_TRUE(Vector3::Lerp(a, b, 0.25f) == Vector3(2.5f, 0, 0));
    EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 2.0f) == Vector3(20, 0, 0));
    EXPECT_TRUE(Vector3::MoveTowards(a, b, 3) == Vector3(3, 0, 0));
    // A step longer than the remaining distance must land on the target itself, hence the exact
    // comparison. Code that waits for arrival can then compare without a tolerance.
    EXPECT_TRUE(Vector3::MoveTowards(a, b, 30).Equals(b));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero, Vector2(0, 2), 5).Equals(Vector2(0, 2)));

    // Slerp keeps the arc: halfway between right and forward is the diagonal, at the interpolated length.
    const Vector3 mid = Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f);
    // Lengths are interpolated separately from directions: halfway between 1 and 3 is 2, where a
    // straight blend would give about 1.58.
    EXPECT_NEAR(2.0f, mid.magnitude(), 1e-5f);
    EXPECT_NEAR(45.0f, Vector3::Angle(mid, Vector3::right), 1e-3f);
    // Opposite vectors do not define a plane to turn in, so the test asks for a right angle to the
    // start and leaves the chosen side open.
    EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::Slerp(Vector3::right, Vector3::left, 0.5f), Vector3::right), 1e-3f);
}

}  // namespace
