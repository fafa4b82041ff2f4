// Ray casts, sphere casts and box overlaps: what they hit, where, through which layers, from inside
// colliders, at any length, and into a caller's buffer.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace Engine;
using namespace PhysicsTesting;

// Builds small sets of colliders around the origin and checks what the static Physics queries
// report about them, with expected distances worked out from box faces and sphere radii. The
// fixtures inherit from one another: the plain one serves single scenes, one adds a shape
// parameter for casts that start inside a collider, and one builds a single body whose parts lie
// on different layers. Colliders join the world as they are added to a node, so no test steps the
// simulation. A later change of a transform counts only after Physics::SyncTransforms. The last
// test uses no fixture, to query without a world.
class PhysicsQueries : public PhysicsTest {};

constexpr int NEAR_LAYER = 3;
constexpr int FAR_LAYER = 4;
// A mask holds one bit per layer, so layer 3 gives 0x8 and layer 4 gives 0x10. A query considers a
// collider only if the bit of its layer is set.
constexpr std::uint32_t NEAR_MASK = 1u << NEAR_LAYER;
constexpr std::uint32_t FAR_MASK = 1u << FAR_LAYER;

TEST_F(PhysicsQueries, ARayHitsTheNearestColliderOfItsMask) {
    Node* nearBox = MakeStaticBox("Near", Vector3(0, 0, 5), Vector3(1, 1, 1), NEAR_LAYER);
    Node* farBox = MakeStaticBox("Far", Vector3(0, 0, 10), Vector3(1, 1, 1), FAR_LAYER);
    RaycastHit hit;
    // The direction has length 2 on purpose. The box is 1 deep and centred at z = 5, so its front
    // face is at 4.5, and the distance must come back as 4.5 world units, not as 2.25 multiples of
    // the direction.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 2), hit));
    EXPECT_EQ(hit.node, nearBox);
    EXPECT_EQ(hit.collider, nearBox->GetComponent<BoxCollider>());
    // A collider without a rigid body still counts as a hit, so callers must expect a null
    // rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The near box still stands in the way but is not in the mask, so the ray passes through it to
    // the far box's face at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, Physics::INFINITE_DISTANCE, FAR_MASK));
    EXPECT_EQ(hit.node, farBox);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The face is at 4.5, so a ray of 4.4 ends just before it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 4.4f)) << "too short";
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::back));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero)) << "a ray needs a direction";
    // A length that is not a number gives a miss, not an unlimited ray.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(PhysicsQueries, ARayOfUnlimitedLengthReachesFarColliders) {
    Node* far = MakeStaticBox("Far", Vector3(0, 0, 5000), Vector3(10, 10, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.node, far);
    // The box is 10 deep, so its face is at 5000 - 5 = 4995. The tolerance is wider than in the
    // near tests because floats are coarser at this size.
    EXPECT_NEAR(hit.point.z, 4995.0f, 0.05f);
    // The same ray with a finite length of 1000 misses, so the hit above depends on the default
    // length being unlimited.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 1000.0f));
}

enum class Shape { BOX, SPHERE, CAPSULE, HULL };

// Runs the same test once for each shape, since a start inside a box, sphere, capsule or convex
// hull has to give the same result. GetParam() supplies the shape.
class PhysicsCastsFromInside : public PhysicsQueries, public ::testing::WithParamInterface<Shape> {
protected:
    // A collider of the given kind around the origin, about 2 units across.
    void MakeAround() {
        Node* around = Node::Create("Around");
        switch (GetParam()) {
            case Shape::BOX:
                around->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
                break;
            case Shape::SPHERE:
                around->AddComponent<SphereCollider>()->SetRadius(1.0f);
                break;
            case Shape::CAPSULE: {
                auto* capsule = around->AddComponent<CapsuleCollider>();
                capsule->SetRadius(1.0f);
                capsule->SetHeight(3.0f);
                capsule->SetDirection(2);
                break;
            }
            case Shape::HULL:
                // A prism with a triangular cross-section, from z = -1 to z = 1.2. At y = 0 the
                // triangle spans x from -0.5 to 0.5, so the origin is inside, as the test needs.
                around->AddComponent<MeshCollider>()->SetPoints({Vector3(-1, -1, -1), Vector3(1, -1, -1),
                                                                 Vector3(0, 1, -1), Vector3(-1, -1, 1.2f),
                                                                 Vector3(1, -1, 1.2f), Vector3(0, 1, 1.2f)});
                break;
        }
    }
};

TEST_P(PhysicsCastsFromInside, SkipTheColliderTheyStartIn) {
    MakeAround();
    Node* ahead = MakeStaticBox("Ahead", Vector3(0, 0, 5), Vector3(1, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.node, ahead);
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit));
    EXPECT_EQ(hit.node, ahead);
    // A sphere that only pokes into the collider where it starts skips it too.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 1.1f), 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.node, ahead);
    auto all = Physics::RaycastAll(Vector3::zero, Vector3::forward);
    // The list leaves out the surrounding collider too, and does not report it as a hit at
    // distance 0. The assertion also guards the access to all[0].
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].node, ahead);
    // From outside, the same collider is hit.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -10), Vector3::forward, hit));
    // Seen from z = -10 the surrounding shape comes before the box at 5. This shows that the casts
    // above skipped it for their start point and not because it was missing from the world.
    EXPECT_EQ(hit.node->name(), "Around");
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsCastsFromInside,
                         ::testing::Values(Shape::BOX, Shape::SPHERE, Shape::CAPSULE, Shape::HULL));

TEST_F(PhysicsQueries, ASphereCastStopsWhereTheSphereTouches) {
    Node* box = MakeStaticBox("Box", Vector3(0, 0, 5), Vector3(1, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.node, box);
    // The distance is how far the sphere's centre travels: the face at 4.5 less the radius of 0.5
    // gives 4.0. The hit point is the contact on the face, so it stays at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    // Offset so a ray passes beside the box while the sphere still grazes its edge.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.8f, 0, 0), 0.5f, Vector3::forward, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.8f, 0, 0), Vector3::forward));
    // Radius 0 is the ray.
    RaycastHit ray;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.0f, Vector3::forward, hit));
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, ray));
    // Compared exactly, without a tolerance: a sphere cast of radius 0 must give the very same
    // numbers as the ray.
    EXPECT_EQ(hit.distance, ray.distance);
    EXPECT_EQ(hit.point, ray.point);
    // The sphere would touch after 4.0, so 3.9 is too short even though the sphere starts with
    // open space ahead. The next check has length enough, but its mask holds only layer 5, where
    // the box is not.
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 3.9f));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 10.0f, 1u << 5));
}

TEST_F(PhysicsQueries, RaycastAllListsEveryHitNearestFirst) {
    // The boxes are made in the order far, near, middle, so a list in order of creation would fail
    // the checks below.
    Node* c = MakeStaticBox("C", Vector3(0, 0, 9), Vector3(1, 1, 1));
    Node* a = MakeStaticBox("A", Vector3(0, 0, 3), Vector3(1, 1, 1));
    Node* b = MakeStaticBox("B", Vector3(0, 0, 6), Vector3(1, 1, 1), FAR_LAYER);
    auto hits = Physics::RaycastAll(Vector3::zero, Vector3::forward);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node, a);
    EXPECT_EQ(hits[1].node, b);
    EXPECT_EQ(hits[2].node, c);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
    // Each filter removes one box: the length of 7 cuts off C, whose face is at 8.5, and the mask
    // drops B, which at 5.5 would be in reach. Only A at 2.5 passes both.
    hits = Physics::RaycastAll(Vector3::zero, Vector3::forward, 7.0f, Physics::ALL_LAYERS & ~FAR_MASK);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].node, a);
}

TEST_F(PhysicsQueries, AnOverlapIsExactNotJustABoxTest) {
    // The sphere's box reaches into the query box's corner, the sphere itself does not.
    Node* corner = Node::Create("Corner");
    // The query box reaches to 1 on each axis. The sphere's bounds start at 1.9 - 1 = 0.9 and so
    // overlap it, but the box's edge is sqrt(0.9² + 0.9²) ≈ 1.27 from the centre, more than the
    // radius of 1.
    corner->transform().SetPosition(Vector3(1.9f, 1.9f, 0));
    corner->AddComponent<SphereCollider>()->SetRadius(1.0f);
    Node* inside = MakeStaticBox("Inside", Vector3(0.5f, 0, 0), Vector3(0.2f, 0.2f, 0.2f));
    Node* edge = Node::Create("Edge");
    // The sphere's centre is outside the query box, but its surface reaches to -1.5 + 0.6 = -0.9,
    // so it overlaps by 0.1.
    edge->transform().SetPosition(Vector3(-1.5f, 0, 0));
    edge->AddComponent<SphereCollider>()->SetRadius(0.6f);

    std::array<Collider*, 8> found{};
    // The second argument holds half extents: this box runs from -1 to 1. Were it the full size,
    // the box would end at -0.5 and miss the edge sphere.
    int count = Physics::OverlapBox(Vector3::zero, Vector3(1, 1, 1), found);
    // Only the first count entries of the buffer are filled, so this has to hold before found[0]
    // and found[1] are dereferenced.
    ASSERT_EQ(count, 2);
    std::vector<Node*> nodes{&found[0]->node(), &found[1]->node()};
    // The order of overlaps is left open, so each node is searched for in the results.
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), inside), nodes.end());
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), edge), nodes.end());

    corner->transform().SetPosition(Vector3(1.6f, 1.6f, 0));
    Physics::SyncTransforms();
    // At 1.6 the edge is sqrt(0.6² + 0.6²) ≈ 0.85 from the centre, less than the radius, so the
    // third collider now counts.
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3(1, 1, 1), found), 3);
    // A buffer with no room, or a null one whatever capacity is claimed, gives 0 even though three
    // colliders overlap.
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3(1, 1, 1), found.data(), 0), 0);
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3(1, 1, 1), nullptr, 4), 0);
}

TEST_F(PhysicsQueries, QueriesSeeNewCollidersAtOnceAndMovedOnesAfterASync) {
    Node* box = MakeStaticBox("Box", Vector3(0, 0, 5), Vector3(1, 1, 1));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward)) << "a new collider is in the world at once";
    box->transform().SetPosition(Vector3(10, 0, 5));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward)) << "until synced, the old pose counts";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward));

    // A wall refitted in size is refitted at once; one scaled, after a sync.
    box->GetComponent<BoxCollider>()->SetSize(Vector3(4, 1, 1));
    // A width of 4 around x = 10 spans 8 to 12, so 11.5 is hit without a sync.
    EXPECT_TRUE(Physics::Raycast(Vector3(11.5f, 0, 0), Vector3::forward));
    box->transform().SetLocalScale(Vector3(0.5f, 1, 1));
    // Scaled by 0.5 the box will span 9 to 11, but before the sync the old width still counts.
    // Afterwards 11.5 misses and 10.9 hits.
    EXPECT_TRUE(Physics::Raycast(Vector3(11.5f, 0, 0), Vector3::forward));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3(11.5f, 0, 0), Vector3::forward));
    EXPECT_TRUE(Physics::Raycast(Vector3(10.9f, 0, 0), Vector3::forward));

    // Disabling the collider or deactivating its node takes it out of queries at once, and
    // enabling it puts it back, with no sync in between.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward));
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward));
    // Made active again first, so that the miss after the destruction is due to the destruction
    // itself.
    box->SetActive(true);
    DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3::forward));
    EXPECT_EQ(physics().staticColliderCount(), 0);
}

TEST_F(PhysicsQueries, TheDefaultLayerCountsInAMaskBuiltFromNames) {
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 0x1u);
    // Default is bit 0 and UI is bit 5: 0x01 | 0x20 = 0x21. An unknown name, as in the next check,
    // adds no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0x21u);
    EXPECT_EQ(LayerMask::GetMask({"Nowhere", "Default"}), 0x1u);

    Node* box = MakeStaticBox("OnDefault", Vector3(0, 0, 5), Vector3(1, 1, 1));  // layer 0
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, Physics::INFINITE_DISTANCE,
                                 LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.node, box);
    EXPECT_FALSE(
        Physics::Raycast(Vector3::zero, Vector3::forward, hit, Physics::INFINITE_DISTANCE, LayerMask::GetMask({"UI"})));
}

// One body, three child boxes one behind the other on the z axis, each on its own layer.
class PhysicsMixedLayerBody : public PhysicsQueries {
protected:
    void SetUp() override {
        // The base set-up has to run before nodes and components are made.
        PhysicsQueries::SetUp();
        Node* root = Node::Create("Body");
        root->AddComponent<RigidBody>()->SetIsKinematic(true);
        for (int i = 0; i < 3; ++i) {
            Node* part = Node::Create(PART_NAMES[i], root);
            part->SetLayer(PART_LAYERS[i]);
            // The parts' centres are at z = 3, 6 and 9, so their front faces are at 2.5, 5.5 and
            // 8.5.
            part->transform().SetLocalPosition(Vector3(0, 0, 3.0f * (i + 1)));
            part->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
        }
        // Makes sure that the three colliders share one body. Otherwise the test would not show
        // that layers are filtered by collider instead of by body. A failure here keeps the test
        // itself from running.
        ASSERT_EQ(root->GetComponent<RigidBody>()->colliders().size(), 3u);
    }
    static constexpr const char* PART_NAMES[3] = {"Near", "Middle", "Far"};
    static constexpr int PART_LAYERS[3] = {3, 4, 6};
};

TEST_F(PhysicsMixedLayerBody, EachQueryLeavesOutTheColliderOfTheExcludedLayer) {
    // Each row leaves out one layer. Ray hits are listed by distance, overlaps by name. With layer
    // 3 excluded, the near part is passed over and the first hit is "Middle", although both belong
    // to the same body.
    const struct {
        int excluded;
        const char* firstRayHit;
        std::vector<std::string> allRayHits;
        std::vector<std::string> overlapping;  // by name
    } cases[] = {
        {3, "Middle", {"Middle", "Far"}, {"Far", "Middle"}},
        {4, "Near", {"Near", "Far"}, {"Far", "Near"}},
        {6, "Near", {"Near", "Middle"}, {"Middle", "Near"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.excluded);
        const std::uint32_t mask = Physics::ALL_LAYERS & ~(1u << c.excluded);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, Physics::INFINITE_DISTANCE, mask));
        EXPECT_EQ(hit.node->name(), c.firstRayHit);
        ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.25f, Vector3::forward, hit, Physics::INFINITE_DISTANCE, mask));
        EXPECT_EQ(hit.node->name(), c.firstRayHit);

        std::vector<std::string> names;
        for (const RaycastHit& h :
             Physics::RaycastAll(Vector3::zero, Vector3::forward, Physics::INFINITE_DISTANCE, mask))
            names.push_back(h.node->name());
        EXPECT_EQ(names, c.allRayHits);

        std::array<Collider*, 8> found{};
        // Half extents of 4 around z = 6 cover 2 to 10 and so all three parts, which leaves the
        // mask alone to decide what is missing.
        const int count = Physics::OverlapBox(Vector3(0, 0, 6), Vector3(1, 1, 4), found, mask);
        names.clear();
        for (int i = 0; i < count; ++i) names.push_back(found[i]->node().name());
        // Sorted because the order of overlaps is not part of the contract; the expected lists are
        // alphabetical.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.overlapping);
    }
}

// Uses TEST without a fixture, so no world is set up. Queries must then return a miss, a zero
// count or an empty list, and gravity falls back to its default.
TEST(PhysicsWithoutAWorld, QueriesFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 1.0f, Vector3::forward, hit));
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3::one, found), 0);
    EXPECT_TRUE(Physics::RaycastAll(Vector3::zero, Vector3::forward).empty());
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
