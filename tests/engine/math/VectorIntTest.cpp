// Integer vectors: arithmetic, lengths without overflow, and the conversions from float vectors.
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

// Operators return new vectors and leave a unchanged until its second component is written by
// index, so the expectations before that point all start from (3, -4).
TEST(VectorInt, ArithmeticIsComponentWise) {
    Vector2Int a(3, -4);
    EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
    EXPECT_EQ(a - Vector2Int::one, Vector2Int(2, -5));
    EXPECT_EQ(-a, Vector2Int(-3, 4));
    EXPECT_EQ(a * 2, Vector2Int(6, -8));
    EXPECT_EQ(a * Vector2Int(2, 3), Vector2Int(6, -12));
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));  // truncates toward zero
    EXPECT_EQ(a.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    a[1] = 9;
    EXPECT_EQ(a, Vector2Int(3, 9));

    Vector3Int b(1, 2, 3);
    b += Vector3Int::forward;
    EXPECT_EQ(b, Vector3Int(1, 2, 4));
    EXPECT_EQ(Vector3Int::Min(b, Vector3Int(0, 5, 4)), Vector3Int(0, 2, 4));
    EXPECT_EQ(Vector3Int::Max(b, Vector3Int(0, 5, 4)), Vector3Int(1, 5, 4));
    // Narrowing drops z and has to be asked for with a cast.
    EXPECT_EQ(static_cast<Vector2Int>(b), Vector2Int(1, 2));
    EXPECT_EQ(Vector3Int(Vector2Int(5, 6), 7), Vector3Int(5, 6, 7));
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7.0f);

    // Each component is clamped to its own limits: -5 rises to 0, 5 falls to 3 and 50 falls to 10.
    Vector3Int clamped(-5, 5, 50);
    clamped.Clamp(Vector3Int::zero, Vector3Int(10, 3, 10));
    EXPECT_EQ(clamped, Vector3Int(0, 3, 10));
}

TEST(VectorInt, LengthsOfLargeComponentsDoNotOverflow) {
    constexpr int BIG = std::numeric_limits<int>::max();
    // A single squared component, about 4.6e18, is already far beyond an int, so the sum has to be
    // formed in a wider type.
    EXPECT_FLOAT_EQ(Vector2Int(BIG, BIG).magnitude(), static_cast<float>(BIG * 1.4142135623730951));
    // Here even the difference of the x values, 4294967294, does not fit in an int, and its square
    // exceeds a signed 64-bit integer. Widening must happen before the subtraction.
    EXPECT_FLOAT_EQ(Vector2Int::Distance({-BIG, 0}, {BIG, 0}), 2.0f * static_cast<float>(BIG));
}

TEST(VectorInt, FloatVectorsConvertByRoundingFlooringOrCeiling) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));  // halves go to the even neighbour
    // -2.5 lies halfway between -3 and -2 and goes to the even -2; -0.6 is simply nearer to -1.
    EXPECT_EQ(Vector2Int::RoundToInt({-2.5f, -0.6f}), Vector2Int(-2, -1));
    // Flooring goes down rather than toward zero, so -0.5 becomes -1, where a plain cast would
    // give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.1f}), Vector2Int(0, 2));
    // A plain cast of NaN or of an out-of-range float to int is undefined behaviour in C++. The
    // conversion has defined results instead: NaN gives 0, and values too large or too small stop
    // at the limits of int.
    EXPECT_EQ(Vector3Int::RoundToInt({nan, 1e20f, -1e20f}),
              Vector3Int(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
    EXPECT_EQ(Vector3Int::FloorToInt({0.5f, -0.5f, 2.0f}), Vector3Int(0, -1, 2));
    EXPECT_EQ(Vector3Int::CeilToInt({0.5f, -0.5f, 2.0f}), Vector3Int(1, 0, 2));

    // Widening to floats is implicit, so integer vectors join float arithmetic.
    const Vector2 moved = Vector2Int(1, 2) + Vector2(0.5f, 0.5f);
    EXPECT_TRUE(moved.Equals(Vector2(1.5f, 2.5f)));
    const Vector3 widened = Vector3Int(-1, 0, 7);
    EXPECT_TRUE(widened.Equals(Vector3(-1, 0, 7)));
}
