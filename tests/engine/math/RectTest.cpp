/*
 * Checks the two box types with small whole numbers, so that most results can be compared exactly.
 * They differ at their borders: Rect leaves out its maximum edges and does not overlap a neighbour
 * it merely touches, while Bounds counts its faces as inside and as intersecting. Both tests
 * change one box step by step, so later expectations depend on the earlier calls.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "engine/math/Bounds.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(Rect, EdgesAndContainment) {
    const Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(Rect(1, 2, 4, 6), r);
    EXPECT_EQ(Vector2(3, 5), r.center());
    EXPECT_EQ(Vector2(4, 6), r.size());
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));   // the minimum edges belong to it...
    EXPECT_FALSE(r.Contains(Vector2(5, 5)));  // ...the maximum edges do not
    EXPECT_FALSE(r.Contains(Vector2(3, 8)));
    EXPECT_TRUE(r.Contains(Vector2(4.999f, 7.999f)));
    EXPECT_TRUE(Rect(5, 8, -4, -6).Contains(Vector2(3, 5)));  // a negative size reads as its mirror

    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching edges share no area
    EXPECT_FALSE(r.Overlaps(Rect(-10, -10, 2, 2)));

    Rect moved = r;
    moved.SetXMin(0);
    EXPECT_EQ(5.0f, moved.xMax());  // moving one edge keeps the other
    // The rectangle now runs from 0 to 5 and is 5 by 6; centring keeps that size and puts the
    // minimum at minus half of it.
    moved.SetCenter(Vector2(0, 0));
    EXPECT_EQ(Vector2(-2.5f, -3.0f), moved.min());
    // 1 + 0.25 * 4 = 2 and 2 + 0.5 * 6 = 5.
    EXPECT_EQ(Vector2(2, 5), r.NormalizedToPoint(Vector2(0.25f, 0.5f)));
    EXPECT_EQ(Vector2(0.25f, 0.5f), r.PointToNormalized(Vector2(2, 5)));
}

TEST(Bounds, GrowsContainsAndIntersects) {
    Engine::Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3(-1, -1, -1), b.min());
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces count as inside
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));

    // The box grows just far enough to reach the point, from -1..1 to -1..3 in x, which moves its
    // centre to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(Vector3(-1, -1, -1), b.min());
    EXPECT_EQ(Vector3(3, 1, 1), b.max());
    EXPECT_EQ(Vector3(1, 0, 0), b.center);

    // The amount is added to the full size, one unit on each side: x now runs from -2 to 4, y and
    // z from -2 to 2.
    b.Expand(2);
    EXPECT_EQ(Vector3(6, 4, 4), b.size());

    const Engine::Bounds other = Engine::Bounds::FromMinMax(Vector3(4, 0, 0), Vector3(5, 1, 1));
    EXPECT_TRUE(b.Intersects(other));  // they touch at x = 4
    EXPECT_FALSE(b.Intersects(Engine::Bounds::FromMinMax(Vector3(4.5f, 0, 0), Vector3(5, 1, 1))));
    b.Encapsulate(other);
    EXPECT_EQ(Vector3(5, 2, 2), b.max());
    // Each coordinate is clamped to the box: 9 to 5, 0 stays, 7 to 2. The squared distance below
    // is then 4 * 4 + 5 * 5.
    EXPECT_EQ(Vector3(5, 0, 2), b.ClosestPoint(Vector3(9, 0, 7)));
    EXPECT_FLOAT_EQ(16.0f + 25.0f, b.SqrDistance(Vector3(9, 0, 7)));
}

}  // namespace
