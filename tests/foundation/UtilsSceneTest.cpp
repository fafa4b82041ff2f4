// Finding scene objects by name and binding references to them.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "foundation/Utils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Corvane::Utils;
using Engine::Node;

class Tagged : public Engine::Component {};

class UtilsSceneTest : public TestSupport::RuntimeTest {
protected:
    // Board
    // ├── Pile (inactive)
    // │   └── Slot
    // │       └── Item
    // └── Panel
    //     └── Slot
    void SetUp() override {
        RuntimeTest::SetUp();
        board = Node::Create("Board");
        pile = Node::Create("Pile", board);
        deepSlot = Node::Create("Slot", pile);
        item = Node::Create("Item", deepSlot);
        panel = Node::Create("Panel", board);
        panelSlot = Node::Create("Slot", panel);
        pile->SetActive(false);
    }
    Node *board, *pile, *deepSlot, *item, *panel, *panelSlot;
};

TEST_F(UtilsSceneTest, PathsStartAtAnyDepthAndThenFollowChildren) {
    EXPECT_EQ(Utils::FindObject(board, "Slot/Item"), item);     // "Slot" matches the deep one first
    EXPECT_EQ(Utils::FindObject(board, "Pile/Item"), nullptr);  // a grandchild is not a child
    EXPECT_EQ(Utils::FindObject(board, "Panel//Slot"), nullptr);
    EXPECT_EQ(Utils::FindObject("Panel/Slot"), panelSlot);  // scene-wide
    EXPECT_EQ(Utils::FindObject(board, "panel"), nullptr);
    EXPECT_EQ(Utils::FindObject(board, "panel", true), panel);
    EXPECT_EQ(Utils::FindObject(static_cast<Node*>(nullptr), "Panel"), nullptr);
    EXPECT_EQ(Utils::FindTransform(&board->transform(), ""), nullptr);
}

TEST_F(UtilsSceneTest, BindersClearNodeReferencesButLeaveComponentReferences) {
    auto* tagged = panel->AddComponent<Tagged>();
    Engine::Ref<Tagged> component = tagged;
    Engine::Ref<Node> object = panel;
    Engine::Ref<Engine::Transform> trans = &panel->transform();

    Utils::BindComponent(component, "Missing", board);
    Utils::BindObject(object, "Missing", board);
    Utils::BindTransform(trans, "Missing", &board->transform());
    EXPECT_EQ(component.get(), tagged);
    EXPECT_FALSE(object);
    EXPECT_FALSE(trans);

    Utils::BindComponent(component, "Item", board);  // found, but it has none
    EXPECT_FALSE(component);
    Utils::BindObject(object, "Item");
    EXPECT_EQ(object.get(), item);
}

TEST_F(UtilsSceneTest, DormantHelpers) {
    Engine::LayerMask::SetName(8, "Item");
    Utils::SetLayer(pile, "Item");
    EXPECT_EQ(item->layer(), 8);
    EXPECT_EQ(panel->layer(), 0);

    EXPECT_EQ(Utils::FindObjects(board, "Slot"), (std::vector<Node*>{deepSlot, panelSlot}));
    EXPECT_EQ(Utils::FindTransformIgnoreParent(&board->transform(), &board->transform(), "Board"), nullptr);
    EXPECT_EQ(Utils::FindTransformIgnoreParent(&pile->transform(), &pile->transform(), "slot", true),
              &deepSlot->transform());
    EXPECT_EQ(Utils::GetTransformPath(&item->transform()), "Board/Pile/Slot/Item");

    deepSlot->AddComponent<Tagged>();
    panelSlot->AddComponent<Tagged>();
    panelSlot->SetTag("Goal");
    deepSlot->SetTag("Goal");
    EXPECT_EQ(Utils::FindComponentsInChildrenWithTag<Tagged>(board, "Goal").size(), 1u);  // the active one
    EXPECT_EQ(Utils::FindComponentsInChildrenWithTag<Tagged>(board, "Goal", true).size(), 2u);
    TestSupport::LogCapture log;
    EXPECT_TRUE(Utils::FindComponentsInChildrenWithTag<Tagged>(nullptr, "Goal").empty());
    EXPECT_TRUE(log.Contains("no parent", Engine::LogLevel::ERROR));
}

}  // namespace
