/*
 * Checks the two boosters that act on the items of the pile: the Magic Wand, which turns trios
 * into stars, and the Fan, which blows one kind into columns. Each test loads a match, plays to
 * seat 0's turn and only then calls SetPile, since that works on the board of the loaded level.
 * With a known pile the chosen items and their order can be foretold. The booster is then charged,
 * used and followed frame by frame, often up to the end of the turn, where it has to tidy up.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/boosters/Fan.h"
#include "match/boosters/MagicWand.h"
#include "tests/match/BoosterFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BoosterTesting;
using Corvane::Fan;
using Corvane::FanItemController;
using Corvane::MagicWand;

// Tests cast boosterOf(0) to MagicWand or Fan with static_cast, which is valid only because they
// seated that very kind with LoadWith.
class MoveTest : public BoosterMatch {
protected:
    void SetUp() override {
        BoosterMatch::SetUp();
        // These run before the test body, so a test can still set its own values.
        config().SetValue<int>("game.boosters.magicWand.chargesRequired", 1);
        config().SetValue<int>("game.boosters.fan.chargesRequired", 1);
    }
    // Charges and uses the current player's booster; the cue follows after the overlay's "In".
    void UseAndCue() {
        // Needs a running turn whose player has a booster, as the pointer is dereferenced
        // unchecked.
        Booster& booster = *level().currentPlayer()->booster;
        booster.CheatCharge();
        ASSERT_TRUE(level().UseBooster());
        // Returns in the first frame of the effect, early enough for a test to still change the
        // pile under it.
        ASSERT_TRUE(RunUntil([&] { return booster.animating(); }, 2));
    }
    // Counts by current id, so a converted item counts as a star and no longer as its old kind.
    // Empty slots are skipped.
    int CountOf(const std::string& id) {
        int n = 0;
        for (const auto& item : level().board()->items())
            if (item && item->id() == id) ++n;
        return n;
    }
};

// ---- Magic Wand

TEST_F(MoveTest, TheWandVisitsItsTriosFarthestFromTheTopLeftFirstAndTurnsThemIntoStars) {
    config().SetValue<int>("game.boosters.magicWand.itemsToConvert", 9);  // two trios on the pile: six
    config().SetValue<bool>("game.boosters.magicWand.restoreItems", true);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_WAND));
    ASSERT_TRUE(RunToTurnOf(0));
    // Larger z is farther from the player, so the apples form the far row and the pears the near
    // one. The two limes are one short of a trio and must stay untouched.
    SetPile({{"apple", Floor(-3, 2)},
             {"apple", Floor(-1, 2)},
             {"apple", Floor(1, 2)},
             {"pear", Floor(-3, -2)},
             {"pear", Floor(-1, -2)},
             {"pear", Floor(3, -2)},
             {"lime", Floor(2, 0)},
             {"lime", Floor(3, 1)}});
    Step(20);
    UseAndCue();
    auto& wand = static_cast<MagicWand&>(boosterOf(0));
    ASSERT_EQ(wand.items().size(), 6u);
    const Engine::Bounds box = level().board()->bounds();
    // The corner from which the visiting order is measured: smallest x, largest z.
    const Engine::Vector3 topLeft{box.min().x, 0, box.max().z};
    for (std::size_t i = 1; i < wand.items().size(); ++i) {
        EXPECT_GE((wand.items()[i - 1]->transform().position() - topLeft).magnitude(),
                  (wand.items()[i]->transform().position() - topLeft).magnitude());
    }
    EXPECT_EQ(wand.items().front()->id(), "pear");  // the far corner of the near row
    // The cursor's path ends by the corner opposite to topLeft, half a unit beyond the right side
    // and one unit in from the near edge.
    EXPECT_NEAR(wand.animationEnd().x, box.max().x + 0.5f, 1e-4f);
    EXPECT_NEAR(wand.animationEnd().z, box.min().z + 1.0f, 1e-4f);
    EXPECT_GT(wand.timeRemaining(), 0.0f);
    EXPECT_FALSE(level().player(0)->inputEnabled());
    ASSERT_TRUE(RunUntil([&] { return !wand.animating(); }, 3));
    EXPECT_EQ(CountOf(MagicWand::ITEM_ID), 6);
    EXPECT_EQ(CountOf("lime"), 2);
    // The wand keeps what the stars used to be, which the restoring at the turn's end draws on.
    EXPECT_EQ(wand.originalItems().size(), 6u);

    // Three stars are matched away; the three left turn back at the turn's end into the first sorted ids.
    std::vector<Item*> stars;
    // The stars are gathered first and removed afterwards, because RemoveItem changes the list
    // being walked here.
    for (const auto& item : level().board()->items())
        if (item && item->id() == MagicWand::ITEM_ID && stars.size() < 3) stars.push_back(item.get());
    for (Item* star : stars) {
        level().board()->RemoveItem(star);
        star->Destroy();
    }
    level().CheatTimeUp();
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 2));
    EXPECT_EQ(CountOf(MagicWand::ITEM_ID), 0);
    // The sorted ids are apple three times, then pear three times. Three stars are left and take
    // the first three, so all become apples, whichever stars were removed.
    EXPECT_EQ(CountOf("apple"), 3);
    EXPECT_EQ(CountOf("pear"), 0);
}

TEST_F(MoveTest, WithoutRestoringStarsStayStarsAndTheWandNeedsATrio) {
    config().SetValue<int>("game.boosters.magicWand.itemsToConvert", 3);
    config().SetValue<bool>("game.boosters.magicWand.restoreItems", false);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_WAND));
    ASSERT_TRUE(RunToTurnOf(0));
    SetPile({{"apple", Floor(-3, 2)}, {"apple", Floor(-1, 2)}, {"pear", Floor(1, 2)}, {"pear", Floor(2, 2)}});
    boosterOf(0).CheatCharge();
    EXPECT_FALSE(boosterOf(0).ready());  // four candidates would do, but no kind has three
    SetPile({{"apple", Floor(-3, 2)}, {"apple", Floor(-1, 2)}, {"apple", Floor(1, 2)}, {"pear", Floor(2, 2)}});
    // The setting is read again at the use, so a change after the load counts. One item makes 1 /
    // 3 = 0 whole trios.
    config().SetValue<int>("game.boosters.magicWand.itemsToConvert", 1);  // rounds to no trio
    EXPECT_FALSE(level().UseBooster());
    // A refused use costs no charge.
    EXPECT_EQ(boosterOf(0).current, 1);
    config().SetValue<int>("game.boosters.magicWand.itemsToConvert", 3);
    UseAndCue();
    ASSERT_TRUE(RunUntil([&] { return !boosterOf(0).animating(); }, 3));
    EXPECT_EQ(CountOf(MagicWand::ITEM_ID), 3);
    level().CheatTimeUp();
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 2));
    // With restoreItems off, the end of the turn leaves the stars alone.
    EXPECT_EQ(CountOf(MagicWand::ITEM_ID), 3);
}

TEST_F(MoveTest, AnItemGoneBeforeTheCursorReachesItIsSkipped) {
    config().SetValue<int>("game.boosters.magicWand.itemsToConvert", 3);
    ASSERT_TRUE(LoadWith(BoosterType::MAGIC_WAND));
    ASSERT_TRUE(RunToTurnOf(0));
    SetPile({{"apple", Floor(-3, 2)}, {"apple", Floor(-1, 2)}, {"apple", Floor(1, 2)}});
    Step(10);
    UseAndCue();
    auto& wand = static_cast<MagicWand&>(boosterOf(0));
    // The last item in visiting order, so the cursor has not reached it when it is taken away.
    Item* last = wand.items().back().get();
    level().board()->RemoveItem(last);
    last->Destroy();
    // Starts after the removal, so it hears only what the wand logs while it runs.
    TestSupport::LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return !wand.animating(); }, 3));
    EXPECT_EQ(CountOf(MagicWand::ITEM_ID), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::WARNING), 0);
}

// ---- Fan

TEST_F(MoveTest, TheFanBlowsTheKindWithTheMostIdleItemsIntoColumnsAtTheNearEdge) {
    ASSERT_TRUE(LoadWith(BoosterType::FAN));
    ASSERT_TRUE(RunToTurnOf(0));
    const Engine::Bounds g = level().board()->generationBounds();
    std::vector<std::pair<std::string, Engine::Vector3>> pile;
    // Six apples and six pears make a tie, which goes to the kind that comes first in the pile.
    for (int i = 0; i < 6; ++i) pile.push_back({"apple", Floor(-2.5f + static_cast<float>(i), 1.5f)});
    for (int i = 0; i < 6; ++i) pile.push_back({"pear", Floor(-2.5f + static_cast<float>(i), -1.0f)});
    auto items = SetPile(pile);
    Step(30);
    boosterOf(0).CheatCharge();
    ASSERT_TRUE(level().UseBooster());
    auto& fan = static_cast<Fan&>(boosterOf(0));
    // The items are chosen at the use, so the controllers exist before the cue.
    ASSERT_EQ(fan.controllers().size(), 6u);
    for (const auto& controller : fan.controllers()) EXPECT_EQ(controller.item()->id(), "apple");  // seen first
    int largest = 0;
    for (const auto& controller : fan.controllers()) largest = std::max(largest, controller.priority() + 1);
    // A priority is the rank within a column, counted from 0, so largest is the size of the
    // fullest column. If that holds two items, the time is 2.0 + 3 * 0.03 = 2.09 s.
    EXPECT_FLOAT_EQ(fan.totalTime(), 2.0f + static_cast<float>(largest + 1) * 0.03f);

    // Follow the item of rank 0 in its column: its rise stops at about 72.5 % of the way after 0.35 s.
    const FanItemController* first = nullptr;
    for (const auto& controller : fan.controllers())
        if (controller.priority() == 0) first = &controller;
    ASSERT_NE(first, nullptr);
    // Holds the item itself, since the fan drops its controllers at the end while the checks still
    // need the item.
    Engine::Ref<Item> watched = first->item();
    ASSERT_TRUE(RunUntil([&] { return fan.animating(); }, 2));
    const float startY = watched->transform().position().y;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The controller is looked up by its item in each frame, and a missing one counts as
            // not there yet.
            for (const auto& c : fan.controllers())
                if (c.item() == watched.get()) return c.state() == FanItemController::State::FLOATING_TIME;
            return false;
        },
        1));
    const float targetY = g.max().y;
    // The share of the way from the starting height to the top of the generation box.
    EXPECT_NEAR((watched->transform().position().y - startY) / (targetY - startY), 0.725f, 0.03f);

    // The slide ends at the near edge: the item's front reaches the edge (or its time is up).
    const float startZ = watched->transform().position().z;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& c : fan.controllers())
                if (c.item() == watched.get()) return c.state() == FanItemController::State::POST_DELAY;
            return false;
        },
        2));
    EXPECT_LT(watched->transform().position().z, startZ - 1.5f);
    EXPECT_LT(watched->colliders().front()->bounds().min().z, g.min().z + 0.5f);
    ASSERT_TRUE(RunUntil([&] { return boosterOf(0).state() == Booster::State::INACTIVE; }, 4));
    // The booster stays in its seat after the effect, so fan is still a valid reference; only its
    // controllers are gone.
    EXPECT_TRUE(fan.controllers().empty());
    // Gravity has them again: every one comes to rest.
    ASSERT_TRUE(RunUntil(
        [&] { return std::all_of(items.begin(), items.end(), [](const auto& item) { return item && item->idle(); }); },
        3));
    // Six apples and six pears: the fan moves items but removes none.
    EXPECT_EQ(level().board()->count(), 12);
}

TEST_F(MoveTest, TheFanSortsItemsIntoFourColumnsAcrossTheBoxClampedAtItsEdges) {
    ASSERT_TRUE(LoadWith(BoosterType::FAN));
    ASSERT_TRUE(RunToTurnOf(0));
    const Engine::Bounds g = level().board()->generationBounds();
    // The first item lies on the right edge and is clamped to column 3, the second lies outside on
    // the left and is clamped to column 0. The other two lie just left of the middle and share
    // column 1.
    auto items = SetPile({{"apple", {g.max().x, 0.6f, g.center.z}},
                          {"apple", {g.min().x - 0.5f, 0.6f, g.center.z}},
                          {"apple", {g.center.x - 0.1f, 0.6f, g.center.z + 1}},
                          {"apple", {g.center.x - 0.2f, 0.6f, g.center.z - 1}}});
    boosterOf(0).CheatCharge();
    ASSERT_TRUE(level().UseBooster());
    auto& fan = static_cast<Fan&>(boosterOf(0));
    ASSERT_EQ(fan.controllers().size(), 4u);
    // Column 0 (the one left of the box), then 1 (the two in the middle, nearest the edge first), then 3.
    EXPECT_EQ(fan.controllers()[0].item(), items[1].get());
    // The controllers run by column, then by rank. items[3] has the smaller z, so it is nearer the
    // edge and goes before items[2].
    EXPECT_EQ(fan.controllers()[1].item(), items[3].get());
    EXPECT_EQ(fan.controllers()[1].priority(), 0);
    EXPECT_EQ(fan.controllers()[2].item(), items[2].get());
    EXPECT_EQ(fan.controllers()[2].priority(), 1);
    // Column 2 is empty and takes no place in the list, so index 3 already belongs to column 3.
    EXPECT_EQ(fan.controllers()[3].item(), items[0].get());
}

TEST_F(MoveTest, ATurnEndDuringTheFanPutsEveryMovedItemBackToRest) {
    ASSERT_TRUE(LoadWith(BoosterType::FAN));
    ASSERT_TRUE(RunToTurnOf(0));
    std::vector<std::pair<std::string, Engine::Vector3>> pile;
    for (int i = 0; i < 4; ++i) pile.push_back({"apple", Floor(-2.0f + static_cast<float>(i), 1.0f)});
    auto items = SetPile(pile);
    // With the view announced, the Animate call below starts the effect at once, without the
    // overlay's 0.8 s.
    boosterOf(0).SetOverlayView(true);
    boosterOf(0).CheatCharge();
    ASSERT_TRUE(level().UseBooster());
    boosterOf(0).Animate({});
    // Long enough for the first item to be in the fan's hands, yet far from the effect's total of
    // over 2 s.
    RunFor(0.3);
    EXPECT_EQ(items[0]->state(), Item::State::MANIPULATE_BY_BOOST);
    level().CheatTimeUp();
    ASSERT_TRUE(RunUntilState(State::TURN_OUTRO, 2));
    // The items are IDLE as soon as the outro begins, with no extra frames to settle.
    for (const auto& item : items) EXPECT_EQ(item->state(), Item::State::IDLE);
    EXPECT_EQ(boosterOf(0).state(), Booster::State::INACTIVE);
}

}  // namespace
