// The easing curves: every curve at three points against values worked out from the curve formulas, the
// exact ends and the order of the duration and time tests, single-precision arithmetic, the parameter, and
// the rotation, colour and angle forms that never overshoot.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/presentation/Easing.h"

namespace {

using Corvane::Easing;
using Type = Easing::Type;

struct CurveRow {
    Type type;
    float values[3];  // at a quarter, half and three quarters of the duration
};

// From 2 to 6 over 2 s at 0.5 s, 1 s and 1.5 s, worked out in double precision from the curve formulas.
const std::vector<CurveRow> CURVES = {
    {Type::IN_QUADRATIC, {2.250000f, 3.000000f, 4.250000f}},
    {Type::OUT_QUADRATIC, {3.750000f, 5.000000f, 5.750000f}},
    {Type::IN_OUT_QUADRATIC, {2.500000f, 4.000000f, 5.500000f}},
    {Type::IN_CUBIC, {2.062500f, 2.500000f, 3.687500f}},
    {Type::OUT_CUBIC, {4.312500f, 5.500000f, 5.937500f}},
    {Type::IN_OUT_CUBIC, {2.250000f, 4.000000f, 5.750000f}},
    {Type::IN_SINE, {2.304482f, 3.171573f, 4.469266f}},
    {Type::OUT_SINE, {3.530734f, 4.828427f, 5.695518f}},
    {Type::IN_OUT_SINE, {2.585786f, 4.000000f, 5.414214f}},
    {Type::IN_EXPONENTIAL, {2.022097f, 2.125000f, 2.707107f}},
    {Type::OUT_EXPONENTIAL, {5.292893f, 5.875000f, 5.977903f}},
    {Type::IN_OUT_EXPONENTIAL, {2.062500f, 4.000000f, 5.937500f}},
    {Type::IN_CIRCULAR, {2.127017f, 2.535898f, 3.354249f}},
    {Type::OUT_CIRCULAR, {4.645751f, 5.464102f, 5.872983f}},
    {Type::IN_OUT_CIRCULAR, {2.267949f, 4.000000f, 5.732051f}},
    {Type::IN_ELASTIC, {1.977903f, 1.937500f, 2.353553f}},
    {Type::OUT_ELASTIC, {5.646447f, 6.062500f, 6.022097f}},
    {Type::IN_OUT_ELASTIC, {2.047878f, 4.000000f, 5.952122f}},
    {Type::IN_BACK, {1.743454f, 1.649210f, 2.730361f}},
    {Type::OUT_BACK, {5.269639f, 6.350790f, 6.256546f}},
    {Type::IN_OUT_BACK, {1.601273f, 4.000000f, 6.398727f}},
    {Type::IN_BOUNCE, {2.109375f, 2.937500f, 4.109375f}},
    {Type::OUT_BOUNCE, {3.890625f, 5.062500f, 5.890625f}},
    {Type::IN_OUT_BOUNCE, {2.468750f, 4.000000f, 5.531250f}},
    {Type::LINEAR, {3.000000f, 4.000000f, 5.000000f}},
};

TEST(Easing, EveryCurveFollowsItsFormula) {
    ASSERT_EQ(CURVES.size(), 25u);
    for (const CurveRow& row : CURVES) {
        for (int i = 0; i < 3; ++i) {
            const float t = 0.5f * static_cast<float>(i + 1);
            EXPECT_NEAR(Easing::Apply(2.0f, 6.0f, t, 2.0f, row.type), row.values[i], 2e-5f)
                << Corvane::EnumName(row.type) << " at " << t;
        }
    }
}

TEST(Easing, OutBounceAtHalfTimeIsTheSecondBounce) {
    EXPECT_FLOAT_EQ(Easing::Apply(0.0f, 1.0f, 0.5f, 1.0f, Type::OUT_BOUNCE), 0.765625f);
    EXPECT_FLOAT_EQ(Easing::Apply(10.0f, 20.0f, 1.0f, 2.0f, Type::OUT_BOUNCE), 17.65625f);
}

TEST(Easing, ZeroDurationGivesTheEndBeforeTheTimeIsLookedAt) {
    for (const CurveRow& row : CURVES) {
        const char* name = Corvane::EnumName(row.type).data();
        // A duration of 0 wins over a time of 0 or less.
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 5.0f, 0.0f, row.type), 7.0f) << name;
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 0.0f, 0.0f, row.type), 7.0f) << name;
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, -1.0f, 0.0f, row.type), 7.0f) << name;
        // Then the ends come back exactly, also for the curves that overshoot on the way.
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 0.0f, 1.5f, row.type), 3.0f) << name;
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, -0.1f, 1.5f, row.type), 3.0f) << name;
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 1.5f, 1.5f, row.type), 7.0f) << name;
        EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 9.0f, 1.5f, row.type), 7.0f) << name;
    }
}

TEST(Easing, UnknownTypeGivesZero) {
    EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 0.5f, 1.0f, static_cast<Type>(25)), 0.0f);
    EXPECT_EQ(Easing::Apply(3.0f, 7.0f, 1.0f, 1.0f, static_cast<Type>(25)), 7.0f);  // the end test comes first
}

TEST(Easing, ComputesInSinglePrecision) {
    // Reference values computed with every step rounded to a float; the same formulas in double precision
    // and rounded once at the end land several units in the last place away.
    EXPECT_EQ(Easing::Apply(100.1f, 0.3f, 0.7f, 1.3f, Type::OUT_CUBIC), std::bit_cast<float>(0x4121CA78u));
    EXPECT_EQ(Easing::Apply(100.1f, 0.3f, 0.7f, 1.3f, Type::OUT_QUADRATIC), std::bit_cast<float>(0x41AC7930u));
    EXPECT_EQ(Easing::Apply(0.2f, 3.7f, 0.33f, 1.1f, Type::IN_OUT_CUBIC), std::bit_cast<float>(0x3F13F7D0u));
}

TEST(Easing, BackCurvesOvershootByAboutATenth) {
    float peak = 0.0f, peakAt = 0.0f, dip = 0.0f, dipAt = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float a = static_cast<float>(i) / 1000.0f;
        const float out = Easing::Apply(0.0f, 1.0f, a, 1.0f, Type::OUT_BACK);
        const float in = Easing::Apply(0.0f, 1.0f, a, 1.0f, Type::IN_BACK);
        if (out > peak) peak = out, peakAt = a;
        if (in < dip) dip = in, dipAt = a;
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_NEAR(peakAt, 0.58f, 0.01f);
    EXPECT_NEAR(dip, -0.1f, 0.005f);
    EXPECT_NEAR(dipAt, 0.42f, 0.01f);
}

TEST(Easing, ParameterScalesOnlyOvershootElasticityAndBounce) {
    // A stronger back overshoots further; the quadratic ignores the parameter.
    EXPECT_GT(Easing::Apply(0.0f, 1.0f, 0.6f, 1.0f, Type::OUT_BACK, 2.0f),
              Easing::Apply(0.0f, 1.0f, 0.6f, 1.0f, Type::OUT_BACK, 1.0f));
    EXPECT_LT(Easing::Apply(0.0f, 1.0f, 0.4f, 1.0f, Type::IN_BACK, 0.75f), 0.0f);
    EXPECT_EQ(Easing::Apply(0.0f, 1.0f, 0.3f, 1.0f, Type::IN_QUADRATIC, 5.0f),
              Easing::Apply(0.0f, 1.0f, 0.3f, 1.0f, Type::IN_QUADRATIC, 1.0f));
    // The bounce factor scales the shape but not its thresholds or added constants: 7.5625 x 2 x 0.25^2.
    EXPECT_FLOAT_EQ(Easing::Apply(0.0f, 1.0f, 0.25f, 1.0f, Type::OUT_BOUNCE, 2.0f), 0.9453125f);
    EXPECT_FLOAT_EQ(Easing::Apply(0.0f, 1.0f, 0.5f, 1.0f, Type::OUT_BOUNCE, 2.0f), 0.78125f);
}

TEST(Easing, ElasticShapeStretchesWithTheDuration) {
    for (Type type : {Type::IN_ELASTIC, Type::OUT_ELASTIC, Type::IN_OUT_ELASTIC}) {
        for (float a : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f})
            EXPECT_NEAR(Easing::Apply(0.0f, 1.0f, 2.0f * a, 2.0f, type), Easing::Apply(0.0f, 1.0f, a, 1.0f, type),
                        1e-5f)
                << Corvane::EnumName(type) << " at " << a;
    }
}

TEST(Easing, VectorsEaseEachComponent) {
    const Engine::Vector3 v =
        Easing::Apply(Engine::Vector3{0, 10, -4}, Engine::Vector3{4, 20, 4}, 0.5f, 1.0f, Type::IN_QUADRATIC);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 12.5f);
    EXPECT_FLOAT_EQ(v.z, -2.0f);
}

TEST(Easing, RotationsAndColoursStopAtTheirEnds) {
    const Engine::Quaternion from = Engine::Quaternion::identity;
    const Engine::Quaternion to = Engine::Quaternion::Euler(0, 90, 0);
    // OUT_BACK would pass 90 degrees around a = 0.6; the rotation stops at the end.
    const Engine::Quaternion q = Easing::Apply(from, to, 0.6f, 1.0f, Type::OUT_BACK);
    EXPECT_NEAR(Engine::Quaternion::Angle(q, to), 0.0f, 0.05f);
    const Engine::Quaternion half = Easing::Apply(from, to, 0.5f, 1.0f, Type::LINEAR);
    EXPECT_NEAR(Engine::Quaternion::Angle(half, from), 45.0f, 0.05f);

    const Engine::Color c =
        Easing::Apply(Engine::Color(0, 0, 0, 0), Engine::Color(1, 0.5f, 0.2f, 1), 0.5f, 1.0f, Type::OUT_ELASTIC);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    const Engine::Color d = Easing::Apply(Engine::Color(0, 0, 0, 0), Engine::Color(1, 1, 1, 1), 0.4f, 1.0f,
                                          Type::IN_BACK);  // dips below 0, clamped at the start
    EXPECT_FLOAT_EQ(d.a, 0.0f);
}

TEST(Easing, AnglesTurnTheShortWay) {
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(350.0f, 10.0f, 0.5f, 1.0f), 360.0f);
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(350.0f, 10.0f, 1.0f, 1.0f), 370.0f);
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(10.0f, 350.0f, 1.0f, 1.0f), -10.0f);
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(0.0f, 180.0f, 1.0f, 1.0f), 180.0f);   // exactly half a turn goes up
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(0.0f, -540.0f, 1.0f, 1.0f), 180.0f);  // whole turns drop out
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(0.0f, 90.0f, 0.6f, 1.0f, Type::OUT_BACK), 90.0f);
}

}  // namespace
