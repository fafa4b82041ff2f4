// The runtime's clocks: headless frames advance every clock by the frame time, with no sleep.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

namespace {

// Steps a headless runtime and checks that game time, real time and the device's UTC and local
// clocks move together, and that a new harness restarts the random sequence.
class FrameLoopTest : public TestSupport::RuntimeTest {};

TEST_F(FrameLoopTest, TenSecondsOfFramesAdvanceEveryClockByTenSeconds) {
    Engine::DateTime utc0 = Engine::DeviceClock::Current().UtcNow();
    Engine::DateTime local0 = Engine::DeviceClock::Current().LocalNow();
    // 600 frames make 10 seconds, so a default frame lasts 1/60 s.
    Step(600);
    EXPECT_NEAR(Engine::Time::time(), 10.0, 1e-6);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 10.0, 1e-6);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 10.0, 1e-6);
    EXPECT_EQ(Engine::Time::frameCount(), 600);
    EXPECT_NEAR((Engine::DeviceClock::Current().UtcNow() - utc0).TotalSeconds(), 10.0, 1e-3);
    EXPECT_NEAR((Engine::DeviceClock::Current().LocalNow() - local0).TotalSeconds(), 10.0, 1e-3);
}

// The harnesses live in separate blocks, so the first has ended before the second starts. If the
// seed were not set again, the second five draws would continue the sequence instead of repeating
// it.
TEST(FrameLoop, TheHarnessSeedsTheGeneratorTheSameWayEveryTime) {
    std::vector<int> first, second;
    {
        TestSupport::TestRuntime harness;
        for (int i = 0; i < 5; ++i) first.push_back(Engine::Random::Range(0, 1000));
    }
    {
        TestSupport::TestRuntime harness;
        for (int i = 0; i < 5; ++i) second.push_back(Engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

}  // namespace
