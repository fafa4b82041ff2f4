// The pulse curves: the popup's blip at the values the popups use, the shapes of every type, the three
// modes (a loop keeps the sign of a negative time, ping-pong mirrors every other cycle), clipping, and a
// zero cycle.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/presentation/Pulse.h"

namespace {

using Corvane::Pulse;
using Type = Pulse::Type;
using Mode = Pulse::Mode;

// Where 1 - (1 - p)^2 = 0.5: the early blip's peak.
const float EARLY_PEAK = 1.0f - std::sqrt(0.5f);

TEST(EasingPulse, PopupBlipPeaksEarlyAndRestsAtTheMinimum) {
    const float cycle = 0.45f;
    EXPECT_FLOAT_EQ(Pulse::Apply(1.0f, 1.015f, 0.0f, cycle, Type::BLIP_EARLY), 1.0f);
    EXPECT_NEAR(Pulse::Apply(1.0f, 1.015f, cycle * EARLY_PEAK, cycle, Type::BLIP_EARLY), 1.015f, 1e-6f);
    EXPECT_NEAR(Pulse::Apply(1.0f, 1.015f, 0.132f, cycle, Type::BLIP_EARLY), 1.015f, 1e-5f);
    EXPECT_FLOAT_EQ(Pulse::Apply(1.0f, 1.015f, cycle, cycle, Type::BLIP_EARLY), 1.0f);
    EXPECT_FLOAT_EQ(Pulse::Apply(1.0f, 1.015f, 2.0f, cycle, Type::BLIP_EARLY), 1.0f);  // clamped past the cycle
    EXPECT_LT(Pulse::Apply(1.0f, 1.015f, cycle * 0.6f, cycle, Type::BLIP_EARLY), 1.0075f);
    // The late blip peaks at the mirrored point.
    EXPECT_NEAR(Pulse::Apply(0.0f, 1.0f, 1.0f - EARLY_PEAK, 1.0f, Type::BLIP_LATE), 1.0f, 1e-6f);
    EXPECT_LT(Pulse::Apply(0.0f, 1.0f, EARLY_PEAK, 1.0f, Type::BLIP_LATE), 0.5f);
}

struct ShapeRow {
    Type type;
    float values[5];  // from 2 to 6 at phases 0, 0.25, 0.5, 0.75, 1
};

TEST(EasingPulse, EveryTypeRisesAndFalls) {
    const ShapeRow rows[] = {
        {Type::LINEAR, {2.0f, 4.0f, 6.0f, 4.0f, 2.0f}},
        {Type::QUADRATIC, {2.0f, 4.0f, 6.0f, 4.0f, 2.0f}},
        {Type::CUBIC, {2.0f, 4.0f, 6.0f, 4.0f, 2.0f}},
        {Type::SINE, {2.0f, 4.0f, 6.0f, 4.0f, 2.0f}},
        // Widened by the range on both sides: -2..10 around the same wave, clipped to 2..6.
        {Type::SINE_CLIPPED, {2.0f, 4.0f, 6.0f, 4.0f, 2.0f}},
        {Type::BLIP_EARLY, {2.0f, 5.847759f, 4.0f, 2.152241f, 2.0f}},
        {Type::BLIP_LATE, {2.0f, 2.152241f, 4.0f, 5.847759f, 2.0f}},
    };
    for (const ShapeRow& row : rows) {
        for (int i = 0; i < 5; ++i) {
            const float p = 0.25f * static_cast<float>(i);
            EXPECT_NEAR(Pulse::Apply(2.0f, 6.0f, p * 3.0f, 3.0f, row.type), row.values[i], 1e-4f)
                << Corvane::EnumName(row.type) << " at phase " << p;
        }
    }
    // The quadratic and cubic halves are in-out eases: slow at the ends, so below the line at a tenth.
    EXPECT_NEAR(Pulse::Apply(2.0f, 6.0f, 0.1f, 1.0f, Type::QUADRATIC), 2.32f, 1e-5f);
    EXPECT_NEAR(Pulse::Apply(2.0f, 6.0f, 0.1f, 1.0f, Type::CUBIC), 2.128f, 1e-5f);
    EXPECT_EQ(Pulse::Apply(2.0f, 6.0f, 0.5f, 1.0f, static_cast<Type>(7)), 0.0f);
}

TEST(EasingPulse, ClippedSineRestsAtBothEnds) {
    // Near the start the widened wave is below the minimum, near the middle above the maximum.
    EXPECT_FLOAT_EQ(Pulse::Apply(2.0f, 6.0f, 0.1f, 1.0f, Type::SINE_CLIPPED), 2.0f);
    EXPECT_FLOAT_EQ(Pulse::Apply(2.0f, 6.0f, 0.4f, 1.0f, Type::SINE_CLIPPED), 6.0f);
    EXPECT_GT(Pulse::Apply(2.0f, 6.0f, 0.4f, 1.0f, Type::SINE), 2.0f);
    EXPECT_LT(Pulse::Apply(2.0f, 6.0f, 0.4f, 1.0f, Type::SINE), 6.0f);
    // Parameter 0 leaves the plain sine.
    EXPECT_FLOAT_EQ(Pulse::Apply(2.0f, 6.0f, 0.1f, 1.0f, Type::SINE_CLIPPED, Mode::CLAMP, 0.0f),
                    Pulse::Apply(2.0f, 6.0f, 0.1f, 1.0f, Type::SINE));
}

TEST(EasingPulse, ModesMapTimeToThePhase) {
    // CLAMP holds both ends.
    EXPECT_FLOAT_EQ(Pulse::Phase(-1.0f, 2.0f, Mode::CLAMP), 0.0f);
    EXPECT_FLOAT_EQ(Pulse::Phase(5.0f, 2.0f, Mode::CLAMP), 1.0f);
    // LOOP repeats every cycle and keeps the sign of a negative time.
    EXPECT_FLOAT_EQ(Pulse::Phase(2.5f, 2.0f, Mode::LOOP), 0.25f);
    EXPECT_FLOAT_EQ(Pulse::Phase(-0.5f, 2.0f, Mode::LOOP), -0.25f);
    EXPECT_FLOAT_EQ(Pulse::Apply(2.0f, 6.0f, -0.25f, 1.0f, Type::LINEAR, Mode::LOOP), 2.0f);
    // PING_PONG runs forward, then back.
    EXPECT_FLOAT_EQ(Pulse::Phase(0.5f, 2.0f, Mode::PING_PONG), 0.25f);
    EXPECT_FLOAT_EQ(Pulse::Phase(2.5f, 2.0f, Mode::PING_PONG), 0.75f);
    EXPECT_FLOAT_EQ(Pulse::Phase(4.5f, 2.0f, Mode::PING_PONG), 0.25f);
    EXPECT_FLOAT_EQ(Pulse::Phase(1.0f, 1.0f, static_cast<Mode>(3)), 0.0f);
}

TEST(EasingPulse, PingPongBlipPeaksEarlyThenLate) {
    const float first = Pulse::Apply(0.0f, 1.0f, EARLY_PEAK, 1.0f, Type::BLIP_EARLY, Mode::PING_PONG);
    const float secondEarly = Pulse::Apply(0.0f, 1.0f, 1.0f + EARLY_PEAK, 1.0f, Type::BLIP_EARLY, Mode::PING_PONG);
    const float secondLate = Pulse::Apply(0.0f, 1.0f, 2.0f - EARLY_PEAK, 1.0f, Type::BLIP_EARLY, Mode::PING_PONG);
    EXPECT_NEAR(first, 1.0f, 1e-5f);
    EXPECT_LT(secondEarly, 0.5f);
    EXPECT_NEAR(secondLate, 1.0f, 1e-5f);
    // A symmetric sine looks the same either way.
    EXPECT_NEAR(Pulse::Apply(0.0f, 1.0f, 0.3f, 1.0f, Type::SINE, Mode::PING_PONG),
                Pulse::Apply(0.0f, 1.0f, 1.3f, 1.0f, Type::SINE, Mode::PING_PONG), 1e-5f);
    // LOOP repeats the early blip in every cycle.
    EXPECT_NEAR(Pulse::Apply(0.0f, 1.0f, 3.0f + EARLY_PEAK, 1.0f, Type::BLIP_EARLY, Mode::LOOP), 1.0f, 1e-4f);
}

TEST(EasingPulse, ZeroCycleGivesTheMinimum) {
    for (int type = 0; type <= 6; ++type)
        for (int mode = 0; mode <= 2; ++mode)
            EXPECT_EQ(Pulse::Apply(2.0f, 6.0f, 0.3f, 0.0f, static_cast<Type>(type), static_cast<Mode>(mode)), 2.0f);
    EXPECT_EQ(Pulse::ApplyAngle(30.0f, 60.0f, 0.3f, 0.0f), 30.0f);
}

TEST(EasingPulse, ExtendedFormsPulseLinearlyByDefault) {
    const Engine::Vector3 v = Pulse::Apply(Engine::Vector3{0, 0, 0}, Engine::Vector3{2, 4, -2}, 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    EXPECT_FLOAT_EQ(v.z, -1.0f);
    const Engine::Color c = Pulse::Apply(Engine::Color(0, 0, 0, 0), Engine::Color(1, 1, 1, 1), 0.75f, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(Pulse::ApplyAngle(350.0f, 10.0f, 0.5f, 1.0f), 370.0f);
    EXPECT_FLOAT_EQ(Pulse::ApplyAngle(350.0f, 10.0f, 0.25f, 1.0f), 360.0f);
}

}  // namespace
