// The physics step of a pile of convex hulls (16 to 32 points each) inside four walls, awake and asleep,
// through the engine (PhysicsSystem::FixedStep: sync, step, write-back to the nodes, contact gathering)
// and through a bare Bullet world built with the same settings, bodies and order. At the end the program
// prints each engine figure against its bare one; the goal is at most 1.2x.
//
// Sections: the pile · the bare world · the engine world · benchmarks · report
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

constexpr float STEP = 0.02f;
constexpr float HALF = 3.0f;          // inner half size of the walls
constexpr float WALL_HEIGHT = 16.0f;  // the 300-item pile is dropped from up to 14 units
constexpr int AWAKE_WARMUP = 150;     // steps before measuring an awake pile: it has landed
constexpr int MAX_SETTLE = 3000;      // steps allowed for a pile to fall asleep
// The engine's defaults, given to the bare world too.
constexpr float FRICTION = 0.6f;
constexpr float ANGULAR_DRAG = 0.05f;
constexpr float SLEEP_LINEAR = 0.25f;
constexpr float SLEEP_ANGULAR = 0.25f * 1.25f;

// ---- the pile

struct Item {
    std::vector<Vector3> points;
    Vector3 position;
    Quaternion rotation;
};

std::vector<Item> MakePile(int count) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        Item item;
        int points = 16 + static_cast<int>(unit(random) * 17.0f);  // 16..32
        points = std::min(points, 32);
        const float rx = 0.25f + unit(random) * 0.15f;
        const float ry = 0.25f + unit(random) * 0.15f;
        const float rz = 0.25f + unit(random) * 0.15f;
        const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
        for (int k = 0; k < points; ++k) {
            float y = 1.0f - 2.0f * (k + 0.5f) / points;
            float r = std::sqrt(1.0f - y * y);
            float t = golden * k;
            float s = 0.85f + 0.15f * unit(random);
            item.points.emplace_back(std::cos(t) * r * rx * s, y * ry * s, std::sin(t) * r * rz * s);
        }
        const int column = i % 5, row = (i / 5) % 5, level = i / 25;
        item.position = Vector3((column - 2) * 1.1f + (unit(random) - 0.5f) * 0.3f, 1.0f + level * 1.1f,
                                (row - 2) * 1.1f + (unit(random) - 0.5f) * 0.3f);
        item.rotation = Quaternion::Euler(unit(random) * 360, unit(random) * 360, unit(random) * 360);
        items.push_back(std::move(item));
    }
    return items;
}

struct Wall {
    Vector3 position;
    Vector3 size;
};

const std::vector<Wall> WALLS = {
    {{0, -0.5f, 0}, {2 * HALF + 2, 1, 2 * HALF + 2}},
    {{-HALF - 0.5f, WALL_HEIGHT / 2, 0}, {1, WALL_HEIGHT, 2 * HALF + 2}},
    {{HALF + 0.5f, WALL_HEIGHT / 2, 0}, {1, WALL_HEIGHT, 2 * HALF + 2}},
    {{0, WALL_HEIGHT / 2, -HALF - 0.5f}, {2 * HALF + 2, WALL_HEIGHT, 1}},
    {{0, WALL_HEIGHT / 2, HALF + 0.5f}, {2 * HALF + 2, WALL_HEIGHT, 1}},
};

// ---- the bare world

class BareWorld {
public:
    BareWorld(const std::vector<Item>& items, bool neverSleep) {
        m_world.setGravity(btVector3(0, PhysicsSystem::DEFAULT_GRAVITY_Y, 0));
        m_world.setForceUpdateAllAabbs(false);
        for (const Wall& wall : WALLS) {
            auto shape = std::make_unique<btBoxShape>(btVector3(wall.size.x / 2, wall.size.y / 2, wall.size.z / 2));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(wall.position.x, wall.position.y, wall.position.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setFriction(FRICTION);
            // Filtered as the engine files a static collider on the default layer.
            m_world.addCollisionObject(object.get(), 1, -1);
            object->setActivationState(ISLAND_SLEEPING);
            m_shapes.push_back(std::move(shape));
            m_objects.push_back(std::move(object));
        }
        for (const Item& item : items) {
            auto hull = std::make_unique<btConvexHullShape>();
            Vector3 min = Vector3::positiveInfinity, max = Vector3::negativeInfinity;
            for (const Vector3& p : item.points) {
                hull->addPoint(btVector3(p.x, p.y, p.z), false);
                min = Vector3::Min(min, p);
                max = Vector3::Max(max, p);
            }
            Vector3 size = max - min;
            hull->setMargin(std::clamp(std::min({size.x, size.y, size.z}) * 0.05f, 1e-5f, MeshCollider::MAX_MARGIN));
            hull->recalcLocalAabb();
            btVector3 inertia;
            hull->calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, hull.get(), inertia);
            Quaternion q = item.rotation.normalized();  // as a Transform keeps it, to the last bit
            info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                                                     btVector3(item.position.x, item.position.y, item.position.z));
            info.m_friction = FRICTION;
            info.m_angularDamping = 1.0f - std::exp(-ANGULAR_DRAG);
            info.m_linearSleepingThreshold = neverSleep ? 0.0f : SLEEP_LINEAR;
            info.m_angularSleepingThreshold = neverSleep ? 0.0f : SLEEP_ANGULAR;
            auto body = std::make_unique<btRigidBody>(info);
            m_world.addRigidBody(body.get());
            m_bodies.push_back(body.get());
            m_shapes.push_back(std::move(hull));
            m_objects.push_back(std::move(body));
        }
    }
    ~BareWorld() {
        for (auto& object : m_objects) m_world.removeCollisionObject(object.get());
    }

    void Step() { m_world.stepSimulation(STEP, 0, STEP); }
    // A digest of where the bodies are: equal in both worlds when they simulated the same thing.
    double PoseSum() const {
        double sum = 0;
        for (const btRigidBody* b : m_bodies) sum += b->getWorldTransform().getOrigin().dot(btVector3(1.3f, 1, 0.7f));
        return sum;
    }
    bool AllAsleep() const {
        return std::all_of(m_bodies.begin(), m_bodies.end(), [](const btRigidBody* b) { return !b->isActive(); });
    }

private:
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
    std::vector<btRigidBody*> m_bodies;
};

// ---- the engine world

class EngineWorld {
public:
    EngineWorld(const std::vector<Item>& items, bool neverSleep) {
        for (const Wall& wall : WALLS) {
            Node* node = Node::Create("Wall");
            node->transform().SetPosition(wall.position);
            node->AddComponent<BoxCollider>()->SetSize(wall.size);
        }
        Node* container = Node::Create("Items");
        for (const Item& item : items) {
            Node* node = Node::Create("Item", container);
            node->transform().SetPositionAndRotation(item.position, item.rotation);
            auto* body = node->AddComponent<RigidBody>();
            if (neverSleep) body->SetSleepThreshold(0.0f);
            node->AddComponent<MeshCollider>()->SetPoints(item.points);
            m_bodies.push_back(body);
        }
        PhysicsSystem::Current()->SyncTransforms();
    }

    void Step() { PhysicsSystem::Current()->FixedStep(); }
    double PoseSum() const {
        double sum = 0;
        for (const RigidBody* b : m_bodies) sum += Vector3::Dot(b->position(), Vector3(1.3f, 1, 0.7f));
        return sum;
    }
    bool AllAsleep() const {
        return std::all_of(m_bodies.begin(), m_bodies.end(), [](const RigidBody* b) { return b->IsSleeping(); });
    }

private:
    TestSupport::TestRuntime m_runtime;  // made first: the nodes below live in its world
    std::vector<RigidBody*> m_bodies;
};

// ---- benchmarks

template <class World>
void SettleAsleep(World& world, benchmark::State& state) {
    for (int i = 0; i < MAX_SETTLE && !world.AllAsleep(); i += 10)
        for (int k = 0; k < 10; ++k) world.Step();
    if (!world.AllAsleep()) state.SkipWithError("the pile did not fall asleep");
}

template <class World>
void PileAwake(benchmark::State& state) {
    World world(MakePile(static_cast<int>(state.range(0))), true);
    for (int i = 0; i < AWAKE_WARMUP; ++i) world.Step();
    state.counters["poseSum"] = world.PoseSum();
    for (auto _ : state) world.Step();
    state.counters["items"] = static_cast<double>(state.range(0));
}

template <class World>
void PileAsleep(benchmark::State& state) {
    World world(MakePile(static_cast<int>(state.range(0))), false);
    SettleAsleep(world, state);
    for (auto _ : state) world.Step();
    state.counters["items"] = static_cast<double>(state.range(0));
    state.counters["poseSum"] = world.PoseSum();
}

void BM_PileAwake_Engine(benchmark::State& state) {
    PileAwake<EngineWorld>(state);
}
void BM_PileAwake_Bare(benchmark::State& state) {
    PileAwake<BareWorld>(state);
}
void BM_PileAsleep_Engine(benchmark::State& state) {
    PileAsleep<EngineWorld>(state);
}
void BM_PileAsleep_Bare(benchmark::State& state) {
    PileAsleep<BareWorld>(state);
}

BENCHMARK(BM_PileAwake_Bare)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAwake_Engine)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleep_Bare)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleep_Engine)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// ---- report

// Prints as usual, and keeps each run's time per step to compare engine and bare runs at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark; without, its one run does.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !m_times.count(run.run_name.str()))
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const {
        std::printf("\nengine step against the bare Bullet step (goal: at most 1.2x)\n");
        for (const auto& [name, engine] : m_times) {
            auto cut = name.find("_Engine");
            if (cut == std::string::npos) continue;
            std::string bare = name.substr(0, cut) + "_Bare" + name.substr(cut + 7);
            auto it = m_times.find(bare);
            if (it == m_times.end() || it->second <= 0) continue;
            std::printf("  %-28s engine %9.1f us  bare %9.1f us  ratio %.3f\n", name.c_str(), engine, it->second,
                        engine / it->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
