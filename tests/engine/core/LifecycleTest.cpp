// Lifecycle order, opt-in updates, deferred destruction and Ref<T>.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Node;

// Checks the order of component callbacks across frames, and how enabling, activation and
// destruction change it. Recorder appends "tag.callback" lines to the list this pointer names, the
// fixture points it at its own list, and a test steps frames and drains the list with Take to see
// what happened since the last look. Other tests cover Ref handles, delayed destruction, the
// update lists, and the poses and sibling order of nodes.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "r") : m_tag(std::move(tag)) {}
    // Both hooks run after their callback has been logged, so whatever a hook causes appears later
    // in the list than the callback itself.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // Does nothing while no list is attached, so a Recorder also works outside the fixture's
    // set-up and tear-down.
    void Log(const char* what) {
        if (g_calls) g_calls->push_back(m_tag + "." + what);
    }
    std::string m_tag;
};

class Quiet : public Engine::Component {};  // overrides nothing: leaves every update list

class LifecycleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_calls = &calls;
    }
    // The base goes first, while the pointer is still set, so callbacks fired as the runtime ends
    // land in a list that exists. The pointer is cleared afterwards because the list dies with the
    // fixture.
    void TearDown() override {
        RuntimeTest::TearDown();
        g_calls = nullptr;
    }
    // Returns the lines and leaves the list empty, so the next expectation covers only newer
    // calls.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallbacksRunInEngineOrderAndStartWaitsForTheNextFrame) {
    Node* node = Node::Create("A");
    node->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));  // Start waits for the next frame

    runtime().Step(0.02);  // one fixed step at the default 0.02 s
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    Engine::Destroy(node);
    EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
    // A frame of zero length has no fixed step, but it still updates the node before destroying it
    // at the end.
    runtime().Step(0.0);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringAnUpdateStartsInTheNextFrame) {
    Node* node = Node::Create("A");
    auto* a = node->AddComponent<Recorder>("a");
    bool added = false;
    a->onUpdate = [&](Recorder& self) {
        // Without the flag the hook would add another "b" in each update.
        if (!added) {
            added = true;
            self.node().AddComponent<Recorder>("b");
        }
    };
    Step();
    // Drops the frame in which "b" was added; only the following frame matters here.
    Take();
    Step();
    Calls frame = Take();
    // Start calls come ahead of the whole update pass, so "b.Start" precedes even the update of
    // "a", which started a frame earlier.
    EXPECT_EQ(frame.front(), "b.Start");
    EXPECT_NE(std::find(frame.begin(), frame.end(), "b.Update"), frame.end());
}

TEST_F(LifecycleTest, InactiveNodesWakeOnFirstActivationAndDisableWithTheirParent) {
    Node* parent = Node::Create("P");
    Node* child = Node::Create("C", parent);
    // Switched off before the component is added, so that its Awake is held back until the first
    // activation.
    child->SetActive(false);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());  // no Awake on an inactive node

    child->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    // Deactivating the parent leaves the child's own flag alone, which is why activating the
    // parent brings the child back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));  // Awake happens once
}

// The component that was added first disables one and destroys another that the same update pass
// has yet to reach; neither may be updated.
TEST_F(LifecycleTest, DisablingOtherComponentsInsideAnUpdateIsSafe) {
    Node* node = Node::Create("A");
    auto* a = node->AddComponent<Recorder>("a");
    auto* b = node->AddComponent<Recorder>("b");
    auto* c = node->AddComponent<Recorder>("c");
    Step();
    Take();
    a->onUpdate = [&](Recorder&) {
        b->SetEnabled(false);
        Engine::DestroyImmediate(c);
    };
    Step();
    Calls frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "c.Update"), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "c.OnDestroy"), 1);
    // The disabled component still belongs to the node; only the destroyed one has left it.
    EXPECT_EQ(node->components().size(), 2u);
}

// In both cases Awake has already run by the time the component is off, but Start is still owed
// and must wait for the first frame in which the component is enabled.
TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameNeitherStartsNorUpdatesUntilEnabled) {
    const struct {
        const char* how;
        bool inAwake;
        Calls atCreation;
    } cases[] = {
        {"disabled right after it was added", false, {"a.Awake", "a.OnEnable", "a.OnDisable"}},
        {"disabled by its own Awake", true, {"a.Awake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Node* node = Node::Create("A");
        Recorder* a = nullptr;
        if (c.inAwake) {
            node->SetActive(false);  // so the hook is set before Awake runs
            a = node->AddComponent<Recorder>("a");
            a->onAwake = [](Recorder& self) { self.SetEnabled(false); };
            node->SetActive(true);
        } else {
            a = node->AddComponent<Recorder>("a");
            a->SetEnabled(false);
        }
        EXPECT_EQ(Take(), c.atCreation);
        Step(3);
        EXPECT_TRUE(Take().empty());

        a->SetEnabled(true);
        // Awake is not repeated, and Start does not come with the enabling itself but with the
        // next frame.
        EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
        Step();
        Calls frame = Take();
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame.front(), "a.Start");
        EXPECT_EQ(std::count(frame.begin(), frame.end(), "a.Update"), 1);
        // Destroys the node and throws away its last callbacks, so the next case begins with an
        // empty list.
        Engine::DestroyImmediate(node);
        Take();
    }
}

TEST_F(LifecycleTest, ADisabledComponentStaysQuietWhenItsNodeIsDeactivatedAndActivatedAgain) {
    const struct {
        const char* how;
        bool startedFirst;
        bool throughParent;
    } cases[] = {
        {"started, its own node", true, false},
        {"started, through the parent", true, true},
        {"never started, its own node", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Node* parent = Node::Create("P");
        Node* node = Node::Create("A", parent);
        auto* a = node->AddComponent<Recorder>("a");
        // Decides whether Start has run before the component is disabled, since a Start still owed
        // must not be set off by the activation either.
        if (c.startedFirst) Step();
        a->SetEnabled(false);
        // Drops the creation and OnDisable lines, so that anything logged from here on comes from
        // the toggling.
        Take();

        Node* toggled = c.throughParent ? parent : node;
        toggled->SetActive(false);
        // The node is active again, but the component's own switch is still off, and both are
        // needed for it to run.
        toggled->SetActive(true);
        EXPECT_TRUE(Take().empty());  // no OnEnable for a component that is switched off
        Step(2);
        EXPECT_TRUE(Take().empty());  // and no Start or updates
        EXPECT_FALSE(a->isActiveAndEnabled());
        Engine::DestroyImmediate(parent);
        Take();
    }
}

TEST_F(LifecycleTest, AComponentEnabledDuringAnUpdatePassFirstUpdatesInTheNextPass) {
    auto* a = Node::Create("A")->AddComponent<Recorder>("a");
    auto* b = Node::Create("B")->AddComponent<Recorder>("b");
    Step();
    // Disabled after its first frame, so Start is already behind it and the counts below concern
    // enabling alone.
    b->SetEnabled(false);
    Take();
    bool enabled = false;
    a->onUpdate = [&](Recorder&) {
        if (enabled) return;
        enabled = true;
        b->SetEnabled(true);
    };
    Step();
    Calls frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.OnEnable"), 1);
    // OnEnable runs at once, in the middle of the pass, but the pass does not pick up the newly
    // enabled component.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.Update"), 0);
    Step();
    frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.Update"), 1);
}

// A handle must tell two objects apart even when the second lives in the first one's slot, so the
// slot index alone cannot identify an object.
TEST_F(LifecycleTest, ARefReadsEmptyOnceItsSlotIsTakenByANewObject) {
    Node* node = Node::Create("A");
    auto* old = node->AddComponent<Quiet>();
    Engine::Ref<Quiet> ref = old;
    // Read before the destruction, because the old pointer must not be used afterwards.
    const std::uint32_t slot = old->slotIndex();
    Engine::DestroyImmediate(old);
    ASSERT_FALSE(ref);

    // New objects take freed slots; make them until one sits in the old object's slot.
    Quiet* reuser = nullptr;
    // The new components stay attached, so each pass of the loop takes another slot. The limit
    // ends the search if the old slot never comes back, and the assertion below then reports it.
    for (int i = 0; i < 10000 && !reuser; ++i) {
        auto* fresh = node->AddComponent<Quiet>();
        if (fresh->slotIndex() == slot) reuser = fresh;
    }
    ASSERT_NE(reuser, nullptr) << "no new object took the freed slot";
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // Distinguishes a handle whose object is gone from one that was never given an object.
    EXPECT_TRUE(ref.wasSet());
    EXPECT_EQ(Engine::Ref<Quiet>(reuser).get(), reuser);
    // Same slot, different objects: the handles must not compare equal.
    EXPECT_FALSE(ref == Engine::Ref<Quiet>(reuser));
}

TEST_F(LifecycleTest, RefsGoEmptyWhenTheirObjectIsDestroyed) {
    Node* parent = Node::Create("P");
    Node* child = Node::Create("C", parent);
    auto* component = child->AddComponent<Recorder>("c");
    Engine::Ref<Node> childRef = child;
    Engine::Ref<Recorder> componentRef = component;
    // A handle to a derived type converts to one for its base and must go empty together with it.
    Engine::Ref<Engine::Component> baseRef = componentRef;

    // Only the parent is named, yet the child and the child's component go with it at the end of
    // the frame.
    Engine::Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(childRef.wasSet());

    // A new object reusing the slot is not reachable through the old handle.
    Node* fresh = Node::Create("Fresh");
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Engine::Ref<Node>(fresh).get(), fresh);
}

// The delay of 1 second is measured in scaled time: 0.9 s pass, then 5 s at scale 0 add nothing,
// then 0.2 s bring the total to 1.1 and the node is gone.
TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
    Node* node = Node::Create("A");
    Engine::Ref<Node> ref = node;
    Engine::Destroy(node, 1.0f);
    RunFor(0.9);
    EXPECT_TRUE(ref);
    runtime().clock().SetTimeScale(0.0f);
    RunFor(5.0);
    EXPECT_TRUE(ref);  // a pause stops the countdown
    runtime().clock().SetTimeScale(1.0f);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentsThatDoNotOverrideUpdatesLeaveTheLists) {
    for (int i = 0; i < 10; ++i) Node::Create("Q")->AddComponent<Quiet>();
    Node::Create("R")->AddComponent<Recorder>("r");
    Step(2);
    // Eleven components exist, but the ten Quiet ones are no longer listed, which leaves the
    // Recorder.
    EXPECT_EQ(runtime().world().listenerCount(Engine::Component::UPDATE), 1u);
    EXPECT_EQ(runtime().world().listenerCount(Engine::Component::LATE), 1u);
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Node* a = Node::Create("A");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    Node* b = Node::Create("B");
    b->transform().SetLocalPosition({10, 0, 2});

    // With true the world pose is kept: the node stays at (10, 0, 2) and at world scale 1,
    // although its new parent is turned and scaled by 2.
    b->SetParent(a, true);
    Engine::Vector3 world = b->transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 2, 1e-4);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);

    Node* c = Node::Create("C");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local pose is kept. The offset (1, 0, 0) is doubled to (2, 0, 0), turned to
    // (0, 0, -2), and moved by the parent's position to (10, 0, -2).
    c->SetParent(a, false);
    EXPECT_NEAR(c->transform().localPosition().x, 1, 1e-6);
    Engine::Vector3 cw = c->transform().position();  // rotated 90 degrees about y and scaled by 2
    EXPECT_NEAR(cw.x, 10, 1e-4);
    EXPECT_NEAR(cw.z, -2, 1e-4);

    // The node was added last; moving it to the front pushes its sibling to index 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, SiblingsKeepTheirOrderThroughDestroysMovesAndInserts) {
    Node* parent = Node::Create("Parent");
    std::vector<Node*> kids;
    for (int i = 0; i < 8; ++i) kids.push_back(Node::Create("K" + std::to_string(i), parent));
    // Puts a space after each name, the last one included, so the expected strings end in a space.
    auto names = [&] {
        std::string out;
        for (Node* child : parent->children()) out += child->name() + " ";
        return out;
    };
    Engine::Destroy(kids[0]);
    Engine::Destroy(kids[3]);
    Engine::DestroyImmediate(kids[5]);
    // The two deferred children still count until the frame ends; only the one destroyed
    // immediately is missing from the eight.
    EXPECT_EQ(parent->childCount(), 7);
    Step();  // the deferred destroys
    EXPECT_EQ(names(), "K1 K2 K4 K6 K7 ");
    EXPECT_EQ(kids[6]->GetSiblingIndex(), 3);
    EXPECT_EQ(parent->GetChild(4), kids[7]);

    Engine::DestroyImmediate(kids[1]);
    // From K2 K4 K6 K7 this makes K7 K2 K4 K6. The new child then goes to the end, and K2 leaves
    // for the scene's roots.
    kids[7]->SetSiblingIndex(0);  // a move right after a removal
    Node* late = Node::Create("Late", parent);
    kids[2]->SetParent(nullptr);
    EXPECT_EQ(names(), "K7 K4 K6 Late ");
    EXPECT_EQ(late->GetSiblingIndex(), 3);
    EXPECT_EQ(kids[2]->parent(), nullptr);
    // A node that loses its parent becomes the last root of its scene.
    EXPECT_EQ(kids[2]->GetSiblingIndex(), kids[2]->scene()->rootCount() - 1);

    // Roots of a scene follow the same rules.
    Engine::Scene* scene = parent->scene();
    const int roots = scene->rootCount();
    Engine::DestroyImmediate(parent);
    EXPECT_EQ(scene->rootCount(), roots - 1);
    // The destroyed parent stood before this node among the roots, so the node moves up by one,
    // from roots - 1 to roots - 2.
    EXPECT_EQ(kids[2]->GetSiblingIndex(), roots - 2);
}

}  // namespace
