// The physics step on the frame clock (time scale 0 and 10) and the world settings a scene brings: gravity
// and the collision matrix, and the matrix changed from code.
#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace PhysicsTesting;

class PhysicsStepping : public PhysicsTest {};

TEST_F(PhysicsStepping, TimeScaleZeroStepsNothing) {
    RigidBody* box = MakeBox("Box", Vector3(0, 10, 0), Vector3(1, 1, 1));
    Step(10);
    const std::int64_t steps = physics().stepCount();
    const Vector3 position = box->transform().position();
    ASSERT_GT(steps, 0);
    runtime().clock().SetTimeScale(0);
    Step(120);
    EXPECT_EQ(physics().stepCount(), steps);
    EXPECT_EQ(box->transform().position(), position);
    runtime().clock().SetTimeScale(1);
    Step(10);
    EXPECT_GT(physics().stepCount(), steps);
    EXPECT_LT(box->transform().position().y, position.y);
}

TEST_F(PhysicsStepping, TimeScaleTenStepsTenTimesAsOften) {
    RigidBody* box = MakeBox("Box", Vector3(0, 100, 0), Vector3(1, 1, 1));
    Step(60);
    const std::int64_t normal = physics().stepCount();
    EXPECT_EQ(normal, 50) << "one second of frames, 50 steps of 0.02 s";
    const float fallNormal = 100.0f - box->transform().position().y;

    runtime().clock().SetTimeScale(10);
    Step(6);  // a tenth of a second of frames, a whole second of game time
    EXPECT_EQ(physics().stepCount() - normal, 50);
    // Ten times the steps in the same frames: the second second of falling, like at time scale 1.
    EXPECT_NEAR(100.0f - box->transform().position().y, 4 * fallNormal, 0.3f);
}

TEST_F(PhysicsStepping, TheSceneBringsItsCollisionMatrix) {
    ASSERT_NE(LoadPileScene(), nullptr);
    const int ceiling = LayerMask::NameToLayer("Ceiling");
    const int flying = LayerMask::NameToLayer("Flying");
    const int item = LayerMask::NameToLayer("Item");
    const int selected = LayerMask::NameToLayer("Selected");
    const int wall = LayerMask::NameToLayer("Wall");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ceiling, flying));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ceiling, item));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(item, flying));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(selected, item));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(selected, wall));

    // Thrown up at the lid: an item bounces off it, a flying item passes through.
    RigidBody* stopped = MakeBox("Stopped", Vector3(-1, 10, 0), Vector3(0.5f, 0.5f, 0.5f), item);
    RigidBody* through = MakeBox("Through", Vector3(1, 10, 0), Vector3(0.5f, 0.5f, 0.5f), flying);
    stopped->SetVelocity(Vector3(0, 12, 0));
    through->SetVelocity(Vector3(0, 12, 0));
    float highestStopped = 0, highestThrough = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        highestStopped = std::max(highestStopped, stopped->transform().position().y);
        highestThrough = std::max(highestThrough, through->transform().position().y);
    }
    EXPECT_LT(highestStopped, 12.0f);
    EXPECT_GT(highestThrough, 13.0f);
}

TEST_F(PhysicsStepping, IgnoringALayerPairLetsBodiesPassAtTheNextStep) {
    MakeStaticBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 1);
    RigidBody* box = MakeBox("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 2);
    Step(200);
    ASSERT_TRUE(box->IsSleeping());
    Physics::IgnoreLayerCollision(1, 2);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 1));
    Step(30);
    EXPECT_LT(box->transform().position().y, -0.5f) << "the sleeping box woke and fell through";
    Physics::IgnoreLayerCollision(1, 2, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
}

TEST_F(PhysicsStepping, OddSceneSettingsKeepWhatTheyCanAndWarnAboutTheRest) {
    TestSupport::LogCapture log;
    ASSERT_NE(SceneManager::LoadScene("PhysicsOddSettings"), nullptr);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -2, 0));
    EXPECT_TRUE(log.Contains("'Glass' lists an unknown layer \"Nowhere\"", LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("row 'Missing' names no layer", LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("row 'Stone' is not a list", LogLevel::WARNING));
    const int glass = LayerMask::NameToLayer("Glass");
    const int stone = LayerMask::NameToLayer("Stone");
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(glass, glass));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(glass, stone));
    // The glass pane, which collides only with glass, falls through the stone floor under the scene's gravity.
    Step(120);
    Node* pane = SceneManager::GetActiveScene()->roots()[1];
    EXPECT_LT(pane->transform().position().y, -0.5f);
}

TEST_F(PhysicsStepping, ASceneLoadedBesideTheActiveOneBringsItsPhysicsSettings) {
    // The boot scene stays active; the scene loaded beside it carries the match's gravity and matrix.
    Scene* active = SceneManager::CreateScene("Boot");
    ASSERT_TRUE(SceneManager::SetActiveScene(active));
    TestSupport::LogCapture log;
    ASSERT_NE(SceneManager::LoadScene("PhysicsOddSettings", LoadSceneMode::ADDITIVE), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), active);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -2, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Glass"), LayerMask::NameToLayer("Stone")));
}

}  // namespace
