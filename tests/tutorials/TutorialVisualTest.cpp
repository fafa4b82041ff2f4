// The visible parts of a sequence: the dimming background's fade and its taps, a step's appear and hide
// through its visuals' animations, and visuals that follow a UI element or an object of the 3D scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/UiDriver.h"
#include "tests/tutorials/SequenceFixture.h"

namespace TutorialsTest {
namespace {

using StepState = Corvane::TutorialStep::State;
using Corvane::TutorialVisual;

// Runs a probe sequence frame by frame and checks what would be on screen: the background's alpha,
// a step's state and the place of its visuals. Make builds the sequence from a list with one entry
// for each step, giving that step's number of visuals. The background tests raise the trigger and
// let the sequence run, while the others call Show, Hide or a tracking method on a step directly.
// Fades and clips need frames to pass, so checks made right after a call differ from those made
// after a Step.
class TutorialVisualTest : public SequenceFixture {
protected:
    // The probe and the list naming it are written before the manager starts, so that the sequence
    // can be found by its id afterwards.
    ProbeSequence& Make(const std::vector<int>& visuals) {
        WriteProbe("Probe/P", visuals);
        WriteList({Entry("probe", "Probe/P")});
        EXPECT_TRUE(StartManager());
        return *Probe("probe");
    }
};

TEST_F(TutorialVisualTest, AFlickeredDimNeverReachesFullAndTurnsBackSmoothly) {
    ProbeSequence& probe = Make({1});
    ProbeSequence::OnTrigger.Raise("probe");
    Corvane::TutorialBackground& background = *probe.background();
    background.SetVisible(true);
    // Two frames of fading in are far from enough to reach full, so the fade out has to begin
    // partway up.
    Step(2);
    background.SetVisible(false);
    float highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Sampled on each frame, because a fade out that first jumped to full would be missed by
        // looking at the end value alone.
        highest = std::max(highest, background.alpha());
    }
    EXPECT_GT(highest, 0.0f);
    EXPECT_LT(highest, 0.5f);
    EXPECT_NEAR(background.alpha(), 0.0f, 1e-3f);
    background.SetVisible(true);
    RunFor(0.5);
    EXPECT_NEAR(background.alpha(), 1.0f, 1e-3f);
}

TEST_F(TutorialVisualTest, APressOnAClearBackgroundStillReachesTheSequence) {
    ProbeSequence& probe = Make({1, 1});
    ProbeSequence::OnTrigger.Raise("probe");
    RunFor(0.9);
    // The exact zero matters: it proves that the tap below lands on a background that can't be
    // seen at all.
    ASSERT_EQ(probe.background()->alpha(), 0.0f);
    TestSupport::UiDriver::TapAt({200, 200});
    EXPECT_NE(std::find(probe.calls.begin(), probe.calls.end(), "tap 0"), probe.calls.end());
    // A background that lets taps through is never pressed.
    RunFor(0.9);
    probe.background()->SetBlockClicks(false);
    TestSupport::UiDriver::TapAt({200, 200});
    // A press during the second step would have added "tap 1", just as the first one added "tap
    // 0".
    EXPECT_EQ(std::find(probe.calls.begin(), probe.calls.end(), "tap 1"), probe.calls.end());
}

TEST_F(TutorialVisualTest, AStepAppearsAndHidesThroughItsVisualsAnimations) {
    ProbeSequence& probe = Make({2, 1});
    Corvane::TutorialStep& step = *probe.step(0);
    ASSERT_EQ(step.visuals().size(), 2u);
    EXPECT_FALSE(step.empty());
    // With two text boxes in the step, GetVisual gives the first one; a type the step lacks gives
    // null.
    EXPECT_EQ(step.GetVisual(TutorialVisual::Type::TEXT_BOX), step.visuals()[0]);
    EXPECT_EQ(step.GetVisual(TutorialVisual::Type::HAND), nullptr);
    EXPECT_EQ(step.GetVisuals(TutorialVisual::Type::TEXT_BOX).size(), 2u);
    EXPECT_FALSE(step.node().activeSelf());

    step.Show();
    EXPECT_EQ(step.state(), StepState::APPEARING);
    Step();
    EXPECT_EQ(step.state(), StepState::APPEARING);  // the appear clip plays
    EXPECT_TRUE(step.visuals()[0]->animating());
    // Long enough for the appear clip to end, which is what lets the step pass from APPEARING to
    // VISIBLE.
    RunFor(0.4);
    EXPECT_EQ(step.state(), StepState::VISIBLE);
    EXPECT_TRUE(step.visuals()[0]->visible());

    step.Hide();
    Step();
    EXPECT_EQ(step.state(), StepState::DISAPPEARING);
    // The node has to stay active while the hide clip plays, and goes inactive only once the step
    // is HIDDEN.
    EXPECT_TRUE(step.node().activeSelf());
    RunFor(0.4);
    EXPECT_EQ(step.state(), StepState::HIDDEN);
    EXPECT_FALSE(step.node().activeSelf());
}

TEST_F(TutorialVisualTest, HidingAHiddenVisualSetsNothingAndAShownRestingStepTurnsVisibleNextFrame) {
    ProbeSequence& probe = Make({1});
    Corvane::TutorialStep& step = *probe.step(0);
    TutorialVisual& visual = *step.visuals()[0];
    // Activated without Show, so the visual is live but still resting hidden.
    step.node().SetActive(true);
    Step();
    visual.Hide();  // rests in "Hidden": no trigger
    // Two frames give a wrongly set trigger time to start a clip.
    Step(2);
    EXPECT_FALSE(visual.visible());
    EXPECT_FALSE(visual.animating());
    step.Show();
    RunFor(0.4);
    ASSERT_EQ(step.state(), StepState::VISIBLE);
    // Shown again while resting shown: nothing animates, so it is visible on its next frame.
    step.SetState(StepState::APPEARING);
    Step();
    EXPECT_EQ(step.state(), StepState::VISIBLE);
}

TEST_F(TutorialVisualTest, TrackedVisualsFollowAUIElementAndAMovingObject) {
    ProbeSequence& probe = Make({2});
    Corvane::TutorialStep& step = *probe.step(0);
    TutorialVisual& box = *step.visuals()[0];
    TutorialVisual& hand = *step.visuals()[1];
    step.Show();
    Engine::Node* marker = Engine::Node::Create("Marker", &step.node());
    marker->AddComponent<Engine::RectTransform>();
    marker->transform().SetLocalPosition({120, -300, 0});
    // TrackUI places the box at once, with no frame in between: the marker's -300 plus the offset
    // of 74 gives -226. After the marker moves, the next frame gives 10 + 74 = 84.
    box.TrackUI(marker, 0, 74);
    EXPECT_EQ(box.transform().localPosition(), (Engine::Vector3{120, -226, 0}));
    marker->transform().SetLocalPosition({-40, 10, 0});
    Step();
    EXPECT_EQ(box.transform().localPosition(), (Engine::Vector3{-40, 84, 0}));

    Engine::Node* cameraNode = Engine::Node::Create("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->transform().SetPosition({0, 19, -9});
    cameraNode->transform().SetEulerAngles({62, 0, 0});
    Engine::Camera* camera = cameraNode->AddComponent<Engine::Camera>();
    Engine::Node* object = Engine::Node::Create("Object");
    // Works out the place afresh on each call, from where the object is now: world to screen
    // through the camera, then back onto the plane of the step's rectangle.
    const auto expected = [&] {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
        Engine::Vector3 world;
        EXPECT_TRUE(Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *Engine::RectTransform::Of(step.node()), {screen.x, screen.y}, world));
        return world;
    };
    // The camera and the object must exist by now, since this call already places the visual. Zero
    // offsets let the result equal the plain projection.
    hand.TrackWorld(object, 0, 0);
    EXPECT_EQ(hand.targetMode(), TutorialVisual::TargetMode::WORLD);
    const Engine::Vector3 first = hand.transform().position();
    EXPECT_EQ(first, expected());
    object->transform().SetPosition({2, 1, 3});
    Step();
    // Without this check, a projection that ignored the object's position would pass the next one.
    EXPECT_NE(hand.transform().position(), first);
    EXPECT_EQ(hand.transform().position(), expected());

    // A target that goes leaves the visual where it was last placed.
    const Engine::Vector3 last = hand.transform().position();
    // Destroyed at once, so the very next frame already finds the target gone.
    Engine::DestroyImmediate(object);
    Step();
    EXPECT_EQ(hand.transform().position(), last);
    hand.StopTracking();
    EXPECT_EQ(hand.targetMode(), TutorialVisual::TargetMode::NONE);
}

}  // namespace
}  // namespace TutorialsTest
