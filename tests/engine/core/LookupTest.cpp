// Finding nodes by name and path, and components by type.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Node;

// The fixture rebuilds this tree for each test. Two nodes share the name Button, so a lookup's
// answer shows which order it searched in, and the inactive Panel shows which lookups skip
// inactive branches.
class LookupTest : public TestSupport::RuntimeTest {
protected:
    // Root
    // ├── Panel (inactive)
    // │   └── Deep
    // │       └── Button
    // │           └── Label
    // ├── Button
    // └── ""  (a child with an empty name)
    //     └── Tail
    void SetUp() override {
        RuntimeTest::SetUp();
        root = Node::Create("Root");
        panel = Node::Create("Panel", root);
        deep = Node::Create("Deep", panel);
        deepButton = Node::Create("Button", deep);
        label = Node::Create("Label", deepButton);
        button = Node::Create("Button", root);
        unnamed = Node::Create("", root);
        tail = Node::Create("Tail", unnamed);
        // Only Panel's own flag is cleared. Deep, the deeper Button and Label become inactive
        // through their ancestor, so component lookups leave them out unless asked to include
        // inactive nodes, while name searches still find them.
        panel->SetActive(false);
    }

public:
    // These have to be public: a test body is a class derived from the fixture, and C++ does not
    // let a derived class form &LookupTest::root for a protected member of its base.
    Node *root, *panel, *deep, *deepButton, *label, *button, *unnamed, *tail;
};

TEST_F(LookupTest, SearchOrderAndPaths) {
    struct Case {
        const char* name;
        bool ignoreCase;
        // The table names a fixture field instead of holding a node, and a null member pointer
        // stands for a search that must find nothing.
        Node* LookupTest::*expected;
    };
    // The first segment may match anywhere in the subtree, and the later ones then step down one
    // level each. "ROOT/button" therefore gives the Button directly under Root, although a plain
    // search for "Button" reaches the deeper one first.
    const Case cases[] = {
        {"Root", false, &LookupTest::root},
        {"Button", false, &LookupTest::deepButton},  // depth-first: the inactive panel's subtree comes first
        {"Deep/Button", false, &LookupTest::deepButton},
        {"Deep/Button/Label", false, &LookupTest::label},
        {"Deep/Label", false, nullptr},  // later segments must be direct children
        {"Panel/Deep/Button", false, &LookupTest::deepButton},
        {"panel", false, nullptr},
        {"panel", true, &LookupTest::panel},
        {"ROOT/button", true, &LookupTest::button},  // the first segment matches the root itself
        {"Root//Tail", false, &LookupTest::tail},    // an empty segment names the child with an empty name
        {"Panel//Deep", false, nullptr},
        {"", false, nullptr},
        {"Missing", false, nullptr},
    };
    for (const auto& c : cases) {
        // A null member pointer must be tested before it is applied, since this->* on it is
        // undefined.
        Node* expected = c.expected ? this->*c.expected : nullptr;
        EXPECT_EQ(root->FindInSubtree(c.name, c.ignoreCase), expected) << c.name;
    }
}

TEST_F(LookupTest, TheRootItselfWinsOverADescendantOfTheSameName) {
    // Both nodes are now called Root. Starting at root, the starting node matches first; starting
    // at button, the search goes down to inner.
    Node* inner = Node::Create("Root", button);
    EXPECT_EQ(root->FindInSubtree("Root"), root);
    EXPECT_EQ(button->FindInSubtree("Root"), inner);
}

TEST_F(LookupTest, DirectChildPaths) {
    EXPECT_EQ(root->FindChildPath("Panel/Deep/Button"), deepButton);
    // Deep is a grandchild, so a child path does not reach it, whereas FindInSubtree on the same
    // root would.
    EXPECT_EQ(root->FindChildPath("Deep"), nullptr);
    // The result is the direct child and not deepButton, which a depth-first search would meet
    // first.
    EXPECT_EQ(root->transform().Find("Button"), &button->transform());
    EXPECT_EQ(label->Path(), "Root/Panel/Deep/Button/Label");
}

// The id identifies an instance, so a lookup's result can be compared as a plain list of numbers.
class Marker : public Engine::Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
// A derived type with a fixed id of 99, used to show that a lookup for Marker also returns
// components of types derived from it.
class SpecialMarker : public Marker {
public:
    SpecialMarker() : Marker(99) {}
};

TEST_F(LookupTest, ComponentsByTypeInHierarchyOrder) {
    root->AddComponent<Marker>(1);
    deep->AddComponent<Marker>(2);  // under the inactive panel
    button->AddComponent<SpecialMarker>();
    tail->AddComponent<Marker>(4);

    auto ids = [](const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    };
    // The walk visits a node before its children and siblings in creation order: root 1, deep 2,
    // button 99, tail 4. Without the flag, 2 drops out because its node lies below the inactive
    // Panel.
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 99, 4}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 99, 4}));
    EXPECT_EQ(button->GetComponent<Marker>()->id, 99);
    // Label and deepButton have no marker, so the search climbs to deep. It succeeds although that
    // whole branch is inactive.
    EXPECT_EQ(label->GetComponentInParent<Marker>()->id, 2);
    // The starting node is itself inactive, so the default search yields nothing even from inside
    // the branch.
    EXPECT_EQ(panel->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(panel->GetComponentInChildren<Marker>(true)->id, 2);
}

TEST_F(LookupTest, ComponentsByTypeAcrossTheLoadedScenesInLoadAndHierarchyOrder) {
    deep->AddComponent<Marker>(2);  // under the inactive panel
    tail->AddComponent<Marker>(4);
    Node* second = Node::Create("Second");  // a later root of the same scene
    second->AddComponent<Marker>(5);
    Node* kept = Node::Create("Kept");
    kept->AddComponent<SpecialMarker>();
    Engine::SceneManager::DontDestroyOnLoad(kept);  // the boot objects' scene, loaded after this one
    // The new scene is made active before InactiveRoot is created, so that node belongs to it and
    // its marker 7 comes last in the full list.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Later"));
    Node* inactiveRoot = Node::Create("InactiveRoot");
    inactiveRoot->AddComponent<Marker>(7);
    inactiveRoot->SetActive(false);

    auto ids = [](const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    };
    EXPECT_EQ(ids(Engine::SceneManager::FindComponentsOfType<Marker>()), (std::vector<int>{4, 5, 99}));
    // The flag brings back both kinds of inactive marker: 2, below an inactive ancestor, and 7, on
    // a root that is itself inactive.
    EXPECT_EQ(ids(Engine::SceneManager::FindComponentsOfType<Marker>(true)), (std::vector<int>{2, 4, 5, 99, 7}));
    // The single lookup gives the first entry of the matching list, so the flag changes its answer
    // from 4 to 2.
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<Marker>()->id, 4);
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<Marker>(true)->id, 2);
    EXPECT_EQ(Engine::SceneManager::FindComponentOfType<SpecialMarker>()->id, 99);
}

TEST_F(LookupTest, CreationSerialsFollowCreationOrderWhereInstanceIdsReuseSlots) {
    Node* first = Node::Create("First");
    const std::uint64_t firstSerial = first->creationSerial();
    const std::uint64_t firstId = first->instanceId();
    // The node must be gone before the next one is created, or its slot would not be free to take
    // again. Both numbers were copied out beforehand because the pointer is dead from here on.
    Engine::DestroyImmediate(first);
    Node* next = Node::Create("Next");
    // The low 32 bits of an instance id hold the slot, so only they are compared. The serial
    // cannot repeat in this way, which makes it the number to sort by when creation order matters.
    EXPECT_EQ(next->instanceId() & 0xffffffffu, firstId & 0xffffffffu);  // the freed slot again
    EXPECT_GT(next->creationSerial(), firstSerial);
    auto* marker = next->AddComponent<Marker>(1);
    EXPECT_GT(marker->creationSerial(), next->creationSerial());
    EXPECT_GT(root->creationSerial(), 0u);
    EXPECT_LT(root->creationSerial(), button->creationSerial());  // made in that order by the fixture
}

TEST(CreationSerial, EachRuntimeNumbersItsObjectsAlike) {
    std::vector<std::uint64_t> runs[2];
    for (auto& serials : runs) {
        // The harness lives for one pass of the loop, so the first runtime has ended before the
        // second starts. Equal lists then show that numbering starts afresh with each runtime.
        TestSupport::TestRuntime harness;
        Node* a = Node::Create("A");
        Node* b = Node::Create("B", a);
        serials = {a->creationSerial(), b->creationSerial(), a->transform().creationSerial()};
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
