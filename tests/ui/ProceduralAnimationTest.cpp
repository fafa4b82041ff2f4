// Procedural animations: stepped and synchronised spinners, scrolling textures on 3D materials and UI
// images, the decaying shake and the punch pulse, each on its own time base.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/animation/PunchAnimation.h"
#include "ui/animation/Shaker.h"
#include "ui/animation/Spinner.h"
#include "ui/animation/UIUVAnimation.h"
#include "ui/animation/UVAnimation.h"
#include "ui/presentation/Easing.h"

namespace WidgetTests {
namespace {

using Corvane::Easing;

class ProceduralAnimationTest : public WidgetTest {
protected:
    static float Z(const Engine::Node& node) { return node.transform().eulerAngles().z; }
    // The angle as 0..360, with 360 read as 0.
    static float Wrapped(float angle) {
        // The inner fmod keeps the sign, so a turn is added before the second one: -90 gives 270,
        // while 350 becomes 710 and then 350 again. Angles a hair below a full turn read as 0, so
        // rounding cannot make equal rotations look 360 degrees apart.
        const float a = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
        return a > 359.999f ? 0.0f : a;
    }
};

// ---- spinners -------------------------------------------------------------------------------------------

TEST_F(ProceduralAnimationTest, ASteppedSpinnerJumpsFortyFiveDegreesEveryHalfSecond) {
    Engine::Node* node = Engine::Node::Create("Loading");
    auto* spinner = node->AddComponent<Corvane::Spinner>();
    // Eight steps make 45 degrees each, and at 90 degrees a second one step is due every 0.5 s, or
    // 32 frames of 1/64 s.
    spinner->steps = 8;
    spinner->speed = {0, 0, 90};
    std::vector<float> jumpTimes;
    std::vector<float> shown;
    float last = Wrapped(Z(*node));
    // 128 frames are two seconds, enough for four jumps, the last one reaching 180.
    for (int frame = 1; frame <= 64 * 2; ++frame) {
        Step();
        const float z = Wrapped(Z(*node));
        // The 0.01 is added before the fmod so that an angle just under a multiple does not read
        // as nearly 45: 44.995 becomes 45.005 and leaves 0.005, inside the tolerance.
        EXPECT_NEAR(std::fmod(z + 0.01f, 45.0f), 0.01f, 0.02f) << frame;  // only multiples of 45
        // A real jump is 45 degrees, so a threshold of 1 ignores rounding noise.
        if (std::fabs(z - last) > 1) {
            jumpTimes.push_back(frame / 64.0f);
            shown.push_back(z);
        }
        last = z;
    }
    ASSERT_EQ(jumpTimes.size(), 4u);
    // One frame of tolerance, since rounding can push a jump to the neighbouring frame.
    for (std::size_t i = 1; i < jumpTimes.size(); ++i) EXPECT_NEAR(jumpTimes[i] - jumpTimes[i - 1], 0.5f, 1 / 64.0f);
    EXPECT_NEAR(shown[0], 45, 1e-3);
    EXPECT_NEAR(shown[3], 180, 1e-3);
    EXPECT_NEAR(Wrapped(spinner->rotation().eulerAngles().z), 180, 0.1);  // the exact angle, turned smoothly

    runtime().clock().SetTimeScale(0);  // a paused game holds it...
    const float paused = Z(*node);
    Frames(1);
    EXPECT_FLOAT_EQ(Z(*node), paused);
    spinner->ignoreTimescale = true;  // ...unless it runs on real time
    Frames(1);
    // One second at 90 degrees a second adds two steps. The second spent paused is not caught up;
    // that would have added 180.
    EXPECT_NEAR(Wrapped(Z(*node)), Wrapped(paused + 90), 1e-3);
}

TEST_F(ProceduralAnimationTest, ASmoothSpinnerTurnsFromItsInitialRotation) {
    Engine::Node* node = Engine::Node::Create("Wheel");
    // The node stays inactive while the fields are set, so the component is first enabled with its
    // initial rotation in place. The angle is then checked before any frame has run.
    node->SetActive(false);
    auto* spinner = node->AddComponent<Corvane::Spinner>();
    spinner->initialRotation = {0, 0, 30};
    spinner->speed = {0, 0, -64};
    node->SetActive(true);
    EXPECT_NEAR(Z(*node), 30, 1e-3);
    Frames(0.25);
    // 30 - 64 * 0.25 = 14.
    EXPECT_NEAR(Z(*node), 14, 1e-2);
}

TEST_F(ProceduralAnimationTest, SynchronisedSpinnersShowTheSameAngleWhenEverTheyWereEnabled) {
    Frames(0.3);
    Engine::Node* first = Engine::Node::Create("First");
    auto* a = first->AddComponent<Corvane::Spinner>();
    Engine::Node* second = Engine::Node::Create("Second");
    second->SetActive(false);
    auto* b = second->AddComponent<Corvane::Spinner>();
    for (auto* s : {a, b}) {
        s->globalSync = true;
        s->speed = {0, 0, 200};
        // The first spinner's node was active before globalSync was set, so the component is
        // switched off and on to be enabled again with the new settings.
        s->SetEnabled(false);
        s->SetEnabled(true);
    }
    // The second node sleeps through this time. If it counted from its own enabling, it would now
    // trail the first by 0.7 * 200 = 140 degrees.
    Frames(0.7);
    second->SetActive(true);
    EXPECT_NEAR(Wrapped(Z(*second)), Wrapped(Z(*first)), 0.05);
    Frames(0.5);
    EXPECT_NEAR(Wrapped(Z(*second)), Wrapped(Z(*first)), 0.05);
    // The shared angle comes from the real-time clock alone: 1.5 s would give 300 degrees. The
    // remainder is taken before narrowing to float, which keeps precision at large times.
    EXPECT_NEAR(Wrapped(Z(*first)),
                Wrapped(static_cast<float>(std::fmod(Engine::Time::realtimeSinceStartup() * 200, 360))), 0.1);
}

// ---- scrolling textures ---------------------------------------------------------------------------------

TEST_F(ProceduralAnimationTest, ATextureScrollsOnTheRenderersOwnMaterialAndWrapsKeepingItsSign) {
    auto shared = std::make_shared<Engine::Material>("Water", nullptr);
    shared->SetMainTextureOffset({0.5f, 0});
    Engine::Node* node = Engine::Node::Create("River");
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* uv = node->AddComponent<Corvane::UVAnimation>();
    uv->speedX = -0.1f;
    uv->speedY = 0.5f;
    Step();  // started: takes the offset it had
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const Engine::Vector2 offset = renderer->material()->mainTextureOffset();
        // x falls from 0.5 through zero and wraps on nearing -1, keeping its sign: -1.25 would
        // become -0.25, not 0.75. That is why its range differs from that of y, which only rises.
        EXPECT_GT(offset.x, -1.0f);
        EXPECT_LE(offset.x, 0.5f);
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LT(offset.y, 1.0f);
    }
    const Engine::Vector2 offset = renderer->material()->mainTextureOffset();
    // Twenty seconds and the first single step: 0.5 - 2 - 0.0016 = -1.5016, which wraps to about
    // -0.5016.
    EXPECT_NEAR(offset.x, std::fmod(0.5f - 0.1f * 20 - 1 / 64.0f * 0.1f, 1.0f), 1e-3);
    EXPECT_LT(offset.x, 0);
    EXPECT_TRUE(uv->offset() == offset);
    EXPECT_TRUE(shared->mainTextureOffset() == (Engine::Vector2{0.5f, 0}));  // the shared one is untouched
    runtime().clock().SetTimeScale(0);
    Frames(1);
    EXPECT_TRUE(renderer->material()->mainTextureOffset() == offset);
}

TEST_F(ProceduralAnimationTest, AUiPictureSlidesOnRealTimeWithoutWrapping) {
    Engine::Node* canvas = MakeCanvas("Canvas");
    auto* image = MakeRect("Stripes", canvas, {0, 0}, {100, 100})->node().AddComponent<Engine::RawImage>();
    image->SetUvRect({0.25f, 0, 2, 1});
    auto* uv = image->node().AddComponent<Corvane::UIUVAnimation>();
    uv->velocity = {1, -0.5f};
    Step();  // starts and moves one frame
    runtime().clock().SetTimeScale(0);
    Frames(3);
    // The 3 s pass with the time scale at zero, and x still reaches about 3.27, well beyond 1.
    EXPECT_NEAR(image->uvRect().x, 0.25f + (3 + 1 / 64.0f), 1e-4);
    EXPECT_NEAR(image->uvRect().y, -0.5f * (3 + 1 / 64.0f), 1e-4);
    EXPECT_FLOAT_EQ(image->uvRect().width, 2);
}

// ---- shaker ---------------------------------------------------------------------------------------------

TEST_F(ProceduralAnimationTest, AShakeDecaysAlongItsAxesAndEndsAtItsRest) {
    Engine::Node* node = Engine::Node::Create("Board");
    node->transform().SetLocalPosition({10, 20, 30});
    auto* shaker = node->AddComponent<Corvane::Shaker>();
    Step();
    shaker->Shake();
    bool moved = false;
    for (int frame = 1; frame < 16; ++frame) {  // 0.25 s is 16 frames
        Step();
        ASSERT_EQ(shaker->state(), Corvane::Shaker::State::SHAKING) << frame;
        const Engine::Vector3 p = node->transform().localPosition();
        // The offset itself is not predicted, just its limit, which falls in a straight line from
        // 100 to 0: at frame 8, half way, it is 50.
        const float amplitude = Easing::Apply(100, 0, frame / 64.0f, 0.25f, Easing::Type::LINEAR);
        EXPECT_LE(std::hypot(p.x - 10, p.y - 20), amplitude + 1e-3) << frame;
        EXPECT_FLOAT_EQ(p.z, 30);  // no weight on z
        // An object that never moved would meet the limit too, so at least one frame must show a
        // change.
        moved = moved || p.x != 10;
    }
    EXPECT_TRUE(moved);
    // The sixteenth frame completes 0.25 s. The position is then compared exactly, because the
    // rest is restored and not merely approached.
    Step();
    EXPECT_EQ(shaker->state(), Corvane::Shaker::State::IDLE);
    EXPECT_TRUE(node->transform().localPosition() == (Engine::Vector3{10, 20, 30}));
}

TEST_F(ProceduralAnimationTest, AShakeDuringAShakeRestsWhereTheFirstHadMovedTheObject) {
    Engine::Node* node = Engine::Node::Create("Board");
    auto* shaker = node->AddComponent<Corvane::Shaker>();
    Step();
    shaker->Shake();
    Frames(0.1);
    const Engine::Vector3 displaced = node->transform().localPosition();
    // Without a real displacement, the old and the new rest would be the same point and the checks
    // below would prove nothing.
    ASSERT_FALSE(displaced == (Engine::Vector3{0, 0, 0}));
    shaker->Shake();
    // The second call takes the current position as its rest, so the object ends displaced and
    // does not return to zero.
    EXPECT_TRUE(shaker->origin() == displaced);
    // Longer than one whole 0.25 s shake, counted from the second call.
    Frames(0.3);
    EXPECT_EQ(shaker->state(), Corvane::Shaker::State::IDLE);
    EXPECT_TRUE(node->transform().localPosition() == displaced);

    shaker->Shake();
    Frames(0.05);
    // No frame runs between Reset and the checks, so the return must happen inside the call.
    shaker->Reset();  // back at once
    EXPECT_TRUE(node->transform().localPosition() == displaced);
    EXPECT_EQ(shaker->state(), Corvane::Shaker::State::IDLE);
}

TEST_F(ProceduralAnimationTest, AShakeOnGameTimeWaitsOutAPause) {
    Engine::Node* node = Engine::Node::Create("Board");
    auto* shaker = node->AddComponent<Corvane::Shaker>();
    shaker->SetLocal(false);
    Step();
    runtime().clock().SetTimeScale(0);
    shaker->Shake();
    // Four times the shake's length in real time, yet it must not advance.
    Frames(1);
    EXPECT_EQ(shaker->state(), Corvane::Shaker::State::SHAKING);
    // The switch takes effect in the middle of a shake. None of its 0.25 s has been used up during
    // the pause, so 0.3 s of real time is enough to finish it.
    shaker->SetIgnoreTimescale(true);
    Frames(0.3);
    EXPECT_EQ(shaker->state(), Corvane::Shaker::State::IDLE);
    EXPECT_TRUE(node->transform().position() == (Engine::Vector3{0, 0, 0}));
}

// ---- punch ----------------------------------------------------------------------------------------------

TEST_F(ProceduralAnimationTest, APunchGrowsToItsPeakAndSettlesOnItsTimeline) {
    Engine::Node* node = Engine::Node::Create("Coin");
    auto* punch = node->AddComponent<Corvane::PunchAnimation>();
    Step();
    punch->Animate(0);
    EXPECT_EQ(punch->state(), Corvane::PunchAnimation::State::GROWING);
    // Frames of 1/64 s: growing for 0.1 s (7 frames), then shrinking for 0.45 s (29 frames).
    float growTimer = 0, shrinkTimer = 0;
    // 0.1 s is 6.4 frames, so growing ends on frame 7; 0.45 s is 28.8 frames, so shrinking ends 29
    // later, on frame 36. The last four passes check that the scale stays at rest.
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        const float s = node->transform().localScale().x;
        if (frame < 7) {
            growTimer += 1 / 64.0f;
            EXPECT_NEAR(s, Easing::Apply(1, 1.15f, growTimer, 0.1f, Easing::Type::OUT_CUBIC), 1e-5) << frame;
        } else if (frame == 7) {
            EXPECT_FLOAT_EQ(s, 1.15f);  // the peak, exactly, as shrinking begins
            EXPECT_EQ(punch->state(), Corvane::PunchAnimation::State::SHRINKING);
        } else if (frame < 36) {
            // Shrinking counts from zero: the part of frame 7 beyond 0.1 s is not carried over, so
            // frame 8 is at 1/64 s.
            shrinkTimer += 1 / 64.0f;
            EXPECT_NEAR(s, Easing::Apply(1.15f, 1, shrinkTimer, 0.45f, Easing::Type::IN_CUBIC), 1e-5) << frame;
            EXPECT_TRUE(punch->animating());
        } else {
            EXPECT_FLOAT_EQ(s, 1) << frame;
            EXPECT_FALSE(punch->animating()) << frame;
        }
    }
}

TEST_F(ProceduralAnimationTest, ADelayedPunchWaitsOnGameTimeAndStopEndsItAtOnce) {
    Engine::Node* node = Engine::Node::Create("Coin");
    // A scale other than 1 shows that the punch sets absolute scales: Animate puts it at 1 at
    // once, even while the delay is still to run.
    node->transform().SetLocalScale({3, 3, 3});
    auto* punch = node->AddComponent<Corvane::PunchAnimation>();
    Step();
    runtime().clock().SetTimeScale(0);
    punch->Animate(0.2f);
    EXPECT_EQ(punch->state(), Corvane::PunchAnimation::State::DELAY);
    EXPECT_FLOAT_EQ(punch->delayDuration(), 0.2f);
    EXPECT_FLOAT_EQ(node->transform().localScale().x, 1);
    Frames(2);
    EXPECT_EQ(punch->state(), Corvane::PunchAnimation::State::DELAY);  // a paused game never grows
    runtime().clock().SetTimeScale(1);
    // Growing is over at about 0.3 s and shrinking would last until about 0.75 s, so 0.35 s lands
    // inside the shrinking state.
    Frames(0.35);  // 0.2 s of delay and 0.1 s of growing
    EXPECT_EQ(punch->state(), Corvane::PunchAnimation::State::SHRINKING);
    punch->Stop();
    EXPECT_FALSE(punch->animating());
    EXPECT_FLOAT_EQ(node->transform().localScale().x, 1);
    // Entering the state directly sets its starting scale at once, without a frame and without
    // having grown first.
    punch->SetState(Corvane::PunchAnimation::State::SHRINKING);
    EXPECT_FLOAT_EQ(node->transform().localScale().y, 1.15f);
    EXPECT_FLOAT_EQ(Corvane::PunchAnimation::STATE_DURATION[2] + Corvane::PunchAnimation::STATE_DURATION[3], 0.55f);
}

}  // namespace
}  // namespace WidgetTests
