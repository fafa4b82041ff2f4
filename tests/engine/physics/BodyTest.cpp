// Rigid bodies: sleep and waking, kinematic and dynamic bodies, gravity, forces, teleports and kinematic
// moves, constraints, continuous detection, several colliders per body, scaled containers and the fields
// read from templates.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace PhysicsTesting;

// Adds a floor to the shared physics setup. Its top face lies at y = 0, so a unit box at rest has
// its centre at 0.5, the height that many tests here expect.
class PhysicsBodies : public PhysicsTest {
protected:
    void SetUp() override {
        // The base setup runs first, before anything is created in the world.
        PhysicsTest::SetUp();
        m_floor = MakeStaticBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    }

    // Steps frames until the physics world has stepped `steps` more times.
    void StepPhysics(int steps = 1) {
        // A frame and a physics step are not the same thing, so the loop watches the step counter
        // instead of counting frames. Tests that compute speeds from the 0.02 s step use this
        // helper; those that just wait for things to settle use Step. The loop ends only if
        // physics is advancing.
        std::int64_t target = physics().stepCount() + steps;
        while (physics().stepCount() < target) Step();
    }

    // A plain pointer used to recognise the floor in ray hits; the fixture does not delete it.
    Node* m_floor = nullptr;
};

TEST_F(PhysicsBodies, AStackFallsAsleepAndRemovingItsBaseWakesWhatRestedOnIt) {
    RigidBody* lower = MakeBox("Lower", Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    RigidBody* upper = MakeBox("Upper", Vector3(0, 1.5f, 0), Vector3(1, 1, 1));
    // Held so that the test can tell, after the lower box is destroyed, that the upper one still
    // exists before it uses the raw pointer again.
    Ref<RigidBody> upperRef(upper);
    Step(300);
    ASSERT_TRUE(lower->IsSleeping());
    ASSERT_TRUE(upper->IsSleeping());
    EXPECT_NEAR(upper->transform().position().y, 1.5f, 0.02f);

    Destroy(&lower->node());
    Step();
    ASSERT_TRUE(upperRef);
    // A sleeping body is not simulated, so without this wake-up the upper box would stay hanging
    // at 1.5 with nothing below it.
    EXPECT_FALSE(upper->IsSleeping());
    Step(60);
    EXPECT_NEAR(upper->transform().position().y, 0.5f, 0.02f) << "it falls onto the floor";
}

TEST_F(PhysicsBodies, DisablingTheColliderUnderABodyDropsIt) {
    // The shelf's top is at 2 + 0.1 = 2.1, and the unit box centred at 2.6 has its underside there
    // too, so it starts in contact and can fall asleep.
    Node* shelf = MakeStaticBox("Shelf", Vector3(0, 2, 0), Vector3(2, 0.2f, 2));
    RigidBody* box = MakeBox("Box", Vector3(0, 2.6f, 0), Vector3(1, 1, 1));
    Step(300);
    ASSERT_TRUE(box->IsSleeping());
    // Disabling the collider must wake the box just as destroying its support does, although the
    // shelf's node lives on.
    shelf->GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(box->IsSleeping());
    Step(90);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

// The threshold is set both through the setter and through a template field, because the two ways
// must agree that zero or less means never sleep.
TEST_F(PhysicsBodies, ASleepThresholdOfZeroOrLessKeepsARestingBodyAwake) {
    const struct {
        const char* how;
        float threshold;
        bool fromTemplate;
    } cases[] = {
        {"zero", 0.0f, false},
        {"negative", -1.0f, false},
        {"negative, from a template", -1.0f, true},
    };
    std::vector<RigidBody*> bodies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The boxes stand 3 units apart, at x = 0, 3 and 6, so they do not touch and cannot keep
        // one another awake.
        const Vector3 position(3.0f * i, 0.5f, 0);
        RigidBody* box = nullptr;
        if (cases[i].fromTemplate) {
            Node* node = Resources::Instantiate("Prefabs/PhysicsTest/Insomniac");  // "sleepThreshold": -1
            ASSERT_NE(node, nullptr);
            node->transform().SetPosition(position);
            box = node->GetComponent<RigidBody>();
        } else {
            box = MakeBox(cases[i].how, position, Vector3(1, 1, 1));
            box->SetSleepThreshold(cases[i].threshold);
        }
        // Kept in the order of cases, because the loop at the end uses the same index to name the
        // case that failed.
        bodies.push_back(box);
    }
    // This box is the control: it shows that 300 frames are long enough to fall asleep, without
    // which the awake results below would prove nothing.
    RigidBody* sleeper = MakeBox("Default threshold", Vector3(-3, 0.5f, 0), Vector3(1, 1, 1));
    Step(300);
    ASSERT_TRUE(sleeper->IsSleeping()) << "a resting box falls asleep with the default threshold";
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_FALSE(bodies[i]->IsSleeping()) << cases[i].how;
        EXPECT_NEAR(bodies[i]->transform().position().y, 0.5f, 0.02f) << cases[i].how << ": it rests on the floor";
    }
}

TEST_F(PhysicsBodies, SleepHoldsABodyUntilWakeUp) {
    RigidBody* box = MakeBox("Box", Vector3(0, 5, 0), Vector3(1, 1, 1));
    StepPhysics();
    box->Sleep();
    Step(30);
    EXPECT_TRUE(box->IsSleeping());
    // The one step before Sleep already let the box drop by about 9.81 * 0.02 * 0.02 = 0.004,
    // which the tolerance allows for.
    EXPECT_NEAR(box->transform().position().y, 5.0f, 0.01f);
    box->WakeUp();
    EXPECT_FALSE(box->IsSleeping());
    Step(30);
    EXPECT_LT(box->transform().position().y, 4.5f);
}

TEST_F(PhysicsBodies, AKinematicBodyHangsWhereCodePutsItAndFallsOnceFree) {
    RigidBody* box = MakeBox("Box", Vector3(0, 5, 0), Vector3(1, 1, 1));
    box->SetIsKinematic(true);
    // The velocity is set after the body turns kinematic and must have no effect, neither as
    // movement nor as a value read back later.
    box->SetVelocity(Vector3(3, 0, 0));
    Step(30);
    EXPECT_EQ(box->transform().position(), Vector3(0, 5, 0));
    EXPECT_EQ(box->velocity(), Vector3::zero) << "code, not velocity, moves a kinematic body";

    box->SetIsKinematic(false);
    Step(30);
    EXPECT_LT(box->transform().position().y, 4.5f);
    EXPECT_LT(box->velocity().y, -1.0f);
}

TEST_F(PhysicsBodies, GravityIsPerBodyAndWorldWide) {
    // Starting at y = 20 leaves room for a one-second fall of about 5 units without touching the
    // floor.
    RigidBody* falling = MakeBox("Falling", Vector3(-3, 20, 0), Vector3(1, 1, 1));
    RigidBody* floating = MakeBox("Floating", Vector3(3, 20, 0), Vector3(1, 1, 1));
    floating->SetUseGravity(false);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    // 50 steps of 0.02 s make one second, so a speed reads directly as the acceleration.
    StepPhysics(50);  // one second
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.1f);
    EXPECT_EQ(floating->velocity(), Vector3::zero);
    EXPECT_EQ(floating->transform().position(), Vector3(3, 20, 0));

    // Put to sleep before gravity changes, so the test covers a body that was not being simulated
    // at that moment.
    floating->Sleep();
    Physics::SetGravity(Vector3(0, 0, -5));
    // Clears the speed from the first fall, so that the z speed below comes from the new gravity
    // alone.
    falling->SetVelocity(Vector3::zero);
    floating->SetUseGravity(true);  // also wakes it
    StepPhysics(50);
    EXPECT_NEAR(falling->velocity().z, -5.0f, 0.1f);
    EXPECT_NEAR(floating->velocity().z, -5.0f, 0.1f) << "a body asleep when gravity changed follows it too";
}

TEST_F(PhysicsBodies, AConstantForceAgainstGravityLeavesATenthOfIt) {
    RigidBody* box = MakeBox("Box", Vector3(0, 20, 0), Vector3(1, 1, 1));
    box->SetMass(2.0f);
    auto* force = box->node().AddComponent<ConstantForce>();
    // Gravity is an acceleration, so it is multiplied by the mass to get a force. On 2 kg that is
    // 17.658 upward against a weight of 19.62, which leaves 0.981 of downward acceleration and the
    // same speed after one second.
    force->SetForce(Physics::gravity() * (-0.9f * box->mass()));
    StepPhysics(50);
    EXPECT_NEAR(box->velocity().y, -0.981f, 0.02f);

    // A force in the body's own frame turns with it: "up" for a box on its side points along x.
    force->SetForce(Vector3::zero);
    box->SetUseGravity(false);
    box->SetVelocity(Vector3::zero);
    // A turn of -90 degrees about z takes the box's up axis to +x. The force of 2 on 2 kg then
    // accelerates it by 1, so it reaches a speed of 1 along x after 50 steps, and nothing along y.
    box->transform().SetRotation(Quaternion::Euler(0, 0, -90));
    force->SetRelativeForce(Vector3(0, 2, 0));
    StepPhysics(50);
    EXPECT_NEAR(box->velocity().x, 1.0f, 0.02f);
    EXPECT_NEAR(box->velocity().y, 0.0f, 0.02f);
}

// One force mode and the speed it must produce; the mass and the push stay the same, so the cases
// differ by rule alone.
struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step of a (10, 0, 0) push on a 2 kg body
};

// Combines the floor fixture with a parameter, so each case runs as a test of its own in a fresh
// setup.
class PhysicsForceModes : public PhysicsBodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceModes, EachModeChangesTheVelocityByItsRule) {
    RigidBody* box = MakeBox("Box", Vector3(0, 5, 0), Vector3(1, 1, 1));
    box->SetMass(2.0f);
    box->SetUseGravity(false);
    StepPhysics();
    box->AddForce(Vector3(10, 0, 0), GetParam().mode);
    StepPhysics();
    EXPECT_NEAR(box->velocity().x, GetParam().expectedSpeed, 1e-4f);
    // A second step without a new push tells a one-time force from one that stays applied; if it
    // stayed, the speed would double.
    StepPhysics();
    EXPECT_NEAR(box->velocity().x, GetParam().expectedSpeed, 1e-4f) << "forces last one step";
}

// The modes differ in whether mass and step length count: both give 10 / 2 * 0.02 = 0.1, the step
// alone gives 0.2, the mass alone gives 5, and neither gives 10.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsForceModes,
                         ::testing::Values(ForceCase{ForceMode::FORCE, 10.0f / 2 * 0.02f},
                                           ForceCase{ForceMode::ACCELERATION, 10.0f * 0.02f},
                                           ForceCase{ForceMode::IMPULSE, 10.0f / 2},
                                           ForceCase{ForceMode::VELOCITY_CHANGE, 10.0f}));

TEST_F(PhysicsBodies, SettingTheTransformTeleportsTheBodyAtTheNextStep) {
    RigidBody* box = MakeBox("Box", Vector3(0, 10, 0), Vector3(1, 1, 1));
    // Half a second of fall builds up about 4.9 units a second, enough to show later whether the
    // teleport kept it.
    StepPhysics(25);
    const float speed = box->velocity().y;
    ASSERT_LT(speed, -4.0f);
    box->transform().SetPosition(Vector3(5, 10, 0));
    // The body's own position() reports the pose held by the physics world, while the transform
    // already holds the new one. They agree again after SyncTransforms or the next step.
    EXPECT_NEAR(box->position().x, 0.0f, 1e-6f) << "the world has the old pose until a sync";
    Physics::SyncTransforms();
    EXPECT_EQ(box->position(), Vector3(5, 10, 0));
    StepPhysics();
    EXPECT_NEAR(box->transform().position().x, 5.0f, 1e-5f);
    EXPECT_LT(box->transform().position().y, 10.0f);
    // The one step after the teleport adds 9.81 * 0.02 = 0.196 to the earlier speed; a reset
    // velocity would leave just that.
    EXPECT_NEAR(box->velocity().y, speed - 9.81f * 0.02f, 0.01f) << "a teleport keeps the velocity";
}

TEST_F(PhysicsBodies, MovePositionCarriesAKinematicBodyThatPushesADynamicOne) {
    RigidBody* pusher = MakeBox("Pusher", Vector3(-3, 0.5f, 0), Vector3(1, 1, 1));
    pusher->SetIsKinematic(true);
    RigidBody* crate = MakeBox("Crate", Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    Step(60);
    ASSERT_NEAR(crate->transform().position().x, 0.0f, 0.01f);
    for (int i = 1; i <= 100; ++i) {
        // The target moves by 0.04 for each 0.02 s step. MovePosition is called again before every
        // step, because one call covers a single step.
        pusher->MovePosition(Vector3(-3 + i * 0.04f, 0.5f, 0));  // 2 units a second
        StepPhysics();
        // At the tenth step the pusher is at -2.6. It first meets the crate when the centres are 1
        // apart, at x = -1, so this speed is measured before any contact.
        if (i == 10) {
            EXPECT_NEAR(pusher->velocity().x, 2.0f, 0.01f) << "its velocity comes from the move";
        }
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    // The pusher's front face ends at 1.5, so the crate's centre must be near 2 or beyond; 1.9
    // allows for slight overlap in the contact.
    EXPECT_GT(crate->transform().position().x, 1.9f) << "the crate was pushed ahead of it";
    // With no further moves the kinematic body must come to a stop instead of coasting on at its
    // last speed.
    StepPhysics(5);
    EXPECT_NEAR(pusher->velocity().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsBodies, FrozenRotationKeepsABodyLandingOnAnEdgeUpright) {
    RigidBody* free = MakeBox("Free", Vector3(-2, 2, 0), Vector3(1, 1, 1));
    RigidBody* frozen = MakeBox("Frozen", Vector3(2, 2, 0), Vector3(1, 1, 1));
    // Both boxes are tilted by 30 degrees so that they land on an edge, where the contact pushes
    // off-centre and turns a body that is free to rotate.
    free->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    frozen->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    // The flags are combined with |. Freezing x as well keeps the tilted box from sliding sideways
    // while its fall along y remains free.
    frozen->SetConstraints(RigidbodyConstraints::FREEZE_ROTATION | RigidbodyConstraints::FREEZE_POSITION_X);
    Step(120);
    EXPECT_GT(Quaternion::Angle(free->transform().rotation(), Quaternion::Euler(0, 0, 30)), 10.0f);
    EXPECT_LT(Quaternion::Angle(frozen->transform().rotation(), Quaternion::Euler(0, 0, 30)), 0.01f);
    EXPECT_NEAR(frozen->transform().position().x, 2.0f, 1e-4f);
    // A unit box held at 30 degrees rests with its centre at 0.5 * (cos 30 + sin 30), about 0.68,
    // so it never gets down to 0.5.
    EXPECT_LT(frozen->transform().position().y, 1.0f) << "it still falls";
}

// A detection mode, and whether the wall is expected to stop the ball in that mode.
struct SweepCase {
    CollisionDetectionMode mode;
    bool stopped;
};

class PhysicsFastBodies : public PhysicsBodies, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PhysicsFastBodies, OnlyContinuousDetectionStopsAFastBallAtAThinWall) {
    // The wall fills x from 4.95 to 5.05. At 2.4 units a step the ball is at 4.8 after two steps,
    // its front at 4.9, and at 7.2 after three. No step ends in contact with the wall, so checking
    // just the end positions misses it.
    MakeStaticBox("Wall", Vector3(5, 3, 0), Vector3(0.1f, 4, 4));
    Node* ball = Node::Create("Ball");
    ball->transform().SetPosition(Vector3(0, 3, 0));
    auto* body = ball->AddComponent<RigidBody>();
    ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(GetParam().mode);
    body->SetVelocity(Vector3(120, 0, 0));  // 2.4 units a step
    StepPhysics(6);
    if (GetParam().stopped)
        EXPECT_LT(ball->transform().position().x, 5.0f);
    else
        EXPECT_GT(ball->transform().position().x, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFastBodies,
                         ::testing::Values(SweepCase{CollisionDetectionMode::DISCRETE, false},
                                           SweepCase{CollisionDetectionMode::CONTINUOUS, true},
                                           SweepCase{CollisionDetectionMode::CONTINUOUS_DYNAMIC, true}));

TEST_F(PhysicsBodies, ABodyGathersTheCollidersOfItsChildren) {
    Node* dumbbell = Resources::Instantiate("Prefabs/PhysicsTest/Dumbbell");
    ASSERT_NE(dumbbell, nullptr);
    dumbbell->transform().SetPosition(Vector3(0, 2, 0));
    auto* body = dumbbell->GetComponent<RigidBody>();
    // The children carry the colliders, yet they belong to the body on the parent node and move as
    // one shape.
    ASSERT_EQ(body->colliders().size(), 2u);
    Step(120);
    EXPECT_NEAR(dumbbell->transform().position().y, 0.2f, 0.02f) << "it rests on both boxes";

    Node* right = dumbbell->FindInSubtree("Right");
    RaycastHit hit;
    // The result names two things: the child node whose collider was struck, and the body above it
    // that would receive a push.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.4f, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, right) << "the hit names the child collider";
    EXPECT_EQ(hit.collider, right->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, body);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, m_floor) << "the gap between the boxes is empty";

    // Moving a child collider reshapes the body.
    right->transform().SetLocalPosition(Vector3(1.0f, 0, 0));
    // A ray cast sees the poses held by the physics world, so the child's new place has to be
    // synced first. Disabling the collider further down needs neither a sync nor a step to take
    // effect.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, right);

    right->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(body->colliders().size(), 1u);
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, m_floor);
}

// The static count shows who owns each collider: floor, crate and handle make 3, the crate's new
// body takes one away, and the handle's move under the crate takes another, leaving the floor.
TEST_F(PhysicsBodies, CollidersJoinABodyAddedAboveThemOrAParentBodyTheyAreMovedUnder) {
    Node* crate = MakeStaticBox("Crate", Vector3(0, 3, 0), Vector3(1, 1, 1));
    Node* handle = MakeStaticBox("Handle", Vector3(3, 3, 0), Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(physics().staticColliderCount(), 3);  // the floor too
    auto* body = crate->AddComponent<RigidBody>();
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidBody(), body);
    EXPECT_EQ(body->colliders().size(), 1u);
    EXPECT_EQ(physics().staticColliderCount(), 2);

    // A child collider placed right at the body's origin moves the body's shape when it moves.
    handle->SetParent(crate, false);
    // At this spot the handle lies wholly inside the crate, so it does not change how the crate
    // lands.
    handle->transform().SetLocalPosition(Vector3::zero);
    EXPECT_EQ(body->colliders().size(), 2u);
    EXPECT_EQ(physics().staticColliderCount(), 1);
    Step(120);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "the crate fell as a body";
    // The handle is now centred 1.5 above the crate's centre, at about y = 2, while the crate's
    // top is at 1. A ray from above therefore meets the handle first, though the body it reports
    // is the crate's.
    handle->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, handle);
    EXPECT_EQ(hit.rigidbody, body);
}

TEST_F(PhysicsBodies, MoveRotationTurnsAKinematicBodyOverTheNextStep) {
    RigidBody* paddle = MakeBox("Paddle", Vector3(0, 3, 0), Vector3(2, 0.2f, 0.2f));
    paddle->SetIsKinematic(true);
    Step(5);
    const Quaternion target = Quaternion::Euler(0, 10, 0);
    paddle->MoveRotation(target);
    // MoveRotation only records a target. The turn happens during the step, which also gives the
    // body the angular velocity that contacts can feel.
    EXPECT_EQ(paddle->transform().rotation(), Quaternion::identity) << "nothing moves before the step";
    StepPhysics();
    EXPECT_LT(Quaternion::Angle(paddle->transform().rotation(), target), 0.01f);
    // Ten degrees in one 0.02 s step.
    EXPECT_NEAR(paddle->angularVelocity().y, 10.0f * 3.14159265f / 180.0f / 0.02f, 0.05f);
}

TEST_F(PhysicsBodies, RemovingTheRigidBodyLeavesItsCollidersStatic) {
    RigidBody* box = MakeBox("Box", Vector3(0, 3, 0), Vector3(1, 1, 1));
    // Fetched while the body exists, because the body pointer must not be used after
    // DestroyImmediate.
    Node* node = &box->node();
    // Lets the box pick up speed first, so that standing still afterwards shows the body is really
    // gone and not merely at rest.
    StepPhysics(5);
    const float height = node->transform().position().y;
    DestroyImmediate(box);
    Step(30);
    EXPECT_EQ(node->transform().position().y, height) << "without its body it no longer falls";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.node, node);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The floor and the box's remaining collider are static and do not count as bodies.
    EXPECT_EQ(physics().bodyCount(), 0);
}

struct ScaleCase {
    float scale;
};

class PhysicsScaledContainers : public PhysicsBodies, public ::testing::WithParamInterface<ScaleCase> {};

// Shape sizes must follow the scale of a parent node, not just that of the item itself, both when
// an item is created and when the scale changes later.
TEST_P(PhysicsScaledContainers, ItemsUnderAScaledContainerCollideAtTheirScaledSize) {
    const float s = GetParam().scale;
    Node* container = Node::Create("Items");
    container->transform().SetLocalScale(Vector3(s, s, s));
    std::vector<Ref<RigidBody>> items;
    for (const char* kind : {"Box", "Sphere", "Capsule", "Gem"}) {
        Node* item = Resources::Instantiate(std::string("Prefabs/PhysicsTest/") + kind, container);
        ASSERT_NE(item, nullptr);
        // Set as a world position, so the items line up at x = -4, -1.5, 1 and 3.5 whatever the
        // container's scale is.
        item->transform().SetPosition(Vector3(static_cast<float>(items.size()) * 2.5f - 4, 2, 0));
        items.emplace_back(item->GetComponent<RigidBody>());
    }
    Step(180);
    for (auto& item : items) {
        Collider* collider = item->colliders().front();
        Bounds bounds = collider->bounds();
        // Measured at the underside of the bounds, which works for every shape regardless of where
        // its centre lies. The tolerance grows with the scale but does not shrink below that of
        // full size.
        EXPECT_NEAR(bounds.min().y, 0.0f, 0.015f * std::max(s, 1.0f))
            << item->node().name() << " rests on the floor with its scaled shape";
    }
    // Index 1 is the sphere because the items are stored in the order of the kind list above.
    auto* sphere = items[1]->node().GetComponent<SphereCollider>();
    EXPECT_NEAR(sphere->bounds().size().x, 0.6f * s, 1e-4f);

    // Growing the container at run time grows the shapes with it.
    container->transform().SetLocalScale(Vector3(s * 2, s * 2, s * 2));
    // The larger shapes start out overlapping the floor, so they need time to be pushed up and
    // settle again.
    Step(180);
    EXPECT_NEAR(sphere->bounds().min().y, 0.0f, 0.02f * std::max(s, 1.0f));
    // The sphere's diameter was 0.6 * s; at twice the scale its radius is 0.6 * s, which is the
    // height of its centre at rest.
    EXPECT_NEAR(items[1]->transform().position().y, 0.6f * s, 0.02f * std::max(s, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsScaledContainers,
                         ::testing::Values(ScaleCase{0.25f}, ScaleCase{1.0f}, ScaleCase{2.0f}));

TEST_F(PhysicsBodies, ColliderBoundsFollowShapePoseAndScale) {
    Node* box = Node::Create("Box");
    box->transform().SetPosition(Vector3(1, 2, 3));
    box->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto* boxCollider = box->AddComponent<BoxCollider>();
    boxCollider->SetSize(Vector3(2, 1, 2));
    boxCollider->SetCenter(Vector3(0, 1, 0));
    Bounds b = boxCollider->bounds();
    EXPECT_NEAR(b.center.y, 3.0f, 1e-5f);
    // The bounds stay aligned with the world axes, so a 2 by 2 square turned by 45 degrees widens
    // to half its diagonal, 1.414. The y extent is not affected by a turn about y.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);

    Node* sphere = Node::Create("Sphere");
    sphere->transform().SetLocalScale(Vector3(1, 3, 2));
    auto* sphereCollider = sphere->AddComponent<SphereCollider>();
    sphereCollider->SetRadius(0.5f);
    // A sphere cannot be stretched into an ellipsoid, so of the scales 1, 3 and 2 the largest
    // applies: 0.5 * 3 = 1.5.
    EXPECT_NEAR(sphereCollider->bounds().extents.x, 1.5f, 1e-5f) << "a sphere takes the largest axis";

    Node* capsule = Node::Create("Capsule");
    auto* capsuleCollider = capsule->AddComponent<CapsuleCollider>();
    capsuleCollider->SetRadius(0.25f);
    capsuleCollider->SetHeight(2.0f);
    // Direction 2 lays the capsule along z. The height of 2 includes the round caps, so the extent
    // along z is 1 and the radius shows across it.
    capsuleCollider->SetDirection(2);
    EXPECT_NEAR(capsuleCollider->bounds().extents.z, 1.0f, 1e-5f);
    EXPECT_NEAR(capsuleCollider->bounds().extents.x, 0.25f, 1e-5f);
    // A height of 0.1 is less than the diameter of 0.5, so the capsule becomes a sphere of radius
    // 0.25.
    capsuleCollider->SetHeight(0.1f);
    EXPECT_NEAR(capsuleCollider->bounds().extents.z, 0.25f, 1e-5f) << "never shorter than its diameter";
}

TEST_F(PhysicsBodies, AHullNeedsFourPoints) {
    TestSupport::LogCapture log;
    Node* node = Node::Create("Flat");
    auto* hull = node->AddComponent<MeshCollider>();
    hull->SetPoints({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)});
    // The ray ends at y = 0.1, above the floor, so a miss means that the hull has no shape. Three
    // points span a triangle without volume and are rejected with a warning.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 5, 0.2f), Vector3::down, 4.9f));
    EXPECT_TRUE(log.Contains("fewer than four points", LogLevel::WARNING));
    hull->SetPoints({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)});
    RaycastHit hit;
    // The fourth point makes a tetrahedron whose slanted face is at 1 - 0.2 - 0.2 = 0.6 under the
    // ray, well within its length. The hull recovers from the bad points once good ones are set.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 5, 0.2f), Vector3::down, hit, 4.9f));
    EXPECT_EQ(hit.collider, hull);
}

// Mixes valid fields with three bad ones: a radius that is text, a direction outside the three
// axes and a torque with two numbers. A bad field must cost a warning and keep its default, while
// the rest of the template still loads.
TEST_F(PhysicsBodies, TemplateFieldsSetUpBodiesAndColliders) {
    TestSupport::LogCapture log;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(R"({
        "name": "Configured",
        "components": [
            {"type": "RigidBody", "mass": 3, "isKinematic": true, "useGravity": false, "drag": 0.5,
             "angularDrag": 1, "friction": 0.9, "restitution": 0.25, "sleepThreshold": 0.05,
             "constraints": ["FREEZE_POSITION_Y", "FREEZE_ROTATION"], "collisionDetectionMode": "CONTINUOUS"},
            {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true},
            {"type": "SphereCollider", "radius": "big"},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 7},
            {"type": "MeshCollider", "points": [0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1]},
            {"type": "ConstantForce", "force": [0, 5, 0], "relativeTorque": [1, 2]}
        ]})");
    Node* node = Resources::InstantiateJson(json);
    ASSERT_NE(node, nullptr);
    auto* body = node->GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->angularDrag(), 1.0f);
    EXPECT_EQ(body->friction(), 0.9f);
    EXPECT_EQ(body->restitution(), 0.25f);
    EXPECT_EQ(body->sleepThreshold(), 0.05f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FREEZE_POSITION_Y | RigidbodyConstraints::FREEZE_ROTATION);
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::CONTINUOUS);
    auto* box = node->GetComponent<BoxCollider>();
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(2, 3, 4));
    EXPECT_TRUE(box->isTrigger());
    // The text "big" is ignored, so the default radius remains.
    EXPECT_EQ(node->GetComponent<SphereCollider>()->radius(), 0.5f);
    auto* capsule = node->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->radius(), 0.3f);
    EXPECT_EQ(capsule->height(), 1.5f);
    // Direction 7 names no axis, so the capsule keeps 1, the y axis.
    EXPECT_EQ(capsule->direction(), 1);
    // The points are a flat list, three numbers each, so 12 numbers make 4 points.
    EXPECT_EQ(node->GetComponent<MeshCollider>()->points().size(), 4u);
    auto* force = node->GetComponent<ConstantForce>();
    EXPECT_EQ(force->force(), Vector3(0, 5, 0));
    EXPECT_EQ(force->relativeTorque(), Vector3::zero);
    // The box, sphere, capsule and mesh colliders all join the body on their own node. Being a
    // trigger does not keep the box out, and the two with a bad field still count.
    EXPECT_EQ(body->colliders().size(), 4u);
    EXPECT_TRUE(log.Contains("SphereCollider field 'radius'", LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("CapsuleCollider field 'direction'", LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("ConstantForce field 'relativeTorque'", LogLevel::WARNING));
}

}  // namespace
