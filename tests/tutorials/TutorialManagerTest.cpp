// The tutorial manager over lists the tests write: which sequences come alive, what it answers for buttons
// and running sequences, the bad entries it skips, the connectivity pause, and the force operations of the
// debug page and the AI-against-AI batches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AISimulationManager.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/TutorialSequences.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/tutorials/SequenceFixture.h"

namespace TutorialsTest {
namespace {

using Corvane::TutorialSequence;
using Corvane::TutorialSequenceProperties;
using Corvane::TutorialSequenceType;
using State = Corvane::TutorialSequence::State;

class TutorialManagerTest : public SequenceFixture {
protected:
    // Triggers a probe and lets its first delay pass: it shows its first step.
    void Start(const std::string& id) {
        ProbeSequence::OnTrigger.Raise(id);
        RunFor(0.3);
    }
};

TEST_F(TutorialManagerTest, AnEmptyListAllowsEveryButtonAndRunsNothing) {
    WriteList({});
    ASSERT_TRUE(StartManager());
    EXPECT_TRUE(manager().initialized());
    EXPECT_TRUE(manager().sequences().empty());
    EXPECT_TRUE(Corvane::TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_FALSE(Corvane::TutorialButtonFilter::AnySequenceActive());
}

TEST_F(TutorialManagerTest, ACompletedSequenceHasPropertiesButNoInstance) {
    WriteList({Entry("done", "Probe/A"), Entry("open", "Probe/A")});
    WriteProbe("Probe/A", {1});
    completed().Complete("done");
    ASSERT_TRUE(StartManager());
    ASSERT_NE(manager().GetProperties("done"), nullptr);
    EXPECT_EQ(manager().GetProperties("done")->name, "Probe done");
    EXPECT_EQ(Probe("done"), nullptr);
    ASSERT_NE(Probe("open"), nullptr);
    EXPECT_EQ(Probe("open")->state(), State::WAITING_FOR_ACTIVATION);
    EXPECT_EQ(manager().GetProperties(""), nullptr);
    EXPECT_EQ(manager().GetProperties("unknown"), nullptr);
}

TEST(TutorialSequenceProperties, TheTypeIsReadInAnyCaseAndAnythingElseIsMain) {
    struct Case {
        const char* entry;
        TutorialSequenceType type;
    };
    for (const Case& c :
         {Case{R"({"type": "reactive"})", TutorialSequenceType::REACTIVE},
          Case{R"({"type": "Reactive"})", TutorialSequenceType::REACTIVE},
          Case{R"({"type": "REACTIVE"})", TutorialSequenceType::REACTIVE},
          Case{R"({"type": "main"})", TutorialSequenceType::MAIN},
          Case{R"({"type": "other"})", TutorialSequenceType::MAIN}, Case{R"({})", TutorialSequenceType::MAIN}}) {
        const auto node = Corvane::Json::parse(c.entry);
        EXPECT_EQ(TutorialSequenceProperties::Deserialize(node).type, c.type) << c.entry;
    }
    const auto node = Corvane::Json::parse(R"({"id": "combo", "type": "REACTIVE", "name": "Combo", "prefab": "P/C"})");
    EXPECT_EQ(TutorialSequenceProperties::Deserialize(node).Serialize(),
              Corvane::Json::parse(R"({"id": "combo", "type": "reactive", "name": "Combo", "prefab": "P/C"})"));
    EXPECT_EQ(TutorialSequenceProperties::Deserialize(Corvane::Json::parse("{}")).Serialize(),
              Corvane::Json::parse(R"({"id": "", "type": "main", "name": "", "prefab": ""})"));
}

// A bad entry in the middle of the list costs only that entry: the ones after it load, the manager counts
// as started, and its answers work.
TEST_F(TutorialManagerTest, ABadEntryIsSkippedWithAWarningAndTheRestLoad) {
    struct Case {
        const char* what;
        std::string entry;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"a repeated id", Entry("first", "Probe/A"), "listed twice"},
        {"a template that loads nothing", Entry("middle", "Probe/Missing"), "has no template"},
        {"a template without a sequence", Entry("middle", "Probe/Plain"), "holds no tutorial sequence"},
        {"a sequence whose start fails", Entry("middle", "Probe/Failing"), "failed to start"},
        {"a sequence without its background", Entry("middle", "Probe/Bare"), "cannot run"},
        {"an entry without an id", R"({"prefab": "Prefabs/Probe/A"})", "has no id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        WriteProbe("Probe/A", {1});
        WriteProbe("Probe/Failing", {1}, R"("failInit": true)");
        WriteProbe("Probe/Bare", {1}, "", false);
        Write("Prefabs/Probe/Plain.json", R"({"name": "Plain", "components": [{"type": "RectTransform"}]})");
        WriteList({Entry("first", "Probe/A"), c.entry, Entry("last", "Probe/A")});
        TestSupport::LogCapture log;
        ASSERT_TRUE(StartManager());
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::WARNING));
        EXPECT_TRUE(manager().initialized());
        ASSERT_EQ(manager().properties().size(), 3u);  // the bad one keeps its place
        ASSERT_EQ(manager().sequences().size(), 2u);
        EXPECT_EQ(manager().sequences()[0]->id(), "first");
        EXPECT_EQ(manager().sequences()[1]->id(), "last");
        EXPECT_EQ(manager().node().childCount(), 2);  // nothing half-made is left behind
        Start("last");
        EXPECT_TRUE(Corvane::TutorialButtonFilter::AnySequenceActive());
    }
}

TEST_F(TutorialManagerTest, OnlyActiveSequencesAreAskedAboutButtons) {
    WriteProbe("Probe/Open", {1});
    WriteProbe("Probe/Strict", {1}, R"("refuses": ["QuitButton"])");
    WriteList({Entry("open", "Probe/Open"), Entry("strict", "Probe/Strict")});
    ASSERT_TRUE(StartManager());
    Start("open");
    // The strict one waits for its trigger: it is not asked.
    EXPECT_TRUE(manager().IsButtonAllowed("QuitButton"));
    Start("strict");
    EXPECT_FALSE(manager().IsButtonAllowed("QuitButton"));
    EXPECT_FALSE(Corvane::TutorialButtonFilter::IsButtonAllowed("QuitButton"));
    EXPECT_TRUE(manager().IsButtonAllowed("SettingsButton"));
}

TEST_F(TutorialManagerTest, TheConnectivityPauseFollowsStartsAndCompletionsOnly) {
    WriteProbe("Probe/A", {1, 1});
    WriteList({Entry("a", "Probe/A"), Entry("b", "Probe/A")});
    ASSERT_TRUE(StartManager());
    EXPECT_FALSE(connectivity().paused());
    ProbeSequence::OnTrigger.Raise("a");
    EXPECT_TRUE(connectivity().paused());
    Probe("a")->Reset();  // no longer active, but the pause is not looked at again
    EXPECT_FALSE(manager().AnySequenceActive());
    EXPECT_TRUE(connectivity().paused());
    Start("b");
    Probe("b")->Complete();
    EXPECT_FALSE(connectivity().paused());
}

TEST_F(TutorialManagerTest, ForceCompleteEndsAWaitingSequenceWithoutShowingAStep) {
    WriteProbe("Probe/A", {1});
    WriteList({Entry("a", "Probe/A")});
    ASSERT_TRUE(StartManager());
    ProbeSequence* probe = Probe("a");
    TestSupport::EventRecorder events;
    events.Record("OnStarted", TutorialSequence::OnStarted).Record("OnEnded", TutorialSequence::OnEnded);
    manager().ForceSequenceComplete("a");
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnEnded(Probe/A)"}));
    EXPECT_TRUE(completed().IsCompleted("a"));
    EXPECT_TRUE(manager().sequences().empty());
    EXPECT_FALSE(probe->node().activeSelf());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"listen", "stop listening", "completed"}));

    // Already complete: nothing more happens.
    manager().ForceSequenceComplete("a");
    manager().ForceSequenceComplete("unknown");
    EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(TutorialManagerTest, ForcingIncompleteTwiceLeavesOneFreshInstanceThatRunsFromItsFirstStep) {
    WriteProbe("Probe/A", {1, 1});
    WriteList({Entry("a", "Probe/A")});
    ASSERT_TRUE(StartManager());
    Probe("a")->Complete();  // it finished by itself and stays listed as finished
    ASSERT_EQ(manager().sequences().size(), 1u);
    manager().ForceSequenceIncomplete("a");
    manager().ForceSequenceIncomplete("a");
    EXPECT_FALSE(completed().IsCompleted("a"));
    ASSERT_EQ(manager().sequences().size(), 1u);
    ProbeSequence* fresh = Probe("a");
    EXPECT_EQ(fresh->state(), State::WAITING_FOR_ACTIVATION);
    Start("a");
    EXPECT_EQ(fresh->currentStep(), 0);
    EXPECT_EQ(fresh->state(), State::STEP);

    // Completing it from outside now finds the live one, not a finished one.
    manager().ForceSequenceComplete("a");
    EXPECT_TRUE(completed().IsCompleted("a"));
    EXPECT_TRUE(manager().sequences().empty());
}

// An AI batch completes every main sequence, then puts the player's profile back: what was not completed
// there waits for its trigger again.
TEST_F(TutorialManagerTest, AfterAnAIBatchTheSequencesNotCompletedInTheProfileWaitAgain) {
    WriteProbe("Probe/A", {1});
    WriteList({Entry("main1", "Probe/A"), Entry("main2", "Probe/A"), Entry("reactive", "Probe/A", "reactive"),
               Entry("earlier", "Probe/A")});
    completed().Complete("earlier");
    ASSERT_TRUE(StartManager());
    Corvane::Profile& profile = Corvane::Profile::instance();
    const Corvane::Json saved = profile.Serialize(Engine::DateTime::MinValue);
    Corvane::TutorialSequences::CompleteMainSequences();
    ASSERT_EQ(manager().sequences().size(), 1u);  // only the reactive one is left
    EXPECT_TRUE(completed().IsCompleted("main1"));
    ASSERT_TRUE(profile.Deserialize(saved));
    Corvane::AISimulationManager::OnSimulationEnded.Raise({});
    std::vector<std::string> live;
    for (const TutorialSequence* sequence : manager().sequences()) {
        EXPECT_EQ(sequence->state(), State::WAITING_FOR_ACTIVATION) << sequence->id();
        live.push_back(sequence->id());
    }
    EXPECT_EQ(live, (std::vector<std::string>{"reactive", "main1", "main2"}));
    Start("main1");
    EXPECT_TRUE(manager().AnySequenceActive());
}

}  // namespace
}  // namespace TutorialsTest
