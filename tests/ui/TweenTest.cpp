// Tweens: the delay, the end values of each mode with and without looping and repeat delays, real versus
// scaled time, Stop, Reset, restoring, and settings read from a template.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/TestRuntime.h"
#include "ui/PresentationComponents.h"
#include "ui/presentation/TweenAlpha.h"
#include "ui/presentation/TweenAnchoredPosition.h"
#include "ui/presentation/TweenPosition.h"
#include "ui/presentation/TweenScale.h"

namespace {

using Corvane::Tweener;
using Corvane::TweenPosition;
using Corvane::TweenScale;

// Drives tween components through simulated time and compares the property they move with the
// value due at that moment. Cases build a tween, mostly through MakeTween, advance the runtime
// with RunFor or Step, and then read position, scale or alpha back from the component the tween
// writes to. With x going from 0 to 10 over the default duration of one second, a linear tween's x
// divided by ten is its progress. Samples taken mid-run get a tolerance because they depend on
// where frames fall; held and final values do not need one.
class TweenTest : public TestSupport::RuntimeTest {
protected:
    // A local-position tween along x from 0 to 10, linear, configured before its node wakes (and so starts).
    TweenPosition* MakeTween(void (*configure)(TweenPosition&)) {
        Engine::Node* node = Engine::Node::Create("Tweened");
        // An inactive node keeps the new component asleep. On an active node the tween would start
        // on its default settings, before the fields below are written.
        node->SetActive(false);
        auto* tween = node->AddComponent<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {10, 0, 0};
        tween->localPosition = true;
        tween->easingType = Corvane::Easing::Type::LINEAR;
        // Runs after the shared settings, so a case may override them, as the restoring case does
        // with `from`. The parameter is a plain function pointer, so the lambdas passed here
        // cannot capture.
        configure(*tween);
        node->SetActive(true);
        return tween;
    }
    static float X(const TweenPosition* tween) { return tween->transform().localPosition().x; }
};

TEST_F(TweenTest, InitialDelayShowsTheInitialValueThenRunsToTheEnd) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) {
        t.initialDelay = 0.5f;
        // A fraction of the way from `from` to `to`, not a position: 0.3 of 0..10 shows as x = 3.
        t.initialValue = 0.3f;
    });
    EXPECT_EQ(tween->state(), Tweener::State::INITIAL_DELAY);
    EXPECT_TRUE(tween->playing());
    EXPECT_FLOAT_EQ(X(tween), 3.0f);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(X(tween), 3.0f);
    RunFor(0.55);  // 1 s in: half-way through the animation
    EXPECT_NEAR(X(tween), 5.0f, 0.2f);
    // 1.6 s in total, past the end at 0.5 + 1.0 s. The comparison is exact because the tween has
    // to land on `to` itself, not on the last sample before it.
    RunFor(0.6);
    EXPECT_EQ(X(tween), 10.0f);
    EXPECT_FALSE(tween->playing());
    EXPECT_EQ(tween->state(), Tweener::State::DONE);
}

TEST_F(TweenTest, PingPongOnceGoesOutAndBackInOneDuration) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) { t.mode = Tweener::Mode::PING_PONG; });
    // Out and back share the one second, so the turn comes at 0.5 s. x covers 20 units per second
    // here, which makes the 0.4 tolerance worth 0.02 s.
    RunFor(0.5);
    EXPECT_NEAR(X(tween), 10.0f, 0.4f);
    RunFor(0.6);
    EXPECT_EQ(X(tween), 0.0f);
    EXPECT_EQ(tween->state(), Tweener::State::DONE);
}

TEST_F(TweenTest, LoopingPingPongTakesADurationForEachHalf) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) {
        t.mode = Tweener::Mode::PING_PONG;
        t.loop = true;
    });
    // With looping, one second only reaches the far end, where the single ping-pong would already
    // be back at 0. The turns fall at 1 s and 2 s, and 2.5 s is half-way out again.
    RunFor(1.0);
    EXPECT_NEAR(X(tween), 10.0f, 0.4f);
    RunFor(1.0);
    EXPECT_NEAR(X(tween), 0.0f, 0.4f);
    RunFor(0.5);
    EXPECT_NEAR(X(tween), 5.0f, 0.4f);
    EXPECT_EQ(tween->state(), Tweener::State::ANIMATING);
}

TEST_F(TweenTest, LoopingLinearWithRepeatDelayHoldsTheEndThenStartsOver) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) {
        t.loop = true;
        t.repeatDelay = 2.0f;
    });
    RunFor(1.05);
    EXPECT_EQ(tween->state(), Tweener::State::REPEAT_DELAY);
    EXPECT_EQ(X(tween), 10.0f);
    // The repeat delay does not count as playing, whereas the initial delay does.
    EXPECT_FALSE(tween->playing());
    // 2.85 s in total: the delay runs from about 1 s to 3 s, so the end value is still held.
    RunFor(1.8);
    EXPECT_EQ(X(tween), 10.0f);
    RunFor(0.25);  // the delay is over: back to the start
    EXPECT_EQ(tween->state(), Tweener::State::ANIMATING);
    // About 0.1 s into the second pass, so x is near 1; a value still held at 10 would fail.
    EXPECT_LT(X(tween), 2.0f);
}

TEST_F(TweenTest, LoopingLinearWithoutRepeatDelayRestartsEveryDuration) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) { t.loop = true; });
    // One whole pass and a quarter of the next: 0.25 of 0..10 is 2.5.
    RunFor(1.25);
    EXPECT_NEAR(X(tween), 2.5f, 0.4f);
    EXPECT_EQ(tween->state(), Tweener::State::ANIMATING);
}

TEST_F(TweenTest, LoopingPingPongWithRepeatDelayPlaysOnlyTheWayOut) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) {
        t.mode = Tweener::Mode::PING_PONG;
        t.loop = true;
        t.repeatDelay = 1.0f;
    });
    // Each half of a looping ping-pong takes the full second, so 0.9 s gives 9. A single ping-pong
    // would be on its way back at 2.
    RunFor(0.9);
    EXPECT_NEAR(X(tween), 9.0f, 0.4f);  // still on the way out
    RunFor(0.2);
    EXPECT_EQ(tween->state(), Tweener::State::REPEAT_DELAY);
    EXPECT_EQ(X(tween), 0.0f);  // snapped back to `from`
}

TEST_F(TweenTest, LoopingTweensOfNoLengthHoldTheirEndInsteadOfNaN) {
    TweenPosition* linear = MakeTween([](TweenPosition& t) {
        t.loop = true;
        // Progress cannot be had by dividing by this duration. A NaN position would fail both
        // checks below, as NaN equals nothing.
        t.duration = 0.0f;
    });
    TweenPosition* pingPong = MakeTween([](TweenPosition& t) {
        t.loop = true;
        t.duration = 0.0f;
        t.mode = Tweener::Mode::PING_PONG;
    });
    RunFor(0.5);
    // The end differs by mode: linear holds `to`, while ping-pong finishes its round trip at
    // `from`.
    EXPECT_EQ(X(linear), 10.0f);
    EXPECT_EQ(X(pingPong), 0.0f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    TweenPosition* real = MakeTween([](TweenPosition&) {});
    // Ignoring the time scale is the default, so only this tween has to opt out; the other is left
    // as it is.
    TweenPosition* scaled = MakeTween([](TweenPosition& t) { t.ignoreTimescale = false; });
    runtime().clock().SetTimeScale(0.0f);
    RunFor(0.5);
    EXPECT_NEAR(X(real), 5.0f, 0.4f);
    EXPECT_EQ(X(scaled), 0.0f);
    runtime().clock().SetTimeScale(1.0f);
    RunFor(0.5);
    // The scaled tween has seen 0.5 s, not 1 s: the paused half second is not made up afterwards.
    EXPECT_NEAR(X(scaled), 5.0f, 0.4f);
}

TEST_F(TweenTest, StopKeepsThePropertyAndResetShowsTheInitialValue) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) { t.initialValue = 0.2f; });
    RunFor(0.5);
    const float x = X(tween);
    // Stop freezes x where it is, without jumping to `to`, yet the state is DONE just as after a
    // full run.
    tween->Stop();
    RunFor(0.3);
    EXPECT_EQ(X(tween), x);
    EXPECT_EQ(tween->state(), Tweener::State::DONE);
    tween->Reset();
    EXPECT_FLOAT_EQ(X(tween), 2.0f);
    // Reset shows 0.2 of the way, x = 2, and does not start the tween again: time passes and x
    // stays.
    RunFor(0.3);
    EXPECT_EQ(tween->state(), Tweener::State::INITIAL);
    EXPECT_FLOAT_EQ(X(tween), 2.0f);
    tween->Play();
    // Play writes the start of the animation at once, before any frame runs. With no initial delay
    // that is progress 0, not the initial value.
    EXPECT_EQ(X(tween), 0.0f);
}

TEST_F(TweenTest, RealTimeAddsTheTimeSpentDisabled) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) {
        t.playOnAwake = false;
        t.duration = 2.0f;
    });
    EXPECT_EQ(tween->state(), Tweener::State::INITIAL);
    tween->Play();
    Step();
    tween->SetEnabled(false);
    // The disabled second counts in full: 1 s of the 2 s duration gives x = 5. If it were lost,
    // only the two single steps would count and x would be close to 0.
    RunFor(1.0);
    tween->SetEnabled(true);  // not playing on enable, so the animation goes on
    Step();
    EXPECT_NEAR(X(tween), 5.0f, 0.2f);
}

TEST_F(TweenTest, RestoringPutsPositionAtFromAndScaleBack) {
    TweenPosition* tween = MakeTween([](TweenPosition& t) { t.from = {4, 0, 0}; });
    RunFor(0.5);
    tween->RestoreOriginalValue();
    EXPECT_EQ(X(tween), 4.0f);

    Engine::Node* node = Engine::Node::Create("Scaled");
    // Set before the tween wakes, so this is the scale it has to remember. 2 is neither `from` nor
    // `to`, so the check at the end cannot pass by accident.
    node->transform().SetLocalScale({2, 2, 2});
    node->SetActive(false);
    auto* scale = node->AddComponent<TweenScale>();
    scale->from = {0, 0, 0};
    scale->to = {1, 1, 1};
    node->SetActive(true);
    RunFor(0.5);
    EXPECT_LT(node->transform().localScale().x, 1.0f);
    scale->RestoreOriginalValue();
    EXPECT_EQ(node->transform().localScale().x, 2.0f);
}

TEST_F(TweenTest, SettingsComeFromTheTemplate) {
    Corvane::RegisterPresentationComponents();
    // In these initializer lists a list made only of string-keyed pairs becomes an object and
    // other lists become arrays. The extra braces after "components" therefore make an array
    // holding one object.
    const nlohmann::ordered_json node = {{"name", "Pulsing"},
                                         {"components",
                                          {{{"type", "TweenScale"},
                                            {"mode", "pingPong"},
                                            {"loop", true},
                                            {"easingType", "inBack"},
                                            {"ignoreTimescale", false},
                                            {"duration", 0.5},
                                            {"repeatDelay", 0.25},
                                            {"from", {1, 1, 1}},
                                            {"to", {2, 3, 4}}}}}};
    Engine::Node* built = Engine::Resources::InstantiateJson(node);
    ASSERT_NE(built, nullptr);
    auto* tween = built->GetComponent<TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->mode, Tweener::Mode::PING_PONG);
    EXPECT_TRUE(tween->loop);
    EXPECT_EQ(tween->easingType, Corvane::Easing::Type::IN_BACK);
    EXPECT_FALSE(tween->ignoreTimescale);
    EXPECT_FLOAT_EQ(tween->duration, 0.5f);
    EXPECT_FLOAT_EQ(tween->repeatDelay, 0.25f);
    EXPECT_EQ(tween->to.z, 4.0f);
    EXPECT_TRUE(tween->playing());  // played on enable
}

TEST_F(TweenTest, AlphaFadesTheGroupOrElseTheRenderer) {
    Engine::Node* grouped = Engine::Node::Create("Grouped");
    grouped->SetActive(false);
    auto* group = grouped->AddComponent<Engine::CanvasGroup>();
    auto* groupRenderer = grouped->AddComponent<Engine::CanvasRenderer>();
    // 0.7 differs from both ends of the fade, 0 and 1, so restoring it cannot be mistaken for a
    // fade value.
    group->SetAlpha(0.7f);
    auto* fade = grouped->AddComponent<Corvane::TweenAlpha>();
    fade->easingType = Corvane::Easing::Type::LINEAR;
    fade->CacheOriginalValue();  // as on waking, now that the group's alpha is set
    grouped->SetActive(true);
    EXPECT_EQ(group->alpha(), 0.0f);
    RunFor(0.5);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.04f);
    EXPECT_EQ(groupRenderer->GetAlpha(), 1.0f);  // the group wins
    fade->RestoreOriginalValue();
    EXPECT_FLOAT_EQ(group->alpha(), 0.7f);

    Engine::Node* plain = Engine::Node::Create("Plain");
    plain->SetActive(false);
    auto* renderer = plain->AddComponent<Engine::CanvasRenderer>();
    auto* rendererFade = plain->AddComponent<Corvane::TweenAlpha>();
    // Fades downwards, because a renderer starts at alpha 1 and an upward fade would end where it
    // began.
    rendererFade->from = 1.0f;
    rendererFade->to = 0.0f;
    plain->SetActive(true);
    RunFor(1.1);
    EXPECT_EQ(renderer->GetAlpha(), 0.0f);
    EXPECT_EQ(rendererFade->state(), Tweener::State::DONE);

    // With neither, the tween runs without touching anything.
    Engine::Node* bare = Engine::Node::Create("Bare");
    auto* bareFade = bare->AddComponent<Corvane::TweenAlpha>();
    RunFor(1.1);
    EXPECT_EQ(bareFade->state(), Tweener::State::DONE);
}

TEST_F(TweenTest, AnchoredPositionMovesTheRectangleAndComesBack) {
    Engine::RegisterUiComponents();
    Corvane::RegisterPresentationComponents();
    const nlohmann::ordered_json node = {{"name", "Toast"},
                                         {"components",
                                          {{{"type", "RectTransform"}, {"anchoredPosition", {30, -40}}},
                                           {{"type", "TweenAnchoredPosition"},
                                            {"easingType", "linear"},
                                            {"from", {0, -200}},
                                            {"to", {0, 100}},
                                            {"duration", 0.5}}}}};
    Engine::Node* built = Engine::Resources::InstantiateJson(node);
    ASSERT_NE(built, nullptr);
    auto* rect = built->GetComponent<Engine::RectTransform>();
    auto* tween = built->GetComponent<Corvane::TweenAnchoredPosition>();
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(tween, nullptr);
    // The tween has applied `from` during instantiation. The template's own (30, -40) must have
    // been remembered before that for the restore below to bring it back.
    EXPECT_EQ(rect->anchoredPosition().y, -200.0f);
    RunFor(0.6);
    EXPECT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 100.0f);
    tween->RestoreOriginalValue();
    EXPECT_EQ(rect->anchoredPosition().x, 30.0f);
    EXPECT_EQ(rect->anchoredPosition().y, -40.0f);
}

}  // namespace
