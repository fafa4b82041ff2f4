// The walls fitted to a screen rectangle through the camera: the bar on the ground at the rectangle's
// bottom, the largest square above it centred horizontally, the walls' inner faces 0.1 inside its ground
// footprint, and the 8-high inner box. An orthographic camera looking straight down makes the expected
// places exact: on the tall screen 100 pixels are one unit, on the wide one 60.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "match/Walls.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Walls;
using Engine::Rect;
using Engine::Vector3;

constexpr float EPS = 1e-3f;

struct Screen {
    const char* name;
    int width;
    int height;
    float orthographicSize;  // half the view height in units
};

class WallsTest : public TestSupport::RuntimeTest, public ::testing::WithParamInterface<Screen> {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options;
        options.application.displayWidth = GetParam().width;
        options.application.displayHeight = GetParam().height;
        return options;
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Node* eye = Engine::Node::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 20, 0});
        eye->transform().SetEulerAngles({90, 0, 0});  // looking down, screen up along +z
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(GetParam().orthographicSize);

        Engine::Node* bar = Engine::Node::Create("Collector");
        bar->transform().SetPosition({0, 0.25f, 0});
        bar->AddComponent<Engine::BoxCollider>()->SetSize({6, 0.5f, 1.2f});
        Engine::Node* board = Engine::Node::Create("Board");
        walls = Engine::Node::Create("Walls", board)->AddComponent<Walls>();
        auto wall = [&](const char* name, const Vector3& position, const Vector3& size) {
            Engine::Node* node = Engine::Node::Create(name, &walls->node());
            node->transform().SetPosition(position);
            node->AddComponent<Engine::BoxCollider>()->SetSize(size);
        };
        wall("Left", {-10, 4, 0}, {1, 8, 30});
        wall("Right", {10, 4, 0}, {1, 8, 30});
        wall("Top", {0, 4, 10}, {30, 8, 1});
        wall("Bottom", {0, 4, -10}, {30, 8, 1});
        walls->Init();
    }

    Engine::Camera* camera = nullptr;
    Walls* walls = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
    EXPECT_NEAR(actual.z, expected.z, EPS);
}

TEST_P(WallsTest, TheWallsFitTheLargestSquareAboveTheBar) {
    const bool tall = GetParam().height > GetParam().width;
    // Tall: the whole 1080 x 1920 screen. Wide: 1800 x 1080 of the 1920 x 1080 one, from x 60.
    const Rect area = tall ? Rect(0, 0, 1080, 1920) : Rect(60, 0, 1800, 1080);
    walls->MatchScreenSpaceArea(area);

    // The bar's near edge on the ground at the bottom of the area (z -9.6 tall, -9 wide); it keeps the
    // bottom wall's x and y.
    const float barZ = tall ? -9.0f : -8.4f;
    ExpectNear(walls->collector()->transform().position(), {0, 4, barZ});
    // Seen from the camera the bar stands 60 (tall) or 36 (wide) pixels up.
    const Rect adjusted = walls->GetAdjustedScreenRect(area);
    EXPECT_NEAR(adjusted.x, area.x, EPS);
    EXPECT_NEAR(adjusted.width, area.width, EPS);
    EXPECT_NEAR(adjusted.y, tall ? 60.0f : 36.0f, EPS);
    EXPECT_NEAR(adjusted.yMax(), area.yMax(), EPS);

    // Tall: a square of the area's width resting on the bar line, 10.8 units from z -9 to 1.8. Wide: a
    // square of the adjusted height (1044 px, 17.4 units) centred on x 0, from z -8.4 to 9.
    if (tall) {
        EXPECT_NEAR(walls->left()->transform().position().x, -5.8f, EPS);
        EXPECT_NEAR(walls->right()->transform().position().x, 5.8f, EPS);
        EXPECT_NEAR(walls->bottom()->transform().position().z, -9.4f, EPS);
        EXPECT_NEAR(walls->top()->transform().position().z, 2.2f, EPS);
        ExpectNear(walls->bounds().center, {0, 4, -3.6f});
        ExpectNear(walls->bounds().size(), {10.6f, 8, 10.6f});
        EXPECT_NEAR(walls->area(), 112.36f, 0.01f);
    } else {
        EXPECT_NEAR(walls->left()->transform().position().x, -9.1f, EPS);
        EXPECT_NEAR(walls->right()->transform().position().x, 9.1f, EPS);
        EXPECT_NEAR(walls->bottom()->transform().position().z, -8.8f, EPS);
        EXPECT_NEAR(walls->top()->transform().position().z, 9.4f, EPS);
        ExpectNear(walls->bounds().center, {0, 4, 0.3f});
        ExpectNear(walls->bounds().size(), {17.2f, 8, 17.2f});
        EXPECT_NEAR(walls->area(), 295.84f, 0.01f);
    }
    // The walls keep their other coordinates.
    EXPECT_NEAR(walls->left()->transform().position().y, 4.0f, EPS);
    EXPECT_NEAR(walls->left()->transform().position().z, 0.0f, EPS);
    EXPECT_NEAR(walls->top()->transform().position().x, 0.0f, EPS);
}

TEST_P(WallsTest, ASmallerAreaRefitsTheWallsInward) {
    const bool tall = GetParam().height > GetParam().width;
    walls->MatchScreenSpaceArea(tall ? Rect(0, 0, 1080, 1920) : Rect(60, 0, 1800, 1080));
    const float before = walls->area();
    // The same area with a 200-pixel banner cut off the bottom and 100 pixels off each side.
    walls->MatchScreenSpaceArea(tall ? Rect(100, 200, 880, 1720) : Rect(160, 200, 1600, 880));
    EXPECT_LT(walls->area(), before);
    EXPECT_NEAR(walls->bounds().size().x, walls->bounds().size().z, EPS);  // still a square
    EXPECT_NEAR(walls->bounds().center.y, 4.0f, EPS);
    EXPECT_NEAR(walls->bounds().size().y, 8.0f, EPS);
    // The bar's near edge sits on the new bottom: 200 pixels up.
    const float unitsPerPixel = 2.0f * GetParam().orthographicSize / static_cast<float>(GetParam().height);
    const float groundBottom = (200.0f - GetParam().height / 2.0f) * unitsPerPixel;
    EXPECT_NEAR(walls->collector()->transform().position().z - 0.6f, groundBottom, EPS);
}

TEST_P(WallsTest, AnAreaTheCameraCannotSeeOnTheGroundLeavesTheWallsInPlace) {
    camera->transform().SetEulerAngles({-90, 0, 0});  // looking up: no ray meets the ground
    TestSupport::LogCapture log;
    walls->MatchScreenSpaceArea(Rect(0, 0, 100, 100));
    EXPECT_TRUE(log.Contains("does not meet the ground", Engine::LogLevel::WARNING));
    EXPECT_NEAR(walls->left()->transform().position().x, -10.0f, EPS);
    EXPECT_NEAR(walls->collector()->transform().position().z, 0.0f, EPS);
    ExpectNear(walls->bounds().size(), {19, 8, 19});  // the inner box of where they stand
}

INSTANTIATE_TEST_SUITE_P(Screens, WallsTest,
                         ::testing::Values(Screen{"tall", 1080, 1920, 9.6f}, Screen{"wide", 1920, 1080, 9.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
