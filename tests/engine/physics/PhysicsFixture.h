#pragma once
// Shared pieces of the physics tests: a runtime on the test resources with the physics components
// registered, and the pile scene (a floor, four walls and a lid around a 6 x 6 floor) with helpers to drop
// a seeded pile of mixed items into it and wait for it to settle.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/TestRuntime.h"

namespace PhysicsTesting {

// The pile scene's inner box: x and z within +-INNER_HALF of 0, floor top at y 0, walls up to WALL_TOP.
constexpr float INNER_HALF = 3.0f;
constexpr float WALL_TOP = 8.0f;
// Slower than this (units a second) counts as at rest.
constexpr float REST_SPEED = 0.05f;

class PhysicsTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override;
    void SetUp() override;

    Engine::PhysicsSystem& physics() { return *Engine::PhysicsSystem::Current(); }
    int Settle(const std::vector<Engine::Ref<Engine::RigidBody>>& bodies, int maxFrames);
    // A node with one static box collider.
    Engine::Node* MakeStaticBox(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size,
                                int layer = 0);
    // A node with a rigid body and one box collider.
    Engine::RigidBody* MakeBox(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size,
                               int layer = 0);
};

// Loads the pile scene and returns its empty "Items" container.
Engine::Node* LoadPileScene();
// Drops `count` items of every kind on a jittered grid above the floor, kinds, jitter and turns drawn from
// the global generator (so a seed gives one pile).
std::vector<Engine::Ref<Engine::RigidBody>> DropPile(Engine::Node& container, int count);
// Steps frames until every body rests; the frames it took, or -1 when maxFrames were not enough.
int Settle(TestSupport::TestRuntime& runtime, const std::vector<Engine::Ref<Engine::RigidBody>>& bodies, int maxFrames);

bool AtRest(const Engine::RigidBody& body);
// The body's node is inside the walls and above the floor (with `slack` units of tolerance).
bool InsideWalls(const Engine::RigidBody& body, float slack = 0.05f);
// A hash of the exact bits of every body's position and rotation, in list order.
std::uint64_t PoseHash(const std::vector<Engine::Ref<Engine::RigidBody>>& bodies);

// The item kinds of the pile, as template paths.
extern const std::vector<std::string> ITEM_KINDS;

}  // namespace PhysicsTesting
