// The UI and animator helpers of the shared utilities on the engine's UI and animation models.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utils.h"
#include "tests/support/TestRuntime.h"

namespace {

class UtilsUiTest : public TestSupport::RuntimeTest {};

TEST_F(UtilsUiTest, SetAlphaClampsAndKeepsTheColour) {
    Engine::Node* node = Engine::Node::Create("Image");
    auto* image = node->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    struct Case {
        float alpha;
        float expected;
    };
    for (Case c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}}) {
        Corvane::Utils::SetAlpha(image, c.alpha);
        EXPECT_FLOAT_EQ(image->color().a, c.expected) << c.alpha;
    }
    Corvane::Utils::SetAlpha(image, 300);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    Corvane::Utils::SetAlpha(image, 191);  // the popup dimmer's 0.75
    EXPECT_NEAR(image->color().a, 0.749f, 1e-3);
    EXPECT_TRUE(image->color() == (Engine::Color{0.2f, 0.4f, 0.6f, 191 / 255.0f}));
    Corvane::Utils::SetAlpha(static_cast<Engine::Graphic*>(nullptr), 0.5f);  // nothing happens
}

TEST_F(UtilsUiTest, GetWorldSpaceRectSpansTheRectanglesCorners) {
    Engine::Node* canvas = Engine::Node::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>()->UpdateRootGeometry();
    Engine::Node* node = Engine::Node::Create("Box", canvas);
    auto* rect = Engine::RectTransform::Of(*node);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({30, 40});
    Engine::Rect r = Corvane::Utils::GetWorldSpaceRect(rect);
    EXPECT_FLOAT_EQ(r.x, 30);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);
    Engine::Rect none = Corvane::Utils::GetWorldSpaceRect(nullptr);
    EXPECT_FLOAT_EQ(none.width, 0);
}

TEST_F(UtilsUiTest, AnimationDurationIsTheFirstClipOfThatExactName) {
    auto controller = Engine::RuntimeAnimatorController::FromJson(nlohmann::ordered_json::parse(R"({
        "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
        "clips": [{"name": "Open", "length": 0.4}, {"name": "Open", "length": 9}],
        "states": [{"name": "Idle", "clip": "Open"}, {"name": "Close", "length": 0.25}]
    })"),
                                                                  "Transitions");
    ASSERT_NE(controller, nullptr);
    auto* animator = Engine::Node::Create("Transition")->AddComponent<Engine::Animator>();
    EXPECT_FLOAT_EQ(Corvane::Utils::GetAnimationDuration(animator, "Open"), 0);  // no controller yet
    animator->SetRuntimeAnimatorController(controller);
    struct Case {
        const char* name;
        float expected;
    };
    for (Case c : {Case{"Open", 0.4f}, Case{"Close", 0.25f}, Case{"open", 0}, Case{"Idle", 0}, Case{"", 0}})
        EXPECT_FLOAT_EQ(Corvane::Utils::GetAnimationDuration(animator, c.name), c.expected) << c.name;
    EXPECT_FLOAT_EQ(Corvane::Utils::GetAnimationDuration(nullptr, "Open"), 0);
}

TEST_F(UtilsUiTest, ResetAllTriggersClearsEveryPendingTrigger) {
    auto controller = Engine::RuntimeAnimatorController::FromJson(nlohmann::ordered_json::parse(R"({
        "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"},
                       {"name": "Open", "type": "bool"}],
        "states": [{"name": "Idle", "length": 1}]
    })"),
                                                                  "Triggers");
    auto* animator = Engine::Node::Create("Panel")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->SetTrigger("Show");
    animator->SetTrigger("Hide");
    animator->SetBool("Open", true);
    Corvane::Utils::ResetAllTriggers(animator);
    EXPECT_FALSE(animator->GetBool("Show"));
    EXPECT_FALSE(animator->GetBool("Hide"));
    EXPECT_TRUE(animator->GetBool("Open"));  // only triggers are reset
    Corvane::Utils::ResetAllTriggers(nullptr);
}

}  // namespace
