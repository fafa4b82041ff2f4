// Routines on scaled and unscaled time, nested routines, and their end with the owner.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Routine;

// It has no behaviour of its own; the tests need a component only as the owner that starts
// routines.
class Host : public Engine::Component {};

// The loop has no exit, so this routine ends only when something outside ends it. It writes
// through a reference, so the caller's counter must outlive it.
Routine CountScaled(int& ticks) {
    while (true) {
        co_await Engine::WaitForSeconds{1.0f};
        ++ticks;
    }
}

Routine CountUnscaled(int& ticks) {
    while (true) {
        co_await Engine::WaitForSecondsRealtime{1.0f};
        ++ticks;
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Engine::NextFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log, bool& flag) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
    co_await Engine::WaitUntil{[&] { return flag; }};
    log.push_back("outer done");
}

// A condition that owns something, named before it is awaited (see Routine.h).
Routine WaitOnShared(std::shared_ptr<int> counter, bool& done) {
    // The lambda holds its own share of the counter, and as a local it lives in the routine's
    // frame until the routine ends.
    Engine::WaitUntil reached{[counter] { return *counter >= 3; }};
    co_await reached;
    Engine::WaitWhile below{[counter] { return *counter < 5; }};
    co_await below;
    done = true;
}

class RoutineTest : public TestSupport::RuntimeTest {};

TEST_F(RoutineTest, ConditionsThatOwnStateAreReleasedOnce) {
    auto* host = Engine::Node::Create("Host")->AddComponent<Host>();
    auto counter = std::make_shared<int>(0);
    bool done = false;
    host->StartRoutine(WaitOnShared(counter, done));
    // The counter rises before each step, so the first condition is met at 3 and the second lets
    // go at 5, on the fifth pass at the earliest. The bound of 6 keeps a stuck routine from
    // hanging the test.
    for (int i = 0; i < 6 && !done; ++i) {
        ++*counter;
        Step();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(counter.use_count(), 1);  // the routine's copies are gone
}

TEST_F(RoutineTest, ScaledWaitsStopUnderTimeScaleZeroAndUnscaledOnesDoNot) {
    auto* host = Engine::Node::Create("Host")->AddComponent<Host>();
    int scaled = 0, unscaled = 0;
    host->StartRoutine(CountScaled(scaled));
    host->StartRoutine(CountUnscaled(unscaled));

    // A wait ends on the first frame at or after its time, so two waits take slightly over 2 s;
    // the extra 0.05 s covers that.
    RunFor(2.05);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(unscaled, 2);

    runtime().clock().SetTimeScale(0.0f);
    RunFor(3.1);  // each wait starts when the last one ended: ticks near 3.03, 4.05 and 5.07 s
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(unscaled, 5);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndNestedRoutinesFinishFirst) {
    auto* host = Engine::Node::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    host->StartRoutine(Outer(log, flag));
    // Nothing has been stepped yet: StartRoutine itself ran Outer into Inner, as far as the
    // NextFrame wait.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Step();
    // One step finishes Inner and carries Outer on to its WaitUntil in the same frame.
    EXPECT_EQ(log.back(), "outer after inner");
    // While the flag is false, further frames add nothing, so the log stays at its four entries.
    Step(5);
    EXPECT_EQ(log.size(), 4u);
    flag = true;
    Step();
    EXPECT_EQ(log.back(), "outer done");
    EXPECT_EQ(runtime().world().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerOrItsDeactivation) {
    Engine::Node* node = Engine::Node::Create("Host");
    auto* host = node->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(CountScaled(ticks));
    RunFor(1.05);
    EXPECT_EQ(ticks, 1);
    // Deactivation ends the routine and does not pause it. A paused one would tick again within
    // the 2 s after reactivation, but the count stays at 1.
    node->SetActive(false);
    node->SetActive(true);
    RunFor(2.0);
    EXPECT_EQ(ticks, 1);

    // The reactivated host can start routines again, and a started one has a nonzero handle.
    auto handle = host->StartRoutine(CountScaled(ticks));
    EXPECT_NE(handle, 0u);
    Engine::DestroyImmediate(node);
    RunFor(2.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runtime().world().routineCount(), 0u);
}

}  // namespace
