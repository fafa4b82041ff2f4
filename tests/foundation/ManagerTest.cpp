// The manager start sequence: priority order, one start per frame, progress, the done event, and the
// starts that go wrong (a destroyed manager, a throwing one, a second sequence).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/CensorshipManager.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/FoundationComponents.h"
#include "foundation/InitializationManager.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"
#include "foundation/StringManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::InitializationManager;
using Corvane::ManagerBase;
using Engine::Node;

// One call of TestManager::Init: which manager it was and in which frame.
struct StartRecord {
    std::string name;
    std::int64_t frame;
};
// Points at the running fixture's list, because managers built from a scene tree cannot be handed
// one. While it is null, Init records nothing.
std::vector<StartRecord>* g_starts = nullptr;

// A manager whose start leaves a trace and can be made to fail. The default constructor serves
// managers created by type name from JSON, which get their priority from the scene data; the other
// one serves AddManager.
class TestManager : public ManagerBase {
public:
    TestManager() = default;
    TestManager(int priority, bool feature = false, bool throws = false) : m_feature(feature), m_throws(throws) {
        m_initializationPriority = priority;
    }
    void Init() override {
        // Recorded before the throw, so a failing start still appears in StartedNames.
        if (g_starts) g_starts->push_back({name(), Engine::Time::frameCount()});
        if (m_throws) throw std::runtime_error("catalogue missing");
        // Not reached when the start throws, so such a manager stays uninitialized.
        m_initialized = true;
    }
    bool isFeatureManager() const override { return m_feature; }

private:
    bool m_feature = false;
    bool m_throws = false;
};

// Gives each test a fresh runtime with one InitializationManager in it. The sequence does not
// begin by itself: a test adds its managers, calls Init or InitAll, then steps frames.
class ManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_starts = &starts;
        // Lets scene JSON name the type "TestManager" in its component lists.
        Engine::ComponentRegistry::Register<TestManager>("TestManager");
        initNode = Node::Create("Initialization");
        manager = initNode->AddComponent<InitializationManager>();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // The list dies with the fixture, so the global must not keep pointing at it.
        g_starts = nullptr;
    }
    // Creates a node of its own for each manager; the node's name is what StartedNames later
    // reports.
    TestManager* AddManager(const std::string& name, int priority, bool feature = false, bool throws = false) {
        return Node::Create(name)->AddComponent<TestManager>(priority, feature, throws);
    }
    std::vector<std::string> StartedNames() const {
        std::vector<std::string> names;
        for (const auto& s : starts) names.push_back(s.name);
        return names;
    }

    std::vector<StartRecord> starts;
    Node* initNode = nullptr;
    InitializationManager* manager = nullptr;
};

// The managers are added as 5, -1, 0 and must start as -1, 0, 5, so the order cannot come from
// creation. Three managers take four frames: three starts, then one for the done event.
TEST_F(ManagerTest, StartsOnePerFrameByAscendingPriorityAndRaisesDoneTheFrameAfterTheLast) {
    AddManager("Five", 5);
    AddManager("MinusOne", -1);
    AddManager("Zero", 0);
    int doneRaised = 0;
    auto subscription = InitializationManager::OnManagersInitialized.Subscribe(nullptr, [&] { ++doneRaised; });

    EXPECT_EQ(manager->progress(), 0.0f);  // idle
    manager->Init();
    EXPECT_TRUE(manager->initializing());
    EXPECT_TRUE(starts.empty());  // the first start waits for the next frame

    const std::vector<float> progressAfterFrame = {1.0f / 3, 2.0f / 3, 1.0f};
    for (std::size_t frame = 0; frame < progressAfterFrame.size(); ++frame) {
        Step();
        EXPECT_EQ(starts.size(), frame + 1) << "exactly one start per frame";
        EXPECT_FLOAT_EQ(manager->progress(), progressAfterFrame[frame]);
        // Progress already reads 1 after the third frame, yet the event is still due; full
        // progress alone does not mean done.
        EXPECT_EQ(doneRaised, 0);
    }
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"MinusOne", "Zero", "Five"}));
    EXPECT_EQ(starts[1].frame, starts[0].frame + 1);
    EXPECT_EQ(starts[2].frame, starts[1].frame + 1);

    Step();  // the fourth frame
    EXPECT_EQ(doneRaised, 1);
    EXPECT_TRUE(manager->done());
    EXPECT_EQ(manager->progress(), 1.0f);
    // Further frames neither raise the event again nor start anyone twice.
    Step(3);
    EXPECT_EQ(doneRaised, 1);
    EXPECT_EQ(starts.size(), 3u);
}

// With no managers there is nothing to divide by, and progress reads 0 while waiting. Init still
// does not finish on the spot: done and the event come with the first frame.
TEST_F(ManagerTest, AnEmptySceneIsDoneAtTheFirstFrame) {
    int doneRaised = 0;
    auto subscription = InitializationManager::OnManagersInitialized.Subscribe(nullptr, [&] { ++doneRaised; });
    manager->Init();
    EXPECT_TRUE(manager->initializing());
    EXPECT_EQ(manager->progress(), 0.0f);
    Step();
    EXPECT_TRUE(manager->done());
    EXPECT_EQ(doneRaised, 1);
}

// Init is repeated in each state: right after the first call, after A has started, and once done.
// A restart at any of these points would show as a second "A" or a second event.
TEST_F(ManagerTest, InitTwiceRunsTheSequenceOnce) {
    AddManager("A", 0);
    AddManager("B", 1);
    int doneRaised = 0;
    auto subscription = InitializationManager::OnManagersInitialized.Subscribe(nullptr, [&] { ++doneRaised; });
    manager->Init();
    manager->Init();
    Step();
    manager->Init();  // while initializing: no restart
    Step(2);
    manager->Init();  // when done: final
    manager->InitAll();
    Step(2);
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(doneRaised, 1);
}

// B is destroyed after Init has collected it, so its place in the sequence remains. The frames run
// A, nothing, C, and the fourth raises done. The empty place counts toward progress, which is why
// it reaches 1 with only two starts.
TEST_F(ManagerTest, ADestroyedManagerIsSkippedButCostsItsFrame) {
    AddManager("A", 0);
    TestManager* doomed = AddManager("B", 1);
    AddManager("C", 2);
    manager->Init();
    // From here on `doomed` dangles and must not be used.
    Engine::DestroyImmediate(&doomed->node());
    Step(3);
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(manager->done());
    EXPECT_FLOAT_EQ(manager->progress(), 1.0f);
    Step();
    EXPECT_TRUE(manager->done());
}

// Frame one logs Broken's exception, frame two starts After, frame three finishes. The log line
// must carry both the node's name and the exception's message.
TEST_F(ManagerTest, AThrowingStartIsLoggedAndTheSequenceGoesOn) {
    TestSupport::LogCapture log;
    AddManager("Broken", 0, false, true);
    TestManager* after = AddManager("After", 1);
    manager->Init();
    Step(3);
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"Broken", "After"}));
    EXPECT_TRUE(after->initialized());
    EXPECT_TRUE(manager->done());
    EXPECT_TRUE(log.Contains("'Broken' failed to start: catalogue missing", Engine::LogLevel::ERROR));
}

// Asleep has the lowest priority, -100, and would start first if it were collected. The expected
// order is -7, 3, 3, 4, 10, with the two threes in the order the tree lists them. Early spells its
// key "m_initializationPriority", so both spellings must be read.
TEST_F(ManagerTest, CollectsActiveNodesOnlyKeepsSceneOrderForTiesAndReadsPriorityFromTheSceneFile) {
    // Priorities as a scene file sets them, on a small tree.
    const Corvane::Json tree = Corvane::Json::parse(R"({"name": "Managers", "children": [
        {"name": "Late", "components": [{"type": "TestManager", "initializationPriority": 10}]},
        {"name": "TieFirst", "components": [{"type": "TestManager", "initializationPriority": 3}]},
        {"name": "Asleep", "active": false,
         "components": [{"type": "TestManager", "initializationPriority": -100}]},
        {"name": "TieSecond", "components": [{"type": "TestManager", "initializationPriority": 3}]},
        {"name": "Early", "components": [{"type": "TestManager", "m_initializationPriority": -7}]}
    ]})");
    ASSERT_NE(Engine::Resources::InstantiateJson(tree), nullptr);
    TestManager* feature = AddManager("Feature", 4, true);
    manager->Init();
    // Four active managers from the tree plus Feature. A feature manager is in this list as well
    // as in featureManagers(), and takes its turn by priority like the others.
    ASSERT_EQ(manager->managers().size(), 5u);  // the inactive one is never collected
    ASSERT_EQ(manager->featureManagers().size(), 1u);
    EXPECT_EQ(manager->featureManagers()[0].get(), feature);
    // More than the six frames needed, five starts and the done frame, so a surplus start would
    // show.
    Step(10);
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"Early", "TieFirst", "TieSecond", "Feature", "Late"}));
}

// No Step is called: the starts, the done state and the event must all happen inside InitAll,
// still in priority order.
TEST_F(ManagerTest, InitAllRunsTheWholeSequenceInOneCall) {
    AddManager("B", 2);
    AddManager("A", 1);
    int doneRaised = 0;
    auto subscription = InitializationManager::OnManagersInitialized.Subscribe(nullptr, [&] { ++doneRaised; });
    manager->InitAll();
    EXPECT_EQ(StartedNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(manager->done());
    EXPECT_EQ(doneRaised, 1);
}

// The fixture's manager came first and holds `instance`. Only the copy gets Init here, so an empty
// start list proves that the copy ran nothing, not even for A, which was there to be collected.
TEST_F(ManagerTest, TheFirstInstanceStaysAndALaterCopyRemovesItsNode) {
    Node* copyNode = Node::Create("SecondScene");
    // A Ref turns false once its node is destroyed, whereas the raw pointer could not be tested
    // after the Step.
    Engine::Ref<Node> copy = copyNode;
    auto* second = copyNode->AddComponent<InitializationManager>();
    EXPECT_EQ(InitializationManager::instance.get(), manager);
    AddManager("A", 0);
    second->Init();  // the copy never runs
    Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(InitializationManager::instance.get(), manager);
}

// Uses the real managers, so it makes its own runtime and registers the foundation types instead
// of taking the ManagerTest fixture.
TEST(FoundationManagers, StartFromASceneTreeByTheirTypeNamesOnTheShippedResources) {
    TestSupport::TestRuntime runtime;
    Corvane::RegisterFoundationComponents();
    const Corvane::Json tree = Corvane::Json::parse(R"({"name": "Managers",
        "components": [{"type": "InitializationManager"}],
        "children": [
            {"name": "Strings", "components": [{"type": "StringManager", "initializationPriority": 2}]},
            {"name": "Filter", "components": [{"type": "CensorshipManager", "initializationPriority": 1}]},
            {"name": "Connectivity", "components": [{"type": "ConnectivityManager", "initializationPriority": -1}]}
        ]})");
    ASSERT_NE(Engine::Resources::InstantiateJson(tree), nullptr);
    ASSERT_TRUE(InitializationManager::instance);
    ASSERT_TRUE(Corvane::StringManager::instance);
    ASSERT_TRUE(Corvane::CensorshipManager::instance);
    ASSERT_TRUE(Corvane::ConnectivityManager::instance);
    EXPECT_EQ(Corvane::StringManager::instance->initializationPriority(), 2);

    InitializationManager::instance->Init();
    // Three starts, Connectivity (-1), Filter (1) and Strings (2), and one more frame for done.
    runtime.Step(4);
    EXPECT_TRUE(InitializationManager::instance->done());
    EXPECT_TRUE(Corvane::ConnectivityManager::instance->initialized());
    EXPECT_TRUE(Corvane::StringManager::instance->initialized());
    // These two answers depend on the shipped string table and word list, so they fail if that
    // data is not found or changes.
    EXPECT_EQ(Corvane::StringManager::instance->GetString("buttonOk"), "OK");
    EXPECT_FALSE(Corvane::CensorshipManager::instance->IsValidText("bitch", false));
}

// Only the sign of the result matters. A null on either side gives 0, so Sort must check both
// pointers before it reads a priority.
TEST(ManagerBaseSort, OrdersByAscendingPriorityAndTreatsMissingAsEqual) {
    TestSupport::TestRuntime runtime;
    auto* low = Node::Create("Low")->AddComponent<TestManager>(-2);
    auto* high = Node::Create("High")->AddComponent<TestManager>(9);
    EXPECT_LT(ManagerBase::Sort(low, high), 0);
    EXPECT_GT(ManagerBase::Sort(high, low), 0);
    EXPECT_EQ(ManagerBase::Sort(low, low), 0);
    EXPECT_EQ(ManagerBase::Sort(nullptr, high), 0);
    EXPECT_EQ(ManagerBase::Sort(low, nullptr), 0);
}

}  // namespace
