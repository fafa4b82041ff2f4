/*
 * Checks the clock that turns real frame lengths into game time and fixed physics steps. A frame
 * starts with BeginFrame, calls NextFixedStep until it returns false, and closes with EndFrame.
 * The real length is first clamped to the maximum delta, then multiplied by the time scale, and
 * the scaled time pays for fixed steps of 0.02 s by default. Time left over is carried to the next
 * frame unless the step cap cuts it off. Engine::Time reads whichever clock was made active.
 */
#include "engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::FrameClock;

// Runs frames as the runtime does and counts the fixed steps.
struct Stepper {
    FrameClock clock;
    int fixedSteps = 0;

    // The loop has to run until it returns false, since one frame may owe no step, one or many.
    void Frame(double seconds) {
        clock.BeginFrame(seconds);
        while (clock.NextFixedStep()) ++fixedSteps;
        clock.EndFrame();
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};

TEST(FrameClock, TenSecondsOfFramesAdvanceEveryClockByTenSeconds) {
    Stepper s;
    s.Frames(600, 1.0 / 60.0);
    EXPECT_NEAR(10.0, s.clock.time(), 1e-4);
    EXPECT_NEAR(10.0, s.clock.unscaledTime(), 1e-4);
    EXPECT_NEAR(10.0, s.clock.realtimeSinceStartup(), 1e-9);
    EXPECT_NEAR(1.0f / 60.0f, s.clock.deltaTime(), 1e-7f);
    EXPECT_EQ(600, s.clock.frameCount());
    // 10 s / 0.02 s = 500 steps. One step of slack covers rounding at the last boundary, and
    // fixedTime may likewise trail by up to one step.
    EXPECT_NEAR(500, s.fixedSteps, 1);
    EXPECT_NEAR(10.0, s.clock.fixedTime(), 0.02);
}

TEST(FrameClock, TimeScaleZeroStopsScaledTimeAndPhysicsButNotUnscaledTime) {
    Stepper s;
    s.Frames(60, 1.0 / 60.0);
    const int stepsBefore = s.fixedSteps;
    const float timeBefore = s.clock.time();

    s.clock.SetTimeScale(0.0f);
    s.Frames(120, 1.0 / 60.0);
    EXPECT_EQ(stepsBefore, s.fixedSteps);
    // Exact equality is intended: at scale 0 a frame adds nothing at all, not merely very little.
    EXPECT_EQ(timeBefore, s.clock.time());
    EXPECT_EQ(0.0f, s.clock.deltaTime());
    EXPECT_NEAR(1.0f / 60.0f, s.clock.unscaledDeltaTime(), 1e-7f);
    // 60 frames before the pause and 120 during it make 3 s, so unscaled time ran on throughout.
    EXPECT_NEAR(3.0, s.clock.unscaledTime(), 1e-4);
    EXPECT_NEAR(3.0, s.clock.realtimeSinceStartup(), 1e-9);

    TestSupport::LogCapture log;
    s.clock.SetTimeScale(-2.0f);
    EXPECT_EQ(0.0f, s.clock.timeScale());
    EXPECT_TRUE(log.Contains("time scale", Engine::LogLevel::WARNING));
}

TEST(FrameClock, MaximumDeltaTimeClampsTheFrameBeforeTheTimeScale) {
    Stepper s;
    s.clock.SetTimeScale(2.0f);
    s.Frame(1.0);
    EXPECT_NEAR(FrameClock::DEFAULT_MAXIMUM_DELTA_TIME, s.clock.unscaledDeltaTime(), 1e-6f);
    // The 1 s stall is cut to 0.3333 s and then doubled to 0.6667 s. Clamping after scaling would
    // give 0.3333 s, so the order matters.
    EXPECT_NEAR(2.0f * FrameClock::DEFAULT_MAXIMUM_DELTA_TIME, s.clock.deltaTime(), 1e-6f);
    EXPECT_NEAR(2.0f * FrameClock::DEFAULT_MAXIMUM_DELTA_TIME, s.clock.time(), 1e-6f);
    EXPECT_NEAR(1.0, s.clock.realtimeSinceStartup(), 1e-9);  // the monotonic clock sees the whole stall

    s.clock.SetMaximumDeltaTime(0.1f);
    s.Frame(0.5);
    EXPECT_NEAR(0.1f, s.clock.unscaledDeltaTime(), 1e-6f);
    // 0.5 s is cut to 0.1 s and then doubled.
    EXPECT_NEAR(0.2f, s.clock.deltaTime(), 1e-6f);
}

TEST(FrameClock, TimeScaleTenKeepsPhysicsInStep) {
    const struct {
        int frames;
        // At scale 10 the first case covers 10 s of game time, about 500 steps. In the last case
        // each frame is clamped to 0.3333 s and scaled to 3.333 s, about 167 steps, which just
        // fits under the default cap.
        double seconds;
    } cases[] = {{60, 1.0 / 60.0}, {300, 1.0 / 30.0}, {10, 1.0}};  // the last is clamped every frame
    for (const auto& c : cases) {
        Stepper s;
        s.clock.SetTimeScale(10.0f);
        s.Frames(c.frames, c.seconds);
        // The expected count is taken from the clock's own time, because clamping makes the last
        // case shorter than its nominal 10 s.
        EXPECT_NEAR(s.clock.time() / s.clock.fixedDeltaTime(), s.fixedSteps, 1.0) << c.seconds;
        EXPECT_NEAR(s.clock.time(), s.clock.fixedTime(), s.clock.fixedDeltaTime()) << c.seconds;
    }
}

TEST(FrameClock, TheStepCapDropsSurplusTimeWithoutASpiral) {
    Stepper s;
    EXPECT_EQ(167, s.clock.maxFixedStepsPerFrame());  // ceil(10 * 0.3333333 / 0.02)
    s.clock.SetTimeScale(100.0f);                     // far beyond what the cap is sized for
    // The frame owes 100 * 0.3333 = 33.3 s, about 1,667 steps. Only 167 are run and the rest is
    // thrown away.
    s.Frame(1.0);
    EXPECT_EQ(167, s.fixedSteps);
    s.clock.SetTimeScale(1.0f);
    // A frame of zero length would run steps only if the surplus had been kept.
    s.Frame(0.0);
    EXPECT_EQ(167, s.fixedSteps);  // nothing owed is carried into later frames
    s.Frame(0.02);
    EXPECT_EQ(168, s.fixedSteps);

    TestSupport::LogCapture log;
    // A cap below the derived 167 is refused, as it would drop steps even at scale 10. A larger
    // one is accepted.
    s.clock.SetMaxFixedStepsPerFrame(5);
    EXPECT_EQ(167, s.clock.maxFixedStepsPerFrame());
    EXPECT_TRUE(log.Contains("fixed steps per frame", Engine::LogLevel::WARNING));
    s.clock.SetMaxFixedStepsPerFrame(400);
    EXPECT_EQ(400, s.clock.maxFixedStepsPerFrame());
    // Zero returns to the derived cap, which follows the step length again: 10 * 0.3333333 / 0.01
    // = 333.3, rounded up to 334.
    s.clock.SetMaxFixedStepsPerFrame(0);
    s.clock.SetFixedDeltaTime(0.01f);
    EXPECT_EQ(334, s.clock.maxFixedStepsPerFrame());
}

TEST(FrameClock, FixedStepsShowTheFixedValues) {
    FrameClock clock;
    clock.BeginFrame(0.05);
    std::vector<float> stepTimes;
    while (clock.NextFixedStep()) {
        EXPECT_TRUE(clock.inFixedStep());
        // During a step, deltaTime() and time() answer with the fixed values, so code called from
        // a step needs no separate accessors.
        EXPECT_EQ(clock.fixedDeltaTime(), clock.deltaTime());
        EXPECT_EQ(clock.fixedTime(), clock.time());
        stepTimes.push_back(clock.time());
    }
    // 0.05 s pays for two steps of 0.02 s and leaves 0.01 s. Once the loop has ended, the frame
    // values below are visible again.
    ASSERT_EQ(2u, stepTimes.size());
    EXPECT_NEAR(0.02f, stepTimes[0], 1e-6f);
    EXPECT_NEAR(0.04f, stepTimes[1], 1e-6f);
    EXPECT_FALSE(clock.inFixedStep());
    EXPECT_NEAR(0.05f, clock.deltaTime(), 1e-6f);
    EXPECT_NEAR(0.05f, clock.time(), 1e-6f);
    clock.EndFrame();

    clock.BeginFrame(0.01);  // the carried 0.01 s and this frame's make one more step
    EXPECT_TRUE(clock.NextFixedStep());
    clock.EndFrame();  // ending mid-loop shows the frame values again
    EXPECT_FALSE(clock.inFixedStep());
    EXPECT_NEAR(0.01f, clock.deltaTime(), 1e-6f);
}

TEST(FrameClock, SettingsRefuseNonsense) {
    FrameClock clock;
    TestSupport::LogCapture log;
    clock.SetFixedDeltaTime(0.0f);
    EXPECT_EQ(FrameClock::DEFAULT_FIXED_DELTA_TIME, clock.fixedDeltaTime());
    clock.SetMaximumDeltaTime(-1.0f);
    EXPECT_EQ(FrameClock::DEFAULT_MAXIMUM_DELTA_TIME, clock.maximumDeltaTime());
    clock.BeginFrame(-0.5);
    EXPECT_EQ(0.0, clock.realtimeSinceStartup());
    // NaN fails every ordered comparison, so a plain test for negative values would let it through
    // and spoil all later sums.
    clock.BeginFrame(NAN);
    EXPECT_EQ(0.0, clock.realtimeSinceStartup());
    // One warning for each of the four refused values: two settings, which kept their defaults,
    // and two frame lengths, which added no time.
    EXPECT_EQ(4, log.Count(Engine::LogLevel::WARNING));

    EXPECT_EQ(-1, clock.targetFrameRate());
    clock.SetTargetFrameRate(60);
    EXPECT_EQ(60, clock.targetFrameRate());
    // Zero is stored as -1, the value the clock starts with.
    clock.SetTargetFrameRate(0);
    EXPECT_EQ(-1, clock.targetFrameRate());
}

TEST(Time, ReadsTheActiveClock) {
    // The earlier tests create clocks without activating them, so the slot has to be empty here.
    // Reading then gives zeros, while writing a setting logs a warning.
    ASSERT_EQ(nullptr, FrameClock::Active());
    EXPECT_EQ(0.0f, Engine::Time::deltaTime());
    EXPECT_EQ(0, Engine::Time::frameCount());
    {
        TestSupport::LogCapture log;
        Engine::Time::SetTimeScale(3.0f);
        EXPECT_TRUE(log.Contains("no running frame clock", Engine::LogLevel::WARNING));
    }
    {
        FrameClock clock;
        // Constructing a clock does not make it current; this call does. From here the static
        // functions act on it.
        FrameClock::SetActive(&clock);
        Engine::Time::SetTimeScale(0.5f);
        // 0.1 s of real time at scale 0.5 gives 0.05 s of game time. The frame is already counted
        // before EndFrame.
        clock.BeginFrame(0.1);
        EXPECT_NEAR(0.05f, Engine::Time::deltaTime(), 1e-6f);
        EXPECT_NEAR(0.1f, Engine::Time::unscaledDeltaTime(), 1e-6f);
        EXPECT_NEAR(0.05f, Engine::Time::time(), 1e-6f);
        EXPECT_NEAR(0.1f, Engine::Time::unscaledTime(), 1e-6f);
        EXPECT_NEAR(0.1, Engine::Time::realtimeSinceStartup(), 1e-9);
        EXPECT_EQ(0.5f, Engine::Time::timeScale());
        EXPECT_EQ(0.02f, Engine::Time::fixedDeltaTime());
        EXPECT_EQ(1, Engine::Time::frameCount());
        clock.EndFrame();
    }
    EXPECT_EQ(nullptr, FrameClock::Active());  // a destroyed clock leaves no dangling slot
}

}  // namespace
