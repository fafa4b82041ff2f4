// Collision callbacks: enter once, stay while touching and awake, with the other side's collider, layer
// and the speed they met at; to the collider's node and its body's node; safe when callbacks destroy.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace PhysicsTesting;

// One callback as it was heard. The names are stored as text, not as node pointers, so a test can
// still read an entry after the other side has been destroyed.
struct Heard {
    bool enter;
    std::string other;
    std::string thisCollider;
    int layer;
    Vector3 relativeVelocity;
    int contacts;
    std::int64_t step;
};

// Writes down every callback; optionally destroys something when it first hears one.
class Recorder final : public Component, public CollisionListener {
public:
    std::vector<Heard> heard;
    // What Record does after it has noted an enter; stays never trigger it, so a recorder acts
    // once per new contact.
    enum class Then { NOTHING, DESTROY_SELF, DESTROY_OTHER, THROW } then = Then::NOTHING;

    int enters() const {
        int n = 0;
        for (const auto& h : heard) n += h.enter;
        return n;
    }
    int stays() const { return static_cast<int>(heard.size()) - enters(); }

protected:
    void OnCollisionEnter(const Collision& collision) override { Record(true, collision); }
    void OnCollisionStay(const Collision& collision) override { Record(false, collision); }

private:
    void Record(bool enter, const Collision& collision) {
        // The entry goes in before the switch, since DESTROY_SELF takes down the node this
        // recorder belongs to and THROW leaves the function. For the same reason nothing after the
        // switch may touch a member.
        heard.push_back({enter, collision.node->name(), collision.thisCollider->node().name(), collision.layer,
                         collision.relativeVelocity, collision.contactCount, PhysicsSystem::Current()->stepCount()});
        if (!enter) return;
        switch (then) {
            case Then::DESTROY_SELF:
                DestroyImmediate(&node());
                break;
            case Then::DESTROY_OTHER:
                DestroyImmediate(collision.node);
                break;
            case Then::THROW:
                throw std::runtime_error("listener failed");
            case Then::NOTHING:
                break;
        }
    }
};

constexpr int GROUND_LAYER = 12;

class PhysicsCallbacks : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Centred at y -0.5 and 1 unit thick, the floor has its top at y 0, so a ball of radius
        // 0.5 rests with its centre at y 0.5.
        m_floor = MakeStaticBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), GROUND_LAYER);
        m_floorRecorder = m_floor->AddComponent<Recorder>();
    }

    // The height is that of the ball's centre, so the fall is the height minus the 0.5 radius: 1.5
    // gives 1 unit. The ball is on layer 8, which the floor's side is expected to report.
    RigidBody* DropBall(const std::string& name, float height) {
        Node* ball = Node::Create(name);
        ball->SetLayer(8);
        ball->transform().SetPosition(Vector3(0, height, 0));
        auto* body = ball->AddComponent<RigidBody>();
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return body;
    }

    Node* m_floor = nullptr;
    Recorder* m_floorRecorder = nullptr;
};

TEST_F(PhysicsCallbacks, ALandingEntersOnceThenStaysWithTheOtherSidesLayerAndImpactSpeed) {
    RigidBody* ball = DropBall("Ball", 1.5f);  // a fall of 1 unit onto the floor
    auto* recorder = ball->node().AddComponent<Recorder>();
    Step(40);
    ASSERT_EQ(recorder->enters(), 1);
    // This reference points into the recorder's vector, which grows with each callback, so no Step
    // may run while it is in use.
    const Heard& landing = recorder->heard.front();
    EXPECT_TRUE(landing.enter);
    EXPECT_EQ(landing.other, "Floor");
    EXPECT_EQ(landing.layer, GROUND_LAYER);
    // Speed after falling 1 unit: sqrt(2 g h), the floor standing still.
    EXPECT_NEAR(landing.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.0f), 0.25f);
    EXPECT_GE(landing.contacts, 1);
    EXPECT_GT(recorder->stays(), 5);
    // Starts at 1 because entry 0 is the enter. An enter at step 30 must be followed by stays at
    // 31, 32 and so on; a bounce or a sleep would break the run.
    for (std::size_t i = 1; i < recorder->heard.size(); ++i) {
        EXPECT_FALSE(recorder->heard[i].enter);
        EXPECT_EQ(recorder->heard[i].step, recorder->heard[i - 1].step + 1) << "one stay per step of contact";
    }

    // The floor hears the same contact from its side.
    ASSERT_EQ(m_floorRecorder->enters(), 1);
    EXPECT_EQ(m_floorRecorder->heard.front().other, "Ball");
    EXPECT_EQ(m_floorRecorder->heard.front().layer, 8);
    // The velocity is the other side's minus the listener's own. The ball hears 0 - (-4.43), about
    // +4.43 upwards, and the floor hears the same value negated.
    EXPECT_NEAR(m_floorRecorder->heard.front().relativeVelocity.y, -landing.relativeVelocity.y, 1e-4f);
}

TEST_F(PhysicsCallbacks, ARestingPairFallsQuietWhenAsleepAndStaysWithoutANewEnterWhenWoken) {
    RigidBody* ball = DropBall("Ball", 0.6f);
    auto* recorder = ball->node().AddComponent<Recorder>();
    Step(300);
    ASSERT_TRUE(ball->IsSleeping());
    std::size_t heard = recorder->heard.size();
    Step(30);
    EXPECT_EQ(recorder->heard.size(), heard) << "no callbacks while both sides sleep";
    ball->WakeUp();
    Step(5);
    EXPECT_GT(recorder->heard.size(), heard);
    // Waking resumes the stays, but the pair has to be remembered through the sleep; were it
    // dropped, this would count a second enter.
    EXPECT_EQ(recorder->enters(), 1) << "the contact never ended";
}

TEST_F(PhysicsCallbacks, TheBodyNodeHearsTheContactsOfEachOfItsColliders) {
    Node* dumbbell = Resources::Instantiate("Prefabs/PhysicsTest/Dumbbell");
    ASSERT_NE(dumbbell, nullptr);
    dumbbell->transform().SetPosition(Vector3(0, 1, 0));
    auto* onBody = dumbbell->AddComponent<Recorder>();
    // This recorder sits on the node of one collider, the other on the body's node above it, so a
    // contact of Left reaches both and a contact of Right only the body's.
    auto* onLeft = dumbbell->FindInSubtree("Left")->AddComponent<Recorder>();
    Step(60);
    // Both boxes land: one contact each, both reported to the body's node, only the left one to its own.
    ASSERT_EQ(onBody->enters(), 2);
    std::vector<std::string> colliders;
    for (const auto& h : onBody->heard)
        if (h.enter) colliders.push_back(h.thisCollider);
    std::sort(colliders.begin(), colliders.end());
    EXPECT_EQ(colliders, (std::vector<std::string>{"Left", "Right"}));
    ASSERT_EQ(onLeft->enters(), 1);
    EXPECT_EQ(onLeft->heard.front().thisCollider, "Left");
    EXPECT_EQ(onLeft->heard.front().other, "Floor");
    EXPECT_EQ(m_floorRecorder->enters(), 2);
}

TEST_F(PhysicsCallbacks, DisabledListenersHearNothing) {
    RigidBody* ball = DropBall("Ball", 1.0f);
    auto* recorder = ball->node().AddComponent<Recorder>();
    recorder->SetEnabled(false);
    Step(60);
    EXPECT_TRUE(recorder->heard.empty());
    // Shows that the ball did land; without it, an empty list could also mean that there was no
    // contact.
    EXPECT_EQ(m_floorRecorder->enters(), 1);
}

TEST_F(PhysicsCallbacks, AListenerMayDestroyItsOwnNodeOrTheOtherOne) {
    RigidBody* first = DropBall("First", 1.0f);
    first->node().AddComponent<Recorder>()->then = Recorder::Then::DESTROY_SELF;
    Ref<Node> firstNode(&first->node());
    Step(60);
    EXPECT_FALSE(firstNode) << "it destroyed itself on landing";
    // The floor may have heard the landing before the ball went, never after it.
    EXPECT_LE(m_floorRecorder->heard.size(), 1u);

    std::size_t heardBefore = m_floorRecorder->heard.size();
    RigidBody* second = DropBall("Second", 1.0f);
    Ref<Node> secondNode(&second->node());
    // Set only now, so that the floor plays no part in the first ball's end.
    m_floorRecorder->then = Recorder::Then::DESTROY_OTHER;
    Step(60);
    EXPECT_FALSE(secondNode);
    // One enter and no stay: the second ball is gone before a later step could report it.
    EXPECT_EQ(m_floorRecorder->heard.size(), heardBefore + 1);
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(PhysicsCallbacks, KinematicBodiesTouchingStaticOnesAreNotReported) {
    RigidBody* block = MakeBox("Block", Vector3(0, 0.4f, 0), Vector3(1, 1, 1));  // sunk into the floor
    block->SetIsKinematic(true);
    auto* recorder = block->node().AddComponent<Recorder>();
    for (int i = 1; i <= 30; ++i) {
        // By the last pass the block is centred at x 0.6 and spans 0.1 to 1.1, so the ball dropped
        // later at x 0 with radius 0.5 still catches its edge.
        block->MovePosition(Vector3(i * 0.02f, 0.4f, 0));
        Step();
    }
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_TRUE(m_floorRecorder->heard.empty());
    // A dynamic body landing on it is reported on both sides.
    DropBall("Ball", 2.5f);
    Step(60);
    EXPECT_EQ(recorder->enters(), 1);
    EXPECT_EQ(recorder->heard.front().other, "Ball");
}

TEST_F(PhysicsCallbacks, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    TestSupport::LogCapture log;
    RigidBody* ball = DropBall("Ball", 1.0f);
    // The thrower is added ahead of the second recorder on the same node; its exception must not
    // end the round of listeners, or the second one would miss the landing.
    ball->node().AddComponent<Recorder>()->then = Recorder::Then::THROW;
    auto* second = ball->node().AddComponent<Recorder>();
    Step(60);
    EXPECT_TRUE(log.Contains("listener failed", LogLevel::ERROR));
    EXPECT_EQ(second->enters(), 1);
}

TEST_F(PhysicsCallbacks, TriggersLetBodiesThroughAndStillReportThem) {
    // The gate spans y 1.75 to 2.25, between the ball's start at 4 and the floor, so the ball has
    // to cross it. As a trigger it still reports through OnCollisionEnter.
    Node* gate = MakeStaticBox("Gate", Vector3(0, 2, 0), Vector3(4, 0.5f, 4));
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateRecorder = gate->AddComponent<Recorder>();
    RigidBody* ball = DropBall("Ball", 4.0f);
    Step(120);
    EXPECT_EQ(gateRecorder->enters(), 1);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f) << "it fell through onto the floor";
}

}  // namespace
