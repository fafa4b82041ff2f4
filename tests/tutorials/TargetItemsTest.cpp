// Which three items the basic gameplay lesson points at, on small piles built by hand: the easiest kind
// that shows three items to a finger from above, its highest three; and when no kind shows three, the
// hardest kind's first three, lifted onto the pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "hud/HudComponents.h"
#include "match/Board.h"
#include "tests/support/MatchFixture.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "tutorials/TutorialsComponents.h"
#include "ui/UiComponents.h"

namespace TutorialsTest {
namespace {

using Corvane::BasicGameplayTutorial;
using Corvane::Board;
using Corvane::Item;

class TargetItemsTest : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Corvane::RegisterUiComponents();
        Corvane::RegisterHudComponents();
        Corvane::RegisterTutorialsComponents();
        ASSERT_TRUE(Load("studio", 0));
        board().Load({"apple"}, GAME_AREA);
        board().Reset();
        Engine::Node* node = Engine::Resources::Instantiate("Prefabs/Tutorials/BasicGameplayTutorial");
        ASSERT_NE(node, nullptr);
        m_lesson = node->GetComponent<BasicGameplayTutorial>();
        ASSERT_TRUE(m_lesson->Init({"basicGameplay", "Basic Gameplay", Corvane::TutorialSequenceType::MAIN, ""}));
    }
    Board& board() { return *level().board(); }
    Item* Put(const char* id, float x, float z) {
        return board().AddItem(id, {x, 0.6f, z}, Engine::Quaternion::Euler(0, 0, 0), {0, 0, 0});
    }
    static std::vector<std::string> Ids(const std::vector<Item*>& items) {
        std::vector<std::string> ids;
        for (const Item* item : items) ids.push_back(item->id());
        return ids;
    }
    BasicGameplayTutorial& lesson() { return *m_lesson; }

private:
    BasicGameplayTutorial* m_lesson = nullptr;
};

TEST_F(TargetItemsTest, TheEasiestKindShowingThreeGivesItsTargetsNearestTheTopOfTheScreenFirst) {
    // Plums (difficulty 1) and pears (2) show three each, the easier apples (0) only two: plums it is.
    for (float x : {-3.0f, -1.5f, 0.0f}) Put("pear", x, 2.5f);
    Item* farPlum = Put("plum", 2.5f, 3.0f);
    Item* midPlum = Put("plum", 2.5f, 0.5f);
    Item* nearPlum = Put("plum", 2.5f, -2.0f);
    Put("apple", -3.0f, -2.5f);
    Put("apple", -1.5f, -2.5f);
    RunFor(2.0);
    const std::vector<Item*> targets = lesson().FindTargetItems();
    EXPECT_EQ(Ids(targets), (std::vector<std::string>{"plum", "plum", "plum"}));
    std::vector<Item*> plums{farPlum, midPlum, nearPlum};
    std::sort(plums.begin(), plums.end(),
              [](const Item* a, const Item* b) { return a->transform().position().z > b->transform().position().z; });
    EXPECT_EQ(targets, plums);  // where they came to rest, the largest z first
}

TEST_F(TargetItemsTest, WithNoKindShowingThreeTheHardestKindsFirstThreeAreLiftedNeverLower) {
    Put("apple", -3.0f, 0.0f);
    Put("apple", -1.5f, 0.0f);
    Item* first = Put("watermelon", 0.0f, -2.0f);
    Item* second = Put("watermelon", 1.5f, 2.0f);
    Put("plum", 3.0f, 0.0f);
    Put("plum", 3.0f, 2.5f);
    RunFor(2.0);
    const float firstY = first->transform().position().y, secondY = second->transform().position().y;
    const std::vector<Item*> targets = lesson().FindTargetItems();
    EXPECT_EQ(targets, (std::vector<Item*>{second, first}));  // only two of the hardest kind; the largest z first
    EXPECT_GE(first->transform().position().y, firstY);
    EXPECT_GE(second->transform().position().y, secondY);
    const Engine::Vector3 turned = first->transform().eulerAngles();
    const Engine::Vector3 expected = Engine::Quaternion::Euler(Item::DEFAULT_ATTACH_ROTATION).eulerAngles();
    EXPECT_NEAR(turned.x, expected.x, 0.01f);
    EXPECT_NEAR(turned.z, expected.z, 0.01f);
    EXPECT_FALSE(first->rigidbody()->isKinematic());
}

TEST_F(TargetItemsTest, AnEmptyPileGivesNoTargets) {
    EXPECT_TRUE(lesson().FindTargetItems().empty());
}

}  // namespace
}  // namespace TutorialsTest
