/*
 * Sets up physics scenes and measures how they come to rest. DropPile fills the container that
 * LoadPileScene finds, and its body references then go to Settle, which steps the runtime until
 * AtRest holds for each, or to PoseHash, which reduces their poses to one number. The pile is
 * drawn from the global random generator, so the number and order of draws must stay the same for
 * a seed to give the same pile.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <cstring>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"

namespace PhysicsTesting {

using namespace Engine;

// DropPile picks from this list by random index, so adding, removing or reordering entries changes
// the pile that a seed gives.
const std::vector<std::string> ITEM_KINDS = {
    "Prefabs/PhysicsTest/Box", "Prefabs/PhysicsTest/Sphere", "Prefabs/PhysicsTest/Capsule",
    "Prefabs/PhysicsTest/Gem", "Prefabs/PhysicsTest/Rock",   "Prefabs/PhysicsTest/Crystal",
};

RuntimeOptions PhysicsTest::Options() {
    RuntimeOptions options = TestSupport::TestResourcesOptions();
    return options;
}

void PhysicsTest::SetUp() {
    RuntimeTest::SetUp();
    RegisterPhysicsComponents();
}

Node* LoadPileScene() {
    Scene* scene = SceneManager::LoadScene("PhysicsPile");
    if (!scene) return nullptr;
    for (Node* root : scene->roots())
        if (Node* items = root->FindInSubtree("Items")) return items;
    return nullptr;
}

std::vector<Ref<RigidBody>> DropPile(Node& container, int count) {
    std::vector<Ref<RigidBody>> bodies;
    constexpr int PER_ROW = 5;
    constexpr float SPACING = 1.1f;
    for (int i = 0; i < count; ++i) {
        // Fills layers of 5 by 5 from the bottom up. Item 37 gets column 2, row 2 and level 1, so
        // it starts near x 0, z 0 at y 2.1. The outermost items start at most 2.35 from the centre
        // along x or z, inside the walls at 3.
        int column = i % PER_ROW;
        int row = (i / PER_ROW) % PER_ROW;
        int level = i / (PER_ROW * PER_ROW);
        Vector3 position((column - 2) * SPACING + Random::Range(-0.15f, 0.15f), 1.0f + level * SPACING,
                         (row - 2) * SPACING + Random::Range(-0.15f, 0.15f));
        const std::string& kind =
            ITEM_KINDS[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ITEM_KINDS.size())))];
        Node* item = Resources::Instantiate(kind, &container);
        if (!item) {
            ADD_FAILURE() << "could not make " << kind;
            continue;
        }
        // The number goes last so that the name still begins with its kind, which the pile test
        // reads from the first three letters.
        item->SetName(item->name() + std::to_string(i));
        item->transform().SetPositionAndRotation(position, Random::rotationUniform());
        bodies.emplace_back(item->GetComponent<RigidBody>());
    }
    return bodies;
}

int Settle(TestSupport::TestRuntime& runtime, const std::vector<Ref<RigidBody>>& bodies, int maxFrames) {
    // A dropped item starts at rest too: the first second of the fall never counts as settled.
    constexpr int FALL_FRAMES = 60;
    // No frame before 60 can return, so a maxFrames below that gives -1. Bodies destroyed
    // meanwhile are skipped.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        runtime.Step();
        if (frame < FALL_FRAMES) continue;
        bool resting = true;
        for (const auto& body : bodies)
            if (body && !AtRest(*body)) {
                resting = false;
                break;
            }
        if (resting) return frame;
    }
    return -1;
}

int PhysicsTest::Settle(const std::vector<Ref<RigidBody>>& bodies, int maxFrames) {
    // Qualified because the member of the same name hides the free function here.
    return PhysicsTesting::Settle(harness(), bodies, maxFrames);
}

Node* PhysicsTest::MakeStaticBox(const std::string& name, const Vector3& position, const Vector3& size, int layer) {
    Node* node = Node::Create(name);
    node->SetLayer(layer);
    node->transform().SetPosition(position);
    node->AddComponent<BoxCollider>()->SetSize(size);
    return node;
}

RigidBody* PhysicsTest::MakeBox(const std::string& name, const Vector3& position, const Vector3& size, int layer) {
    Node* node = Node::Create(name);
    node->SetLayer(layer);
    node->transform().SetPosition(position);
    auto* body = node->AddComponent<RigidBody>();
    node->AddComponent<BoxCollider>()->SetSize(size);
    return body;
}

bool AtRest(const RigidBody& body) {
    return body.IsSleeping() || body.velocity().magnitude() < REST_SPEED;
}

bool InsideWalls(const RigidBody& body, float slack) {
    // Only the node's position is checked, so part of the collider may reach further.
    Vector3 p = body.transform().position();
    return std::fabs(p.x) < INNER_HALF + slack && std::fabs(p.z) < INNER_HALF + slack && p.y > -slack &&
           p.y < WALL_TOP + slack;
}

std::uint64_t PoseHash(const std::vector<Ref<RigidBody>>& bodies) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw float bits
    auto mix = [&](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const auto& ref : bodies) {
        if (!ref) {
            // A destroyed body still feeds a marker into the hash, so losing one changes the
            // result instead of going unnoticed.
            mix(-12345.0f);
            continue;
        }
        Vector3 p = ref->transform().position();
        Quaternion q = ref->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(v);
    }
    return hash;
}

}  // namespace PhysicsTesting
