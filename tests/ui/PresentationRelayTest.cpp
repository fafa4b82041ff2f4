// The animation relays: clip events raised as static events with the object's animator, a clip event that
// plays a sound, and the state behaviour that removes an object once its state has run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Node.h"
#include "foundation/Config.h"
#include "tests/support/TestRuntime.h"
#include "ui/PresentationComponents.h"
#include "ui/presentation/AnimatorEventDispatcher.h"
#include "ui/presentation/AnimatorSoundPlayer.h"
#include "ui/presentation/SoundEffectManager.h"

namespace {

using Corvane::AnimatorEventDispatcher;
using Json = nlohmann::ordered_json;

class PresentationRelayTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Corvane::RegisterPresentationComponents();
    }
    // An animated object playing one state of `length` seconds with the given events and behaviours.
    static Engine::Animator* Animate(const char* name, float length, Json events, Json behaviours = Json::array()) {
        // The name serves both the node and the controller. The caller gets just the animator and
        // reaches the node through animator->node(), so a test can add the component under check
        // after the controller is in place.
        Engine::Node* node = Engine::Node::Create(name);
        auto* animator = node->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::RuntimeAnimatorController::FromJson(
            {{"states", {{{"name", "Show"}, {"length", length}, {"events", events}, {"behaviours", behaviours}}}}},
            name));
        return animator;
    }
};

TEST_F(PresentationRelayTest, DispatcherRaisesEachEventWithItsAnimatorInSubscriptionOrder) {
    Engine::Animator* animator = Animate("Banner", 1.0f,
                                         {{{"time", 0.1}, {"function", "TriggerString"}, {"string", "Win"}},
                                          {{"time", 0.2}, {"function", "Trigger"}},
                                          {{"time", 0.3}, {"function", "TriggerInt"}, {"int", 7}},
                                          {{"time", 0.4}, {"function", "TriggerFloat"}, {"float", 2.5}},
                                          {{"time", 0.5}, {"function", "TriggerObject"}, {"object", "Prefabs/Spark"}}});
    // The "function" words of the events above are the names of this component's methods; the next
    // test calls Trigger and TriggerString directly.
    animator->node().AddComponent<AnimatorEventDispatcher>();

    // One list is shared by all the handlers, so the final comparison checks the order across
    // different events as well as the calls to each handler.
    std::vector<std::string> calls;
    // The handlers capture calls and animator by reference, so both must live for as long as
    // events can still be raised. Each returned subscription is kept in a named local until the
    // end of the test.
    auto first =
        AnimatorEventDispatcher::OnEventString.Subscribe(nullptr, [&](Engine::Animator* a, const std::string& s) {
            EXPECT_EQ(a, animator);
            calls.push_back("first " + s);
        });
    auto second = AnimatorEventDispatcher::OnEventString.Subscribe(
        nullptr, [&](Engine::Animator*, const std::string& s) { calls.push_back("second " + s); });
    auto plain = AnimatorEventDispatcher::OnEvent.Subscribe(nullptr, [&](Engine::Animator* a) {
        EXPECT_EQ(a, animator);
        calls.push_back("event");
    });
    auto number = AnimatorEventDispatcher::OnEventInt.Subscribe(
        nullptr, [&](Engine::Animator*, int x) { calls.push_back("int " + std::to_string(x)); });
    // 2.5 has an exact binary form, so comparing floats with == is reliable here; a value such as
    // 0.1 would need a tolerance.
    auto fraction = AnimatorEventDispatcher::OnEventFloat.Subscribe(
        nullptr, [&](Engine::Animator*, float x) { calls.push_back(x == 2.5f ? "float 2.5" : "float ?"); });
    auto object = AnimatorEventDispatcher::OnEventObject.Subscribe(
        nullptr, [&](Engine::Animator*, const std::string& path) { calls.push_back("object " + path); });
    // 0.6 s passes the last event at 0.5 but stops short of the state's 1.0 s length, so no event
    // can be due a second time.
    RunFor(0.6);
    // Five events give six entries because the string event has two handlers.
    EXPECT_EQ(calls, (std::vector<std::string>{"first Win", "second Win", "event", "int 7", "float 2.5",
                                               "object Prefabs/Spark"}));
}

TEST_F(PresentationRelayTest, DispatcherWithoutSubscribersOrAnimatorDoesNothingHarmful) {
    Engine::Node* bare = Engine::Node::Create("Bare");
    auto* dispatcher = bare->AddComponent<AnimatorEventDispatcher>();
    dispatcher->TriggerString("nobody listens");
    // A null animator alone would not prove a call, since seen starts out null. The separate flag
    // tells "called with null" from "never called".
    bool raised = false;
    Engine::Animator* seen = nullptr;
    auto subscription = AnimatorEventDispatcher::OnEvent.Subscribe(nullptr, [&](Engine::Animator* a) {
        raised = true;
        seen = a;
    });
    dispatcher->Trigger();
    EXPECT_TRUE(raised);
    EXPECT_EQ(seen, nullptr);  // no animator on the object
}

TEST_F(PresentationRelayTest, AutoDestructRemovesTheObjectAfterTheStateLength) {
    // A Ref is held instead of a raw pointer because it can be tested after the node has gone,
    // when a raw pointer would dangle.
    Engine::Ref<Engine::Node> timed =
        &Animate("Popup", 0.5f, Json::array(), Json::array({"AutoDestructAnimator"}))->node();
    Engine::Ref<Engine::Node> instant =
        &Animate("Flash", 0.0f, Json::array(), Json::array({"AutoDestructAnimator"}))->node();
    Step(2);
    EXPECT_FALSE(instant);
    EXPECT_TRUE(timed);
    // Two steps and 0.4 s are still inside the 0.5 s state; the further 0.2 s below carries the
    // total past it.
    RunFor(0.4);
    EXPECT_TRUE(timed);
    RunFor(0.2);
    EXPECT_FALSE(timed);
}

TEST_F(PresentationRelayTest, SoundPlayerPlaysTheEventsSoundOnce) {
    // ASSERT ends the test here if the configuration does not load, before the manager's Init
    // runs.
    ASSERT_TRUE(Corvane::Config::instance().Load());
    auto* sounds = Engine::Node::Create("SoundEffectManager")->AddComponent<Corvane::SoundEffectManager>();
    sounds->Init();
    // The second event names an unknown sound on purpose: it must take no voice, which the count
    // at the end checks.
    Engine::Animator* animator = Animate("Reward", 1.0f,
                                         {{{"time", 0.1}, {"function", "PlaySound"}, {"string", "rewardOverlayIn"}},
                                          {{"time", 0.2}, {"function", "PlaySound"}, {"string", "noSuchSound"}}});
    animator->node().AddComponent<Corvane::AnimatorSoundPlayer>();
    RunFor(0.3);
    int playing = 0;
    for (int i = 0; i < sounds->poolSize(); ++i) {
        Corvane::SoundEffect* voice = sounds->GetPooled(i);
        // The checks below run for playing voices alone, so with none playing they would all be
        // skipped. The count after the loop closes that gap.
        if (voice->state() != Corvane::SoundEffect::State::PLAYING) continue;
        ++playing;
        // The event carries the short name, while the clip bears its full resource path, so this
        // also covers the lookup from one to the other.
        EXPECT_EQ(voice->source()->clip()->name(), "Audio/Sounds/Rewards/rewardOverlayIn");
        EXPECT_FALSE(voice->source()->loop());
        EXPECT_EQ(voice->source()->spatialBlend(), 0.0f);
    }
    EXPECT_EQ(playing, 1);
}

}  // namespace
