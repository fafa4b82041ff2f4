// The animator: clip events on scaled time, triggers and transitions, state behaviours, deactivation, clips.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimatedPropertyReceiver.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Animator;
using Engine::Node;

struct Heard {
    std::string function;
    float at;  // the state's normalised time when it arrived
    Engine::AnimationEvent event;
};

class TestEventRecorder : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    std::vector<Heard> heard;
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) out.push_back(h.function);
        return out;
    }
    std::function<void(const Engine::AnimationEvent&)> onEvent;
    void OnAnimationEvent(const Engine::AnimationEvent& e) override {
        heard.push_back({e.functionName, GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, e});
        if (onEvent) onEvent(e);
    }
};

class TestAnimatedValues : public Engine::Component, public Engine::AnimatedPropertyReceiver {
public:
    std::map<std::string, float, std::less<>> values;
    void SetAnimatedFloat(std::string_view property, float value) override { values[std::string(property)] = value; }
};

struct Probe {
    std::string what;
    std::string state;
    float length;
};
std::vector<Probe>* g_probes = nullptr;

// Records what it is told and, like an object that removes itself when its animation is over, destroys the
// animator's node after the state's length.
class TestStateProbe : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo& info, int) override {
        if (g_probes) g_probes->push_back({"enter", info.name, info.length});
        if (info.name == "Full") Engine::Destroy(&animator.node(), info.length);
    }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override {
        if (g_probes) g_probes->push_back({"exit", info.name, info.length});
    }
};

class AnimatorTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RegisterAnimationComponents();
        Engine::ComponentRegistry::Register<TestEventRecorder>("TestEventRecorder");
        Engine::StateMachineBehaviour::Register<TestStateProbe>("TestStateProbe");
        Engine::RuntimeOptions options = TestSupport::TestResourcesOptions();
        return options;
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        g_probes = &probes;
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        g_probes = nullptr;
    }
    static std::string StateOf(Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }

    std::vector<Probe> probes;
};

TEST_F(AnimatorTest, ClipEventsFireOnceEachAtTheirTimeOnScaledTimeAndAgainWhenPlayedFromTheStart) {
    Node* banner = Engine::Resources::Instantiate("Prefabs/AnimTest/Banner");
    ASSERT_NE(banner, nullptr);
    auto* animator = banner->GetComponent<Animator>();
    auto recorders = banner->GetComponents<TestEventRecorder>();
    TestEventRecorder* recorder = recorders[0];
    const float frame = 1.0f / 60.0f;

    // Played while the game is paused: not even the event at the very start fires.
    runtime().clock().SetTimeScale(0);
    animator->Play("Open");
    RunFor(1.0);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    runtime().clock().SetTimeScale(1);
    RunFor(0.25);
    EXPECT_EQ(recorder->Functions(), (std::vector<std::string>{"Started"}));
    EXPECT_EQ(recorder->heard[0].event.intParameter, 6);
    EXPECT_EQ(recorder->heard[0].event.stateName, "Open");
    runtime().clock().SetTimeScale(0);
    RunFor(3.0);
    EXPECT_EQ(recorder->heard.size(), 1u);
    runtime().clock().SetTimeScale(1);
    RunFor(1.0);
    ASSERT_EQ(recorder->Functions(), (std::vector<std::string>{"Started", "PlaySound", "Ended"}));
    EXPECT_EQ(recorder->heard[1].event.stringParameter, "whoosh");
    EXPECT_GE(recorder->heard[1].at, 0.5f);
    EXPECT_LT(recorder->heard[1].at, 0.5f + frame + 1e-4f);
    EXPECT_FLOAT_EQ(recorder->heard[2].event.floatParameter, 2.5f);
    EXPECT_EQ(recorder->heard[2].event.objectReferenceParameter, "Prefabs/AnimTest/Spark");
    EXPECT_EQ(recorders[1]->Functions(), recorder->Functions());  // every receiver on the node hears them

    // The clip has ended: the state stays, its time goes past 1, nothing fires again.
    RunFor(2.0);
    EXPECT_EQ(recorder->heard.size(), 3u);
    EXPECT_EQ(StateOf(animator), "Open");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

    // From the start again: the same three, once each.
    recorder->heard.clear();
    animator->Play("Open", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // switched at once
    RunFor(1.5);
    EXPECT_EQ(recorder->Functions(), (std::vector<std::string>{"Started", "PlaySound", "Ended"}));

    // Played from its end: only the last event is left.
    recorder->heard.clear();
    animator->Play("Open", 0, 1.0f);
    RunFor(0.5);
    EXPECT_EQ(recorder->Functions(), (std::vector<std::string>{"Ended"}));
}

TEST_F(AnimatorTest, AReceiverThatSwitchesOrRemovesTheAnimatorEndsTheRestOfTheEvents) {
    // All three events of "Open" fall within one long update.
    Node* banner = Engine::Resources::Instantiate("Prefabs/AnimTest/Banner");
    auto* animator = banner->GetComponent<Animator>();
    auto* recorder = banner->GetComponent<TestEventRecorder>();
    recorder->onEvent = [&](const Engine::AnimationEvent& e) {
        if (e.functionName == "Started") animator->Play("Spin");
    };
    animator->Play("Open");
    animator->Advance(1.5f);
    EXPECT_EQ(recorder->Functions(), (std::vector<std::string>{"Started"}));
    EXPECT_EQ(StateOf(animator), "Spin");

    Engine::Ref<Node> ref = banner;
    std::vector<std::string> seen;
    recorder->onEvent = [&](const Engine::AnimationEvent& e) {
        seen.push_back(e.functionName);
        if (e.functionName == "PlaySound") Engine::DestroyImmediate(banner);
    };
    animator->Play("Open");
    animator->Advance(1.5f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(seen, (std::vector<std::string>{"Started", "PlaySound"}));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
    Node* banner = Engine::Resources::Instantiate("Prefabs/AnimTest/Banner");
    auto* animator = banner->GetComponent<Animator>();
    auto* recorder = banner->GetComponent<TestEventRecorder>();
    animator->Play("Spin");  // a 0.5 s loop with an event at its end
    RunFor(1.1);
    EXPECT_EQ(recorder->heard.size(), 2u);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.2f, 0.02f);

    recorder->heard.clear();
    animator->Play("FastSpin");  // the same clip at twice the speed
    RunFor(1.1);
    EXPECT_EQ(recorder->heard.size(), 4u);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);

    // Keeping the time leaves a playing state alone; another state switches.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->Play("FastSpin", 0, Animator::KEEP_TIME);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    animator->Play("Spin", 0, Animator::KEEP_TIME);
    EXPECT_EQ(StateOf(animator), "Spin");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TriggersDriveTransitionsAndAClearedTriggerStaysCleared) {
    TestSupport::LogCapture log;
    Node* popup = Engine::Resources::Instantiate("Prefabs/AnimTest/Popup");
    auto* animator = popup->GetComponent<Animator>();
    EXPECT_TRUE(log.Contains("Nowhere", Engine::LogLevel::WARNING));  // the bad transition was dropped
    EXPECT_TRUE(log.Contains("NotRegistered", Engine::LogLevel::WARNING));
    EXPECT_EQ(StateOf(animator), "Hidden");

    animator->SetTrigger("Appear");
    Step();
    EXPECT_EQ(StateOf(animator), "Appearing");
    EXPECT_FALSE(animator->GetBool("Appear"));  // used up by the transition
    RunFor(0.55);
    EXPECT_EQ(StateOf(animator), "Visible");  // on exit time

    // A trigger no transition takes stays pending...
    animator->SetTrigger("Appear");
    RunFor(0.5);
    EXPECT_TRUE(animator->GetBool("Appear"));
    // ...until all are cleared; then the one set afterwards is the only one pending.
    animator->ResetAllTriggers();
    animator->SetTrigger("Disappear");
    EXPECT_FALSE(animator->GetBool("Appear"));
    EXPECT_TRUE(animator->GetBool("Disappear"));
    Step();
    EXPECT_EQ(StateOf(animator), "Disappearing");
    RunFor(0.5);
    EXPECT_EQ(StateOf(animator), "Hidden");  // and not on to "Appearing": that trigger was cleared
    RunFor(0.5);
    EXPECT_EQ(StateOf(animator), "Hidden");

    // Bools and floats hold their transitions while they are set.
    animator->Play("Visible");
    animator->SetBool("Selected", true);
    Step();
    EXPECT_EQ(StateOf(animator), "Selected");
    RunFor(0.5);
    EXPECT_EQ(StateOf(animator), "Selected");
    animator->SetBool("Selected", false);
    Step();
    EXPECT_EQ(StateOf(animator), "Visible");
    EXPECT_FLOAT_EQ(animator->GetFloat("Fill"), 0.25f);

    log.Clear();
    animator->SetTrigger("Nope");
    animator->SetBool("Appear", true);
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("'Nope' does not exist", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("is a trigger, not a bool", Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("no state 'Nowhere'", Engine::LogLevel::WARNING));
    EXPECT_EQ(StateOf(animator), "Visible");
}

TEST_F(AnimatorTest, StateBehavioursAreToldTheStateLengthOnEnterAndCanRemoveTheObject) {
    Node* popup = Engine::Resources::Instantiate("Prefabs/AnimTest/Popup");
    Engine::Ref<Node> ref = popup;
    auto* animator = popup->GetComponent<Animator>();
    animator->SetTrigger("Appear");
    Step();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].what, "enter");
    EXPECT_EQ(probes[0].state, "Appearing");
    EXPECT_FLOAT_EQ(probes[0].length, 0.5f);
    RunFor(0.55);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[1].what, "exit");

    // "Full" runs at twice its speed: 0.4 s of clip last 0.2 s, and the behaviour removes the object then.
    animator->SetFloat("Fill", 1.0f);
    Step();
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[2].state, "Full");
    EXPECT_FLOAT_EQ(probes[2].length, 0.2f);
    RunFor(0.15);
    EXPECT_TRUE(ref);
    RunFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, DeactivationResetsTheStateUnlessTheAnimatorKeepsIt) {
    Node* kept = Engine::Resources::Instantiate("Prefabs/AnimTest/Popup");
    Node* reset = Engine::Resources::Instantiate("Prefabs/AnimTest/Popup");
    auto* keeper = kept->GetComponent<Animator>();
    auto* forgetter = reset->GetComponent<Animator>();
    keeper->SetKeepAnimatorStateOnDisable(true);
    for (Animator* a : {keeper, forgetter}) {
        a->Play("Selected", 0, 0.5f);
        a->SetBool("Selected", true);
        a->SetFloat("Fill", 0.5f);
    }
    Step();
    kept->SetActive(false);
    reset->SetActive(false);
    RunFor(1.0);  // no time passes for an inactive animator
    kept->SetActive(true);
    reset->SetActive(true);

    EXPECT_EQ(StateOf(keeper), "Selected");
    EXPECT_NEAR(keeper->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + (1.0f / 60.0f) / 0.2f, 1e-4f);
    EXPECT_TRUE(keeper->GetBool("Selected"));
    EXPECT_FLOAT_EQ(keeper->GetFloat("Fill"), 0.5f);

    EXPECT_EQ(StateOf(forgetter), "Hidden");
    EXPECT_EQ(forgetter->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(forgetter->GetBool("Selected"));
    EXPECT_FLOAT_EQ(forgetter->GetFloat("Fill"), 0.25f);
}

TEST_F(AnimatorTest, CurvesDriveFloatPropertiesOfTheAnimatorsNodeAndItsChildren) {
    Node* banner = Engine::Resources::Instantiate("Prefabs/AnimTest/Banner");
    auto* counter = banner->AddComponent<TestAnimatedValues>();
    auto* label = Node::Create("Label", banner)->AddComponent<TestAnimatedValues>();
    auto* animator = banner->GetComponent<Animator>();
    animator->Play("Count");  // 2 s; progress reaches 1 at 80 %, the label fades over the whole clip
    RunFor(0.8);
    EXPECT_NEAR(counter->values["progress"], 0.5f, 0.02f);
    EXPECT_NEAR(label->values["alpha"], 0.6f, 0.02f);
    EXPECT_EQ(counter->values.count("alpha"), 0u);  // each curve reaches its own node only
    runtime().clock().SetTimeScale(0);
    RunFor(1.0);
    EXPECT_NEAR(counter->values["progress"], 0.5f, 0.02f);
    runtime().clock().SetTimeScale(1);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(counter->values["progress"], 1.0f);  // held after the last key and after the clip's end
    EXPECT_FLOAT_EQ(label->values["alpha"], 0.0f);
}

TEST_F(AnimatorTest, ClipsAreListedWithTheirLengthsAndUnscaledAnimatorsRunWhilePaused) {
    Node* banner = Engine::Resources::Instantiate("Prefabs/AnimTest/Banner");
    auto* animator = banner->GetComponent<Animator>();
    const auto& clips = animator->runtimeAnimatorController()->animationClips();
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SpinClip", "Idle", "PopupOpen", "Count"}));
    EXPECT_FLOAT_EQ(animator->GetClipLength("PopupOpen"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("SpinClip"), 0.5f);
    EXPECT_EQ(animator->GetClipLength("Open"), 0.0f);  // a state's name is not a clip's
    EXPECT_EQ(animator->runtimeAnimatorController(),
              Engine::RuntimeAnimatorController::Load("TestEvents"));  // read once per runtime

    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UNSCALED_TIME);
    animator->Play("Open");
    runtime().clock().SetTimeScale(0);
    RunFor(0.6);
    EXPECT_EQ(banner->GetComponent<TestEventRecorder>()->Functions(),
              (std::vector<std::string>{"Started", "PlaySound"}));
}

}  // namespace
