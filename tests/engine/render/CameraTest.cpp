// Camera projections: screen points to rays and back, known projections, rays against planes, the main camera.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Camera;
using Engine::Node;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public TestSupport::RuntimeTest {
protected:
    // A camera above and behind the origin, looking down at it at 45 degrees (the board view).
    Camera* BoardCamera(bool orthographic = false) {
        Node* node = Node::Create("Main Camera");
        node->SetTag("MainCamera");
        node->transform().SetPosition({0, 10, -10});
        node->transform().SetRotation(Engine::Quaternion::Euler(45, 0, 0));
        auto* camera = node->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

TEST_F(CameraTest, ProjectsAKnownPointToTheExpectedPixel) {
    // Looking along +z from the origin with a 90 degree view on the 1080 x 1920 display: at depth 10 the view is
    // 20 units high and 20 * 1080 / 1920 wide.
    Node* node = Node::Create("Camera");
    auto* camera = node->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {540, 1920, 10}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({-10 * 1080.0f / 1920.0f, -5, 10}), {0, 480, 10}, 1e-2f);
    ExpectNear(camera->WorldToViewportPoint({0, 5, 20}), {0.5f, 0.625f, 20}, 1e-5f);

    // The viewport rect moves and shrinks the pixel area.
    camera->SetRect({0.5f, 0, 0.5f, 1});
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {810, 960, 10}, 1e-3f);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughRaysAndWorldPoints) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = BoardCamera(orthographic);
        const Vector3 screens[] = {{540, 960, 0}, {0, 0, 0}, {1080, 1920, 0}, {100, 1500, 0}};
        for (const Vector3& screen : screens) {
            Engine::Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            for (float along : {0.0f, 5.0f, 40.0f}) {
                const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(along));
                EXPECT_NEAR(back.x, screen.x, 0.05f);
                EXPECT_NEAR(back.y, screen.y, 0.05f);
            }
            // A world point at a given depth goes back to the same pixel and depth.
            const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 12});
            ExpectNear(camera->WorldToScreenPoint(world), {screen.x, screen.y, 12}, 0.05f);
        }
        // The ray through the centre points along the camera's forward.
        ExpectNear(camera->ScreenPointToRay({540, 960, 0}).direction, camera->transform().forward(), 1e-5f);
        Engine::DestroyImmediate(&camera->node());
    }
}

TEST_F(CameraTest, CentreRayMeetsTheGroundPlaneAtTheOrigin) {
    Camera* camera = BoardCamera();
    const Engine::Plane ground({0, 1, 0}, Vector3::zero);
    float enter = 0;
    const Engine::Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ASSERT_TRUE(ground.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), {0, 0, 0}, 1e-3f);

    // Looking up, the plane lies behind the ray: no hit, and a negative distance.
    const Engine::Ray up({0, 10, 0}, {0, 1, 1});
    EXPECT_FALSE(ground.Raycast(up, enter));
    EXPECT_LT(enter, 0.0f);
    // Parallel: no hit at all.
    EXPECT_FALSE(ground.Raycast(Engine::Ray({0, 1, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Node* other = Node::Create("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* board = BoardCamera();
    EXPECT_EQ(Camera::main(), board);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    board->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    board->SetEnabled(true);
    Engine::DestroyImmediate(&board->node());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
