// The physics step of a pile of convex hulls (16 to 32 points each) inside four walls, awake and asleep,
// through the engine (PhysicsSystem::FixedStep: sync, step, write-back to the nodes, contact gathering)
// and through a bare Bullet world built with the same settings, bodies and order. At the end the program
// prints each engine figure against its bare one; the goal is at most 1.2x.
//
// Beside the plain piles: the same piles with a collision listener on every item (against the engine
// without listeners too: a resting pile must cost at most 1.1x), 100 rays cast down into the resting pile,
// bodies taken out of a resting pile one by one, and a resting pile woken by one body (with listeners too:
// part of the pile awake, the rest asleep). Both sides always run the same number of steps.
//
// Sections: the pile · the bare world · the engine world · benchmarks · report
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

constexpr float STEP = 0.02f;
constexpr float HALF = 3.0f;          // inner half size of the walls
constexpr float WALL_HEIGHT = 16.0f;  // the 300-item pile is dropped from up to 14 units
constexpr int AWAKE_WARMUP = 150;     // steps before measuring an awake pile: it has landed
constexpr int SETTLE_STEPS = 2500;    // steps both sides take before a pile counts as resting
constexpr int STEPS_PER_CHANGE = 10;  // steps after each removal or wake-up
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
    int Raycasts() {
        int hits = 0;
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                const btVector3 from(-HALF + 0.3f + x * 0.6f, 30, -HALF + 0.3f + z * 0.6f);
                const btVector3 to = from - btVector3(0, 60, 0);
                btCollisionWorld::ClosestRayResultCallback ray(from, to);
                m_world.rayTest(from, to, ray);
                hits += ray.hasHit();
            }
        return hits;
    }
    // Takes the last body out, waking what was around it as the engine does.
    bool RemoveOne() {
        if (m_bodies.empty()) return false;
        btRigidBody* body = m_bodies.back();
        m_bodies.pop_back();
        btVector3 min, max;
        m_broadphase.getAabb(body->getBroadphaseHandle(), min, max);
        m_world.removeRigidBody(body);
        Wake wake;
        const btVector3 margin(0.05f, 0.05f, 0.05f);
        m_broadphase.aabbTest(min - margin, max + margin, wake);
        return true;
    }
    void WakeOne() { m_bodies[m_bodies.size() / 2]->activate(true); }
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
    struct Wake final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY && !object->isStaticOrKinematicObject())
                object->activate(true);
            return true;
        }
    };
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

// Hears every contact of its item, as the match's items will.
class ContactCounter final : public Component, public CollisionListener {
public:
    static inline long heard = 0;

protected:
    void OnCollisionEnter(const Collision&) override { ++heard; }
    void OnCollisionStay(const Collision&) override { ++heard; }
};

class EngineWorld {
public:
    EngineWorld(const std::vector<Item>& items, bool neverSleep, bool listening = false) {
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
            if (listening) node->AddComponent<ContactCounter>();
            m_bodies.push_back(body);
        }
        PhysicsSystem::Current()->SyncTransforms();
    }

    void Step() { PhysicsSystem::Current()->FixedStep(); }
    int Raycasts() {
        int hits = 0;
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                const Vector3 from(-HALF + 0.3f + x * 0.6f, 30, -HALF + 0.3f + z * 0.6f);
                RaycastHit hit;
                hits += Physics::Raycast(from, Vector3(0, -1, 0), hit, 60.0f);
            }
        return hits;
    }
    bool RemoveOne() {
        if (m_bodies.empty()) return false;
        DestroyImmediate(&m_bodies.back()->node());
        m_bodies.pop_back();
        return true;
    }
    void WakeOne() { m_bodies[m_bodies.size() / 2]->WakeUp(); }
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
void Settle(World& world, benchmark::State& state) {
    for (int i = 0; i < SETTLE_STEPS; ++i) world.Step();
    if (!world.AllAsleep()) state.SkipWithError("the pile did not fall asleep");
}

template <class World, bool LISTENING = false>
std::unique_ptr<World> MakeWorld(benchmark::State& state, bool neverSleep) {
    if constexpr (std::is_same_v<World, EngineWorld>)
        return std::make_unique<World>(MakePile(static_cast<int>(state.range(0))), neverSleep, LISTENING);
    else
        return std::make_unique<World>(MakePile(static_cast<int>(state.range(0))), neverSleep);
}

template <class World, bool LISTENING = false>
void PileAwake(benchmark::State& state) {
    auto world = MakeWorld<World, LISTENING>(state, true);
    for (int i = 0; i < AWAKE_WARMUP; ++i) world->Step();
    state.counters["poseSum"] = world->PoseSum();
    for (auto _ : state) world->Step();
    state.counters["items"] = static_cast<double>(state.range(0));
}

template <class World, bool LISTENING = false>
void PileAsleep(benchmark::State& state) {
    auto world = MakeWorld<World, LISTENING>(state, false);
    Settle(*world, state);
    for (auto _ : state) world->Step();
    state.counters["items"] = static_cast<double>(state.range(0));
    state.counters["poseSum"] = world->PoseSum();
}

template <class World>
void Raycasts(benchmark::State& state) {
    auto world = MakeWorld<World>(state, false);
    Settle(*world, state);
    int hits = 0;
    for (auto _ : state) hits = world->Raycasts();
    state.counters["hits"] = hits;
}

// Each iteration takes one body out of the resting pile and steps; the pile shrinks as it goes.
template <class World>
void Removals(benchmark::State& state) {
    auto world = MakeWorld<World>(state, false);
    Settle(*world, state);
    for (auto _ : state) {
        world->RemoveOne();
        for (int i = 0; i < STEPS_PER_CHANGE; ++i) world->Step();
    }
    state.counters["poseSum"] = world->PoseSum();
}

// Each iteration wakes one body in the middle of the resting pile and steps (with listeners: the steps
// in which part of the pile is awake and the rest asleep).
template <class World, bool LISTENING = false>
void WakeUps(benchmark::State& state) {
    auto world = MakeWorld<World, LISTENING>(state, false);
    Settle(*world, state);
    for (auto _ : state) {
        world->WakeOne();
        for (int i = 0; i < STEPS_PER_CHANGE; ++i) world->Step();
    }
    state.counters["poseSum"] = world->PoseSum();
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
// With a listener on every item, against the bare world (the name pairs it with BM_..._Bare).
void BM_PileAwakeListening_Engine(benchmark::State& state) {
    PileAwake<EngineWorld, true>(state);
}
void BM_PileAwakeListening_Bare(benchmark::State& state) {
    PileAwake<BareWorld>(state);
}
void BM_PileAsleepListening_Engine(benchmark::State& state) {
    PileAsleep<EngineWorld, true>(state);
}
void BM_PileAsleepListening_Bare(benchmark::State& state) {
    PileAsleep<BareWorld>(state);
}
void BM_Raycasts_Engine(benchmark::State& state) {
    Raycasts<EngineWorld>(state);
}
void BM_Raycasts_Bare(benchmark::State& state) {
    Raycasts<BareWorld>(state);
}
void BM_Removals_Engine(benchmark::State& state) {
    Removals<EngineWorld>(state);
}
void BM_Removals_Bare(benchmark::State& state) {
    Removals<BareWorld>(state);
}
void BM_WakeUps_Engine(benchmark::State& state) {
    WakeUps<EngineWorld>(state);
}
void BM_WakeUps_Bare(benchmark::State& state) {
    WakeUps<BareWorld>(state);
}
void BM_WakeUpsListening_Engine(benchmark::State& state) {
    WakeUps<EngineWorld, true>(state);
}
void BM_WakeUpsListening_Bare(benchmark::State& state) {
    WakeUps<BareWorld>(state);
}

BENCHMARK(BM_PileAwake_Bare)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAwake_Engine)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAwakeListening_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAwakeListening_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleep_Bare)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleep_Engine)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleepListening_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PileAsleepListening_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Raycasts_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_Raycasts_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_Removals_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_Removals_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_WakeUps_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_WakeUps_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_WakeUpsListening_Bare)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_WakeUpsListening_Engine)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(50);

// ---- report

// Prints as usual, and keeps each run's time per step to compare engine and bare runs at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark; without, its one run does.
            // CPU time: on a shared machine the wall clock also counts the time others ran.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration && !m_times.count(run.run_name.str()))
                m_times[run.run_name.str()] = run.GetAdjustedCPUTime();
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
            std::printf("  %-36s engine %9.1f us  bare %9.1f us  ratio %.3f\n", name.c_str(), engine, it->second,
                        engine / it->second);
        }
        // Listeners on every item against the same engine pile without them (goal: at most 1.1x asleep).
        std::printf("\nwith a listener on every item against the engine without listeners\n");
        for (const auto& [name, listening] : m_times) {
            const auto cut = name.find("Listening_Engine");
            if (cut == std::string::npos) continue;
            auto silent = m_times.find(name.substr(0, cut) + name.substr(cut + 9));
            if (silent == m_times.end() || silent->second <= 0) continue;
            std::printf("  %-36s listening %9.1f us  silent %9.1f us  ratio %.3f\n", name.c_str(), listening,
                        silent->second, listening / silent->second);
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
