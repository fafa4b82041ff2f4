// A pile of mixed items dropped into four walls: it settles inside and at rest, a cast from above picks
// its top item, an overlap of the inner box counts it, a layer change takes an item out of a mask's
// queries and collisions at once, a kinematic item pushed through it squeezes nothing through a wall, and
// the same seed settles to the same bits.
#include <algorithm>
#include <array>
#include <cstdint>
#include <ios>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace Engine;
using namespace PhysicsTesting;

constexpr int PILE_COUNT = 150;
// About 15 s of frames: far more than a settling pile needs, small enough to catch one that never stops.
constexpr int SETTLE_FRAMES = 900;

class PhysicsPile : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        m_items = LoadPileScene();
        ASSERT_NE(m_items, nullptr);
        m_bodies = DropPile(*m_items, PILE_COUNT);
        ASSERT_EQ(static_cast<int>(m_bodies.size()), PILE_COUNT);
    }

    void SettleOrFail() {
        int frames = Settle(m_bodies, SETTLE_FRAMES);
        ASSERT_GT(frames, 0) << "the pile did not come to rest in " << SETTLE_FRAMES << " frames";
    }

    // The item whose collider reaches highest.
    RigidBody* TopItem() {
        RigidBody* top = nullptr;
        float best = -1e9f;
        for (auto& body : m_bodies)
            for (Collider* collider : body->colliders())
                if (collider->bounds().max().y > best) {
                    best = collider->bounds().max().y;
                    top = body.get();
                }
        return top;
    }

    // A thin sphere cast straight down through the middle of a body's box.
    bool CastDownAt(RigidBody& body, RaycastHit& hit, float radius = 0.05f) {
        Vector3 c = body.colliders().front()->bounds().center;
        return Physics::SphereCast(Vector3(c.x, 20.0f, c.z), radius, Vector3::down, hit, 40.0f, PickMask());
    }

    static std::uint32_t PickMask() { return LayerMask::GetMask({"Item", "Flying"}); }

    int CountInsideWalls(std::uint32_t mask) {
        std::array<Collider*, 1024> buffer{};
        return Physics::OverlapBox(Vector3(0, WALL_TOP / 2, 0), Vector3(INNER_HALF, WALL_TOP / 2, INNER_HALF), buffer,
                                   mask);
    }

    Node* m_items = nullptr;
    std::vector<Ref<RigidBody>> m_bodies;
};

TEST_F(PhysicsPile, MixedItemsSettleInsideTheWallsAndAtRest) {
    std::set<std::string> kinds;
    for (auto& body : m_bodies) kinds.insert(body->node().name().substr(0, 3));
    EXPECT_GE(kinds.size(), 5u) << "the pile should mix boxes, spheres, capsules and hulls";

    SettleOrFail();
    int asleep = 0;
    for (auto& body : m_bodies) {
        EXPECT_TRUE(InsideWalls(*body)) << body->node().name() << " at y " << body->transform().position().y;
        EXPECT_TRUE(AtRest(*body)) << body->node().name() << " moves at " << body->velocity().magnitude();
        asleep += body->IsSleeping();
    }
    // Every item fell: nothing is left near the height it was dropped from.
    for (auto& body : m_bodies) EXPECT_LT(body->transform().position().y, 3.5f) << body->node().name();
    // Resting piles go to sleep: a little more time puts the whole pile to sleep.
    Step(600);
    asleep = 0;
    for (auto& body : m_bodies) asleep += body->IsSleeping();
    EXPECT_EQ(asleep, PILE_COUNT);
}

TEST_F(PhysicsPile, ASphereCastFromAboveHitsTheTopItem) {
    SettleOrFail();
    RigidBody* top = TopItem();
    ASSERT_NE(top, nullptr);
    RaycastHit hit;
    ASSERT_TRUE(CastDownAt(*top, hit));
    EXPECT_EQ(hit.rigidbody, top) << "hit " << hit.node->name() << ", top is " << top->node().name();
    EXPECT_EQ(hit.node, &top->node());
    Bounds bounds = top->colliders().front()->bounds();
    EXPECT_LE(hit.point.y, bounds.max().y + 0.01f);
    EXPECT_GE(hit.point.y, bounds.min().y - 0.01f);
    EXPECT_GT(hit.normal.y, 0.0f);
    EXPECT_NEAR(hit.distance, 20.0f - (hit.point.y + 0.05f), 0.06f);

    // A radius of 0 is a ray, and agrees on the item.
    RaycastHit ray;
    ASSERT_TRUE(CastDownAt(*top, ray, 0.0f));
    EXPECT_EQ(ray.rigidbody, top);
}

TEST_F(PhysicsPile, AnOverlapOfTheInnerBoxCountsTheItems) {
    SettleOrFail();
    std::uint32_t items = LayerMask::GetMask({"Item"});
    EXPECT_EQ(CountInsideWalls(items), PILE_COUNT);
    // The walls and floor touch the box but are on another layer.
    EXPECT_EQ(CountInsideWalls(LayerMask::GetMask({"Wall"})), 5);

    // One item taken out of the walls is missed as soon as its move is pushed to the world.
    m_bodies[7]->transform().SetPosition(Vector3(10, 1, 0));
    EXPECT_EQ(CountInsideWalls(items), PILE_COUNT) << "queries see the last synced poses";
    Physics::SyncTransforms();
    EXPECT_EQ(CountInsideWalls(items), PILE_COUNT - 1);

    // A small buffer is filled and never overrun.
    std::array<Collider*, 20> buffer{};
    buffer.fill(nullptr);
    int written =
        Physics::OverlapBox(Vector3(0, 4, 0), Vector3(3, 4, 3), std::span<Collider*>(buffer.data(), 16), items);
    EXPECT_EQ(written, 16);
    for (int i = 0; i < 16; ++i) EXPECT_NE(buffer[i], nullptr);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(buffer[i], nullptr);
}

TEST_F(PhysicsPile, ChangingAnItemsLayerTakesItOutOfAMasksQueriesAndCollisionsAtOnce) {
    SettleOrFail();
    RigidBody* top = TopItem();
    ASSERT_NE(top, nullptr);
    const float restingHeight = top->transform().position().y;
    ASSERT_GT(restingHeight, 0.8f) << "the top item should lie on other items";

    top->node().SetLayer(LayerMask::NameToLayer("Selected"));
    RaycastHit hit;
    ASSERT_TRUE(CastDownAt(*top, hit));
    EXPECT_NE(hit.rigidbody, top) << "the cast must pass through an item on a layer outside its mask";
    EXPECT_EQ(CountInsideWalls(LayerMask::GetMask({"Item"})), PILE_COUNT - 1);
    EXPECT_EQ(CountInsideWalls(LayerMask::GetMask({"Selected"})), 1);

    // "Selected" collides only with "Wall": the item wakes and sinks through the pile to the floor.
    Step(90);
    EXPECT_LT(top->transform().position().y, 0.5f);
    EXPECT_GT(top->transform().position().y, 0.0f);

    top->node().SetLayer(LayerMask::NameToLayer("Item"));
    EXPECT_EQ(CountInsideWalls(LayerMask::GetMask({"Item"})), PILE_COUNT);
}

// Moves a kinematic body along a path at a steady speed, one MovePosition per physics step.
class PathMover final : public Component {
public:
    std::vector<Vector3> path;
    float speed = 3.0f;
    bool done() const { return m_next >= path.size(); }

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<RigidBody>();
        if (!body || done()) return;
        float budget = speed * Time::fixedDeltaTime();
        Vector3 at = m_position ? *m_position : body->position();
        while (budget > 0 && !done()) {
            Vector3 to = path[m_next] - at;
            float length = to.magnitude();
            if (length <= budget) {
                at = path[m_next++];
                budget -= length;
            } else {
                at = at + to * (budget / length);
                budget = 0;
            }
        }
        m_position = at;
        body->MovePosition(at);
    }

private:
    std::size_t m_next = 0;
    std::optional<Vector3> m_position;
};

TEST_F(PhysicsPile, AKinematicItemMovedByCodePushesNothingThroughTheWalls) {
    SettleOrFail();
    RigidBody* pusher = TopItem();
    ASSERT_NE(pusher, nullptr);
    std::vector<Vector3> before;
    for (auto& body : m_bodies) before.push_back(body->transform().position());

    pusher->SetIsKinematic(true);
    auto* mover = pusher->node().AddComponent<PathMover>();
    const float reach = INNER_HALF - 0.5f;
    mover->path = {Vector3(0, 0.4f, 0),     Vector3(reach, 0.4f, 0),  Vector3(-reach, 0.4f, 0), Vector3(0, 0.4f, 0),
                   Vector3(0, 0.4f, reach), Vector3(0, 0.4f, -reach), Vector3(0, 0.4f, 0)};
    for (int frame = 0; frame < 2000 && !mover->done(); ++frame) Step();
    ASSERT_TRUE(mover->done());
    EXPECT_LT((pusher->transform().position() - Vector3(0, 0.4f, 0)).magnitude(), 0.01f)
        << "a kinematic body goes where it is moved, whatever is in the way";
    Step(120);

    int pushed = 0;
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        RigidBody& body = *m_bodies[i];
        if (&body == pusher) continue;
        EXPECT_TRUE(InsideWalls(body)) << body.node().name() << " was pushed to " << body.transform().position().x
                                       << ", " << body.transform().position().y << ", "
                                       << body.transform().position().z;
        if ((body.transform().position() - before[i]).magnitude() > 0.3f) ++pushed;
    }
    EXPECT_GT(pushed, 10) << "the pusher should have ploughed through the pile";
}

// ---- determinism

std::uint64_t SettledPileHash(int seed) {
    RuntimeOptions options = TestSupport::TestResourcesOptions();
    options.randomSeed = seed;
    TestSupport::TestRuntime runtime(options);
    RegisterPhysicsComponents();
    Node* items = LoadPileScene();
    if (!items) return 0;
    auto bodies = DropPile(*items, PILE_COUNT);
    runtime.Step(SETTLE_FRAMES / 2);
    return PoseHash(bodies);
}

// The settled pile of seed 11 on this build. A change to stepping, body building or the order of
// insertion changes it: update it only on purpose, with the change that explains it.
constexpr std::uint64_t SETTLED_PILE_HASH_SEED_11 = 0x98ab43d56fb8a74full;

TEST(PhysicsDeterminism, TheSameSeedSettlesToTheSameBitsInASecondRuntime) {
    std::uint64_t first = SettledPileHash(11);
    std::uint64_t second = SettledPileHash(11);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, SETTLED_PILE_HASH_SEED_11) << std::hex << "the settled pile is now 0x" << first;
    EXPECT_NE(SettledPileHash(12), first) << "the hash should tell two piles apart";
}

}  // namespace
