// Bonus goals drawn from a real pile: three distinct normal kinds at random or easiest first, open goals
// kept while their kind is on the pile, a goal met by one matched trio, and the JSON forms.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "tests/match/MatchFixture.h"

namespace {

using Corvane::Board;
using Corvane::BonusItem;
using Corvane::BonusItems;
using Corvane::Item;

class BonusItemsTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        board = MakeBoard();
        ASSERT_NE(board, nullptr);
        changed = BonusItem::OnChanged.Subscribe(nullptr, [this](BonusItem&) { ++changes; });
        completed = BonusItem::OnCompleted.Subscribe(nullptr, [this](BonusItem& goal) { done.push_back(goal.id()); });
        loaded = BonusItems::OnLoaded.Subscribe(nullptr, [this](BonusItems&) { ++loads; });
    }
    void TearDown() override {
        changed.Reset();
        completed.Reset();
        loaded.Reset();
        MatchTest::TearDown();
    }
    int Slot(const std::string& id) const {
        for (std::size_t i = 0; i < goals.items().size(); ++i)
            if (goals.items()[i].id() == id) return static_cast<int>(i);
        return -1;
    }
    // A pile of the kinds given, one trio each, plus the stars that never become goals.
    void Pile(const std::vector<std::string>& kinds) {
        board->Reset();
        for (const std::string& kind : kinds)
            for (int i = 0; i < 3; ++i) board->AddItem(kind, Board::ItemPlacement::FLOOR);
        board->AddItem("magicWandStar", Board::ItemPlacement::FLOOR);
    }
    Item* Find(const std::string& id) {
        for (const auto& ref : board->items())
            if (ref && ref->id() == id) return ref.get();
        return nullptr;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> out;
        for (const BonusItem& goal : goals.items()) out.push_back(goal.id());
        return out;
    }

    Board* board = nullptr;
    BonusItems goals;
    int changes = 0;
    int loads = 0;
    std::vector<std::string> done;
    Engine::Subscription changed, completed, loaded;
};

TEST_F(BonusItemsTest, LoadDrawsThreeDistinctNormalKindsOfThePileAtRandom) {
    EXPECT_EQ(Ids(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(goals.selectionStrategy(), BonusItems::SelectionStrategy::RANDOM);
    EXPECT_TRUE(goals.IsComplete());  // empty goals count as met
    Pile({"apple", "dice", "puck", "banana", "egg"});
    std::set<std::string> seen;
    for (int seed = 0; seed < 12; ++seed) {
        goals.Reset();
        Engine::Random::InitState(seed);
        goals.Load(*board);
        const std::vector<std::string> ids = Ids();
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
        for (const BonusItem& goal : goals.items()) {
            EXPECT_EQ(goal.total(), 3);
            EXPECT_EQ(goal.remaining(), 3);
            EXPECT_NE(goal.id(), "magicWandStar");
        }
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen.size(), 5u);  // every kind comes up across draws
    EXPECT_EQ(loads, 12);
    EXPECT_EQ(goals.total(), 9);
    EXPECT_EQ(goals.remaining(), 9);
    EXPECT_FALSE(goals.IsComplete());
}

TEST_F(BonusItemsTest, TheEasiestKindsComeFirstWhileATutorialAsks) {
    Pile({"puck", "banana", "lime", "apple", "crystal"});  // difficulties 3, 2, 1, 0, 3
    goals.SetSelectionStrategy(BonusItems::SelectionStrategy::EASIEST);
    goals.Load(*board);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple", "lime", "banana"}));
}

TEST_F(BonusItemsTest, AGoalWhoseKindLeftThePileIsRefilledAndTheOthersKeepTheirCounts) {
    Pile({"apple", "dice", "puck", "banana"});
    goals.SetSelectionStrategy(BonusItems::SelectionStrategy::EASIEST);
    goals.Load(*board);
    ASSERT_EQ(Ids(), (std::vector<std::string>{"apple", "dice", "banana"}));  // 0, 1, 2
    goals.items()[0].Set("apple", 3, 2);                                      // one apple already submitted
    // The dice leave the pile.
    while (Item* dice = Find("dice")) {
        board->RemoveItem(dice);
        Engine::DestroyImmediate(&dice->node());
    }
    changes = 0;
    goals.Load(*board);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"apple", "puck", "banana"}));
    EXPECT_EQ(goals.items()[0].remaining(), 2);
    EXPECT_EQ(goals.items()[2].remaining(), 3);
    EXPECT_EQ(changes, 2);  // emptied, then refilled
}

TEST_F(BonusItemsTest, AMatchedTrioMeetsItsGoalAndAMetGoalTakesNoMore) {
    Pile({"apple", "dice"});  // only two normal kinds: the third goal stays empty
    goals.Load(*board);
    const int appleSlot = Slot("apple");
    const int diceSlot = Slot("dice");
    ASSERT_GE(appleSlot, 0);
    ASSERT_GE(diceSlot, 0);
    EXPECT_EQ(Slot(""), 3 - appleSlot - diceSlot);  // the one left
    EXPECT_TRUE(goals.Contains("apple", false));
    EXPECT_FALSE(goals.Contains("puck", true));
    std::vector<Item*> apples, dice;
    for (const auto& ref : board->items()) {
        if (ref->id() == "apple") apples.push_back(ref.get());
        if (ref->id() == "dice") dice.push_back(ref.get());
    }
    int completes = 0;
    auto all = BonusItems::OnComplete.Subscribe(nullptr, [&](BonusItems&) { ++completes; });
    for (Item* apple : apples) EXPECT_TRUE(goals.Submit(apple));
    EXPECT_EQ(done, (std::vector<std::string>{"apple"}));
    EXPECT_FALSE(goals.Contains("apple", false));  // met: a further apple trio is a normal match
    EXPECT_TRUE(goals.Contains("apple", true));
    EXPECT_FALSE(goals.Submit(apples[0]));
    EXPECT_FALSE(goals.IsComplete());
    EXPECT_EQ(goals.GetRemainingItems().size(), 1u);
    for (Item* d : dice) EXPECT_TRUE(goals.Submit(d));
    EXPECT_TRUE(goals.IsComplete());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(goals.GetRemainingItems().empty());
    EXPECT_FALSE(goals.Submit(nullptr));
    // A goal gives one back only after it took one.
    BonusItem& first = goals.items()[static_cast<std::size_t>(appleSlot)];
    EXPECT_TRUE(first.Revert(apples[0]));
    EXPECT_EQ(first.remaining(), 1);
    EXPECT_FALSE(first.Revert(dice[0]));
    // An empty pile empties every open goal.
    board->Reset();
    goals.Load(*board);
    std::vector<std::string> expected = {"", "", ""};
    expected[static_cast<std::size_t>(diceSlot)] = "dice";  // the met dice goal stays as it was
    EXPECT_EQ(Ids(), expected);
}

TEST_F(BonusItemsTest, GoalsReadAndWriteTheirJsonForms) {
    BonusItem goal;
    goal.Set("lime", 3, -1);  // a negative remaining means the total
    EXPECT_EQ(goal.remaining(), 3);
    EXPECT_EQ(goal.Serialize().dump(), R"({"id":"lime","total":3,"remaining":3})");
    const BonusItem read(Corvane::JsonView(Corvane::Json::parse(R"({"id": "egg", "remaining": 1})")));
    EXPECT_EQ(read.id(), "egg");
    EXPECT_EQ(read.total(), 0);
    EXPECT_EQ(read.remaining(), 1);
    Engine::Random::InitState(8);
    const BonusItem drawn("!fruit", 3);  // the id goes through the entry grammar
    const auto& tags = catalogue().GetProperties(drawn.id())->tags;
    EXPECT_NE(std::find(tags.begin(), tags.end(), "fruit"), tags.end());

    goals.items()[1].Set("dice", 3, 2);
    const Corvane::Json saved = goals.Serialize();
    EXPECT_EQ(
        saved.dump(),
        R"([{"id":"","total":0,"remaining":0},{"id":"dice","total":3,"remaining":2},{"id":"","total":0,"remaining":0}])");
    BonusItems copy;
    copy.Deserialize(Corvane::JsonView(saved));
    EXPECT_EQ(copy.Serialize(), saved);
    copy.Deserialize(Corvane::JsonView());
    EXPECT_TRUE(copy.items().empty());
    EXPECT_FALSE(copy.Submit(Find("dice")));
    EXPECT_TRUE(copy.IsComplete());
}

}  // namespace
