/*
 * Exercises the shared random generator by placing it in chosen states and looking at what it
 * draws. Range and value are checked at their extremes with StateDrawing, which builds a state
 * whose next raw draw is known, so the end points need not turn up by chance. The generator is
 * global, so the fixture resets it around each test, and a test that needs the same draw twice has
 * to set the state again. The remaining tests compare whole sequences or sample many draws, which
 * repeat from run to run because the reset restores the default seed.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// Every test leaves the generator as a new runtime finds it.
class Random : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::ResetForNewRuntime(); }
    void TearDown() override { Engine::Random::ResetForNewRuntime(); }
};

// A state whose next raw draw is `bits`: with s3 = 0 the draw is t ^ (t >> 8) where
// t = s0 ^ (s0 << 11), and both shifts are undone by folding.
Engine::Random::State StateDrawing(std::uint32_t bits) {
    // Four terms suffice because a further shift by 8 would move all 32 bits out; below, a third
    // shift by 11 would do the same. For bits = 0x200, t is 0x202, and 0x202 ^ (0x202 >> 8) gives
    // 0x200 again.
    std::uint32_t t = bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits >> 24);
    std::uint32_t s0 = t ^ (t << 11) ^ (t << 22);
    // The ones in the middle do not affect the next draw. They keep the state from being all zero
    // when bits is 0, because SetState would replace such a state.
    return Engine::Random::State{s0, 1, 1, 0};
}

// Advances the shared generator by count draws, so two calls in a row return successive stretches
// of the sequence.
std::vector<std::uint32_t> Draw(int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(Engine::Random::NextUInt());
    return out;
}

TEST_F(Random, IntRangeExcludesTheMaximum) {
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(Engine::Random::Range(0, 3));
    EXPECT_EQ((std::set<int>{0, 1, 2}), seen);

    std::set<int> negative;
    for (int i = 0; i < 3000; ++i) negative.insert(Engine::Random::Range(-30, -27));
    EXPECT_EQ((std::set<int>{-30, -29, -28}), negative);

    EXPECT_EQ(5, Engine::Random::Range(5, 5));
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(5, Engine::Random::Range(5, 2));
    // The width of this range, 4294967295, does not fit in an int, so the subtraction must be done
    // in a wider or unsigned type.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Engine::Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(Random, FloatRangeIncludesBothEnds) {
    Engine::Random::SetState(StateDrawing(0));
    ASSERT_EQ(0u, Engine::Random::NextUInt());
    Engine::Random::SetState(StateDrawing(0xFFFFFFFFu));
    ASSERT_EQ(0xFFFFFFFFu, Engine::Random::NextUInt());

    // Exact equality matters here, since min + (max - min) can miss max by a rounding step. The
    // reversed pair {5, 2} runs from 5 down to 2, unlike a reversed integer range.
    const struct { float min, max; } ranges[] = {{0, 1}, {2, 5}, {0.1f, 0.7f}, {-3.3f, 9.9f}, {5, 2}};
    for (const auto& r : ranges) {
        Engine::Random::SetState(StateDrawing(0));
        EXPECT_EQ(r.min, Engine::Random::Range(r.min, r.max));
        Engine::Random::SetState(StateDrawing(0xFFFFFFFFu));
        EXPECT_EQ(r.max, Engine::Random::Range(r.min, r.max));
    }
    Engine::Random::SetState(StateDrawing(0));
    EXPECT_EQ(0.0f, Engine::Random::value());
    Engine::Random::SetState(StateDrawing(0xFFFFFFFFu));
    EXPECT_EQ(1.0f, Engine::Random::value());
}

TEST_F(Random, ValueIsTheTopBitsOfADrawOverTwoToThe23MinusOne) {
    const struct {
        std::uint32_t draw;
        float value;
    } cases[] = {
        {0x000001FFu, 0.0f},             // the low nine bits do not count
        {0x00000200u, 1.19209304e-07f},  // 1 / 8388607
        {0x40000000u, 0.25000003f},      // 2097152 / 8388607
        {0x80000000u, 0.50000006f},      // 4194304 / 8388607
        {0xFFFFFDFFu, 0.999999881f},     // 8388606 / 8388607
        {0xFFFFFE00u, 1.0f},
    };
    for (const auto& c : cases) {
        Engine::Random::SetState(StateDrawing(c.draw));
        ASSERT_EQ(c.draw, Engine::Random::NextUInt());
        // The check above consumed the draw, so the state is set again before value() makes its
        // own.
        Engine::Random::SetState(StateDrawing(c.draw));
        EXPECT_EQ(c.value, Engine::Random::value()) << std::hex << c.draw;
    }
}

TEST_F(Random, SavedStateReplaysTheSameSequence) {
    // Moves away from the seeded state, so that restoring the saved one differs from a plain
    // reset.
    Draw(7);
    const Engine::Random::State saved = Engine::Random::state();
    const auto first = Draw(20);
    Engine::Random::SetState(saved);
    EXPECT_EQ(first, Draw(20));
}

TEST_F(Random, SeedsAreRepeatableAndDistinct) {
    Engine::Random::InitState(42);
    const auto a = Draw(10);
    Engine::Random::InitState(42);
    EXPECT_EQ(a, Draw(10));
    Engine::Random::InitState(43);
    EXPECT_NE(a, Draw(10));

    Engine::Random::InitState(Engine::Random::DEFAULT_SEED);
    const auto defaults = Draw(10);
    // Another seed and a few draws give the reset something to undo.
    Engine::Random::InitState(1234);
    Draw(3);
    Engine::Random::ResetForNewRuntime();
    EXPECT_EQ(defaults, Draw(10));

    // An all-zero state would be stuck on zero; it is replaced.
    Engine::Random::SetState(Engine::Random::State{});
    const auto afterZero = Draw(4);
    EXPECT_NE(afterZero, (std::vector<std::uint32_t>(4, 0u)));
}

TEST_F(Random, GeometricDrawsStayInsideTheirShapes) {
    Engine::Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        const Engine::Vector3 inside = Engine::Random::insideUnitSphere();
        EXPECT_LE(inside.sqrMagnitude(), 1.0f);
        const Engine::Vector3 on = Engine::Random::onUnitSphere();
        EXPECT_NEAR(1.0f, on.magnitude(), 1e-5f);
        sum += on;
        EXPECT_LE(Engine::Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        const Engine::Quaternion q = Engine::Random::rotationUniform();
        EXPECT_NEAR(1.0f, Engine::Quaternion::Dot(q, q), 1e-5f);
    }
    // Directions spread over the whole sphere average out near the centre.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f);
}

}  // namespace
