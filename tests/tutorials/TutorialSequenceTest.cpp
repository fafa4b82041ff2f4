// The sequence base through the probe sequence: its states and hooks, the tap rule, the step reports, the
// resets and completions, and the spotlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "tests/support/EventRecorder.h"
#include "tests/tutorials/SequenceFixture.h"
#include "ui/navigation/BusyOverlay.h"

namespace TutorialsTest {
namespace {

using Corvane::TutorialSequence;
using State = Corvane::TutorialSequence::State;
using StepState = Corvane::TutorialStep::State;

// Each test drives the game by hand: time passes only in Step and RunFor, so a check placed
// between two of them sees the state the last call left.
class TutorialSequenceTest : public SequenceFixture {
protected:
    // One probe "probe" with the steps given, started and waiting for its trigger.
    ProbeSequence& Make(const std::vector<int>& visuals) {
        // The template and the list must be on disk before StartManager, because the manager reads
        // them and creates the probe while it starts.
        WriteProbe("Probe/P", visuals);
        WriteList({Entry("probe", "Probe/P")});
        EXPECT_TRUE(StartManager());
        return *Probe("probe");
    }
    // Steps until the sequence has spent `seconds` in its current state.
    void RunInState(ProbeSequence& probe, double seconds) {
        while (probe.timer() + 1e-6 < seconds) Step();
    }
};

TEST_F(TutorialSequenceTest, ATapCountsFromHalfASecondIntoAStepAndNeverUnderTheBusyCover) {
    struct Case {
        const char* what;
        double at;
        bool busy;
        bool taken;
    };
    // The first two cases sit on either side of the half-second limit, with 0.5 itself counting as
    // late enough. The third repeats the accepted time with the cover active, so only the cover
    // can explain the refusal.
    for (const Case& c : {Case{"0.4 s in", 0.4, false, false}, Case{"0.5 s in", 0.5, false, true},
                          Case{"0.5 s in under the busy cover", 0.5, true, false}}) {
        SCOPED_TRACE(c.what);
        // One test body runs several cases, so each rebuilds the runtime and resources; otherwise
        // the previous probe, its log and its completion would carry over.
        TearDown();
        SetUp();
        ProbeSequence& probe = Make({1, 1});
        Engine::Node* busy = Engine::Node::Create("BusyOverlay");
        busy->AddComponent<Corvane::BusyOverlay>();
        busy->SetActive(c.busy);
        ProbeSequence::OnTrigger.Raise("probe");
        probe.OnBackgroundClicked();  // during the delay: dropped, not queued
        RunInState(probe, 0.0);
        while (probe.state() != State::STEP) Step();
        // The wait is measured on the probe's own timer for the showing step, so the delay before
        // it doesn't count. RunInState allows a tiny tolerance, so that rounding in summed frame
        // times doesn't add an extra frame.
        RunInState(probe, c.at);
        probe.OnBackgroundClicked();
        // The probe logs "tap 0" only when the base passes the click on, which separates an
        // accepted click from a dropped one.
        EXPECT_EQ(std::find(probe.calls.begin(), probe.calls.end(), "tap 0") != probe.calls.end(), c.taken);
        RunFor(1.0);
        // An accepted tap calls NextStep with the default delay, which one second outlasts, so the
        // index becomes 1. A refused tap leaves it at 0.
        EXPECT_EQ(probe.currentStep(), c.taken ? 1 : 0);
    }
}

TEST_F(TutorialSequenceTest, StepsRunInOrderAndAnEmptyStepIsNotReported) {
    ProbeSequence& probe = Make({0, 1, 2});
    TestSupport::EventRecorder events;
    events.Record("OnStarted", TutorialSequence::OnStarted)
        .Record("OnEnded", TutorialSequence::OnEnded)
        .Record("OnStepShownReported", TutorialSequence::OnStepShownReported,
                [](const std::string& step, const Corvane::TutorialSequenceProperties& sequence, int number) {
                    // The number counts reported steps, not step indices: step 1 is reported as 0
                    // and step 2 as 1, because the empty step 0 is left out.
                    return step + ", " + sequence.id + ", " + std::to_string(number);
                });
    ProbeSequence::OnTrigger.Raise("probe");
    EXPECT_TRUE(probe.active());
    EXPECT_EQ(probe.state(), State::STEP_DELAY);
    RunFor(0.3);
    ASSERT_EQ(probe.currentStep(), 0);
    // Called directly rather than through a click, which is why the log below has no "tap 0".
    probe.NextStep(0.0f);  // the empty first step moves on at once
    // Longer than the half second a step must show before it takes a tap.
    RunFor(0.6);
    probe.OnBackgroundClicked();
    RunFor(0.3);
    EXPECT_EQ(probe.currentStep(), 2);
    RunFor(0.6);
    probe.OnBackgroundClicked();
    RunFor(0.3);
    EXPECT_EQ(probe.state(), State::DONE);
    EXPECT_FALSE(probe.active());
    EXPECT_FALSE(probe.node().activeSelf());
    EXPECT_TRUE(completed().IsCompleted("probe"));
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnStarted(Probe/P)", "OnStepShownReported(First Look, probe, 0)",
                                        "OnStepShownReported(Second Look, probe, 1)", "OnEnded(Probe/P)"}));
    // Listening stops before the activation hook runs, and each step is hidden before the next is
    // shown or the sequence completes.
    EXPECT_EQ(probe.calls,
              (std::vector<std::string>{"listen", "stop listening", "activated", "shown 0", "hidden 0", "shown 1",
                                        "tap 1", "hidden 1", "shown 2", "tap 2", "hidden 2", "completed"}));
}

TEST_F(TutorialSequenceTest, NextStepWithoutDelayFromTheLastStepCompletesInTheSameCall) {
    ProbeSequence& probe = Make({1});
    ProbeSequence::OnTrigger.Raise("probe");
    RunFor(0.3);
    ASSERT_EQ(probe.state(), State::STEP);
    // No frame is stepped between this call and the checks, so completion can't be waiting for a
    // later update.
    probe.NextStep(0.0f);
    EXPECT_EQ(probe.state(), State::DONE);
    EXPECT_TRUE(completed().IsCompleted("probe"));
}

TEST_F(TutorialSequenceTest, AResetInAStepPutsEverythingBackAndListensAgain) {
    ProbeSequence& probe = Make({1, 1});
    Engine::Node* bar = Engine::Node::Create("Bar");
    Engine::Node* first = Engine::Node::Create("First", bar);
    Engine::Node* second = Engine::Node::Create("Second", bar);
    // The third child is never lifted. If the reset merely appended the others to the bar, the
    // order would become Third, First, Second.
    Engine::Node::Create("Third", bar);
    probe.Reset();  // waiting: nothing happens
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"listen"}));

    ProbeSequence::OnTrigger.Raise("probe");
    RunFor(0.3);
    probe.background()->SetVisible(true);
    RunFor(0.5);
    probe.AddSpotlight(first, false);
    // By now the element's parent is the container; remembering that one instead would keep the
    // reset from returning it to the bar.
    probe.AddSpotlight(first, false);  // the first remembered parent stays
    probe.AddSpotlight(second, true);
    EXPECT_EQ(first->parent(), probe.spotlightContainer(false));
    EXPECT_EQ(second->parent(), probe.spotlightContainer(true));
    ASSERT_EQ(probe.reportedStepCount(), 1);

    probe.Reset();
    EXPECT_EQ(probe.state(), State::WAITING_FOR_ACTIVATION);
    EXPECT_EQ(probe.calls.back(), "listen");
    EXPECT_EQ(probe.calls[probe.calls.size() - 2], "hidden 0");  // the showing step was cleaned up
    EXPECT_EQ(probe.currentStep(), -1);
    EXPECT_EQ(probe.reportedStepCount(), 0);
    EXPECT_EQ(probe.background()->alpha(), 0.0f);
    EXPECT_TRUE(probe.background()->blockClicks());
    EXPECT_FALSE(probe.background()->node().activeSelf());
    EXPECT_FALSE(probe.step(0)->node().activeSelf());
    // Both lifted elements are back where they stood, in their old order.
    std::vector<std::string> order;
    for (const Engine::Node* child : bar->children()) order.push_back(child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third"}));

    // Activation dropped the first subscription, so this only works if the reset subscribed anew.
    ProbeSequence::OnTrigger.Raise("probe");
    EXPECT_TRUE(probe.active());
}

TEST_F(TutorialSequenceTest, CompletingAWaitingSequenceStopsItsListeningOnce) {
    ProbeSequence& probe = Make({1});
    TestSupport::EventRecorder events;
    events.Record("OnEnded", TutorialSequence::OnEnded);
    probe.Complete();
    probe.Complete();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"listen", "stop listening", "completed"}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnEnded(Probe/P)"}));
    EXPECT_TRUE(completed().IsCompleted("probe"));
    // The subscription is gone, so a late trigger can't revive a finished sequence.
    ProbeSequence::OnTrigger.Raise("probe");
    EXPECT_EQ(probe.state(), State::DONE);
}

TEST_F(TutorialSequenceTest, ASequenceWithoutStepsCompletesOnceItsDelayHasPassed) {
    // The template still has its background and spotlight containers, just no steps.
    ProbeSequence& probe = Make({});
    ProbeSequence::OnTrigger.Raise("probe");
    EXPECT_EQ(probe.state(), State::STEP_DELAY);
    RunFor(0.3);
    EXPECT_EQ(probe.state(), State::DONE);
}

TEST_F(TutorialSequenceTest, StepReportNamesAreTheMembersInTitleCase) {
    EXPECT_EQ(TutorialSequence::StepReportName("WELCOME"), "Welcome");
    EXPECT_EQ(TutorialSequence::StepReportName("COLLECT_THREE_ITEMS"), "Collect Three Items");
    EXPECT_EQ(TutorialSequence::StepReportName("ROUND_START_FEEDBACK"), "Round Start Feedback");
}

}  // namespace
}  // namespace TutorialsTest
