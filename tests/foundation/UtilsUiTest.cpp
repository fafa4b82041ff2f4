// The UI helpers of the shared utilities on the engine's UI model.
#include <gtest/gtest.h>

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

}  // namespace
