#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, FactoriesSampleAsTheirShapesAndClampOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 0.7f);
    const struct {
        float t, line, ease, flat;
    } cases[] = {
        {-1.0f, 0.0f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.0f, 0.7f},       {0.25f, 1.25f, 0.15625f, 0.7f},
        {0.5f, 2.5f, 0.5f, 0.7f},  {0.75f, 3.75f, 0.84375f, 0.7f}, {1.0f, 5.0f, 1.0f, 0.7f},
        {2.0f, 10.0f, 1.0f, 0.7f}, {5.0f, 10.0f, 1.0f, 0.7f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.line, line.Evaluate(c.t), 1e-5f) << c.t;
        EXPECT_NEAR(c.ease, ease.Evaluate(c.t), 1e-5f) << c.t;
        EXPECT_NEAR(c.flat, flat.Evaluate(c.t), 1e-6f) << c.t;
    }
}

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
    // Keys given out of order are sorted; the middle key is a peak with flat tangents.
    const AnimationCurve curve({Keyframe(1, 1, 0, 0), Keyframe(0, 0, 0, 2), Keyframe(2, 0, -2, 0)});
    ASSERT_EQ(3, curve.length());
    EXPECT_EQ(0.0f, curve.keys()[0].time);
    EXPECT_NEAR(1.0f, curve.Evaluate(1.0f), 1e-6f);
    // s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 -> 0 + 0.125 * 2 + 0.5 * 1 + 0 = 0.75.
    EXPECT_NEAR(0.75f, curve.Evaluate(0.5f), 1e-6f);
    EXPECT_NEAR(0.75f, curve.Evaluate(1.5f), 1e-6f);  // the mirror image
    // The starting slope shows just after the first key.
    EXPECT_NEAR(2.0f, curve.Evaluate(0.001f) / 0.001f, 1e-2f);

    // An infinite tangent makes a step that holds the earlier value.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 3, 0, inf), Keyframe(1, 8, inf, 0)});
    EXPECT_EQ(3.0f, step.Evaluate(0.99f));
    EXPECT_EQ(8.0f, step.Evaluate(1.0f));
}

TEST(AnimationCurve, EmptySingleAndEditedCurves) {
    AnimationCurve curve;
    EXPECT_EQ(0.0f, curve.Evaluate(0.5f));
    EXPECT_EQ(0, curve.AddKey(1.0f, 4.0f));
    EXPECT_EQ(4.0f, curve.Evaluate(-3.0f));
    EXPECT_EQ(4.0f, curve.Evaluate(3.0f));
    EXPECT_EQ(0, curve.AddKey(0.0f, 2.0f));   // inserted in time order
    EXPECT_EQ(-1, curve.AddKey(1.0f, 9.0f));  // a key already has that time
    EXPECT_EQ(2.0f, curve.Evaluate(0.0f));
    curve.RemoveKey(0);
    EXPECT_EQ(4.0f, curve.Evaluate(0.0f));
    curve.RemoveKey(7);  // out of range: nothing happens
    EXPECT_EQ(1, curve.length());
}

}  // namespace
