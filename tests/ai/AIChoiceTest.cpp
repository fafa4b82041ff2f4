// What the AI sees and what it picks, on piles laid out by hand on the real match scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ai/TunedAIPlayer.h"
#include "engine/render/Camera.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::Item;
using Corvane::TunedAIPlayer;

// Lays small piles on the floor of a loaded match, asks the AI for a decision and reads back the
// queue of items it means to tap. Most tests call the decision methods directly, so no turn has to
// run; the alternation test plays the match instead and reads the log of taps. The parameter row
// goes in before the decision, and its chances are set to 0 or 1 where a draw would otherwise blur
// the result. Queues are compared in order, since the order is the order of tapping.
class AIChoiceTest : public AiTesting::AIMatchTest {
protected:
    void SetUp() override {
        AIMatchTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function; without this check
        // the load would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Load("studio", 5, 13));
    }

    static std::vector<std::string> Ids(const std::vector<Item*>& items) {
        std::vector<std::string> ids;
        for (const Item* item : items) ids.push_back(item->id());
        return ids;
    }
};

TEST_F(AIChoiceTest, ItemCoveredFromTheCameraIsUnseenUntilTheCoverLeaves) {
    Corvane::AIParameters row = PlainRow();
    row.sphereCastCount = 0;
    ai().SetParameters(row);
    const auto items = LayOut({{"apple", Floor(0.5f, 0.5f)}, {"lime", Floor(0.1f, 0.9f)}});
    EXPECT_TRUE(ai().IsItemVisible(items[0]));

    // A watermelon held between the camera and the apple hides it.
    const Engine::Vector3 eye = Engine::Camera::main()->transform().position();
    const Engine::Vector3 apple = items[0]->transform().position();
    // The cover sits 3 units from the apple on the straight line to the camera, so with the camera
    // 10 units away it hangs 7 units in front of it. The camera must be farther than 3 units for
    // this to hide anything.
    const Engine::Vector3 between = apple + (eye - apple).normalized() * 3.0f;
    Item* cover = level().board()->AddItem("watermelon", between, Engine::Quaternion::identity, Engine::Vector3::zero);
    // No Step runs between adding the cover and the next query, so its position is handed to
    // physics by hand.
    Engine::Physics::SyncTransforms();
    EXPECT_FALSE(ai().IsItemVisible(items[0]));
    EXPECT_TRUE(ai().IsItemVisible(cover));
    ai().FindVisibleItems();
    EXPECT_EQ(Ids(ai().visibleItems()), (std::vector<std::string>{"lime", "watermelon"}));

    level().board()->RemoveItem(cover);
    // The cover is still read after RemoveItem, which takes it off the board but leaves its node
    // in the scene. The node has to go too, and the Step lets that take effect before the apple is
    // looked for again.
    Engine::Destroy(&cover->node());
    Step();
    EXPECT_TRUE(ai().IsItemVisible(items[0]));

    items[1]->SetInteractable(false);  // in the bar, or appearing: not for tapping
    EXPECT_FALSE(ai().IsItemVisible(items[1]));
    EXPECT_FALSE(ai().IsItemVisible(nullptr));
}

TEST_F(AIChoiceTest, SearchPrefersAStreakThenATrioThenAPairThenASingle) {
    struct Case {
        const char* name;
        std::vector<std::string> pile;  // laid out in a row across the floor
        float streakChance;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {"five of a kind make a streak",
         {"banana", "apple", "apple", "lime", "apple", "apple", "banana", "apple"},
         1.0f,
         {"apple", "apple", "apple", "apple", "apple"}},
        {"without the streak draw five make a trio",
         {"banana", "apple", "apple", "lime", "apple", "apple", "banana", "apple"},
         0.0f,
         {"apple", "apple", "apple"}},
        {"four are no streak", {"apple", "apple", "lime", "apple", "apple"}, 1.0f, {"apple", "apple", "apple"}},
        {"a pair", {"lime", "banana", "apple", "banana"}, 1.0f, {"banana", "banana"}},
        {"a single, the first seen", {"lime", "banana", "apple"}, 1.0f, {"lime"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Corvane::AIParameters row = PlainRow();
        // The same chance in all three entries keeps the result independent of which entry the
        // search reads.
        row.streakChance = {c.streakChance, c.streakChance, c.streakChance};
        ai().SetParameters(row);
        std::vector<std::pair<std::string, Engine::Vector3>> pile;
        for (std::size_t i = 0; i < c.pile.size(); ++i) {
            // Neighbours lie 0.1 of the floor apart: index 0 at 0.1, index 7 at 0.1 + 0.8 * 7 / 8
            // = 0.8.
            pile.push_back({c.pile[i], Floor(0.1f + 0.8f * static_cast<float>(i) / 8.0f, 0.5f)});
        }
        // The cases share one level, so each expected queue relies on LayOut clearing the pile
        // before it; apples left over would turn the pair case into a trio.
        const auto items = LayOut(pile);
        level().round = 0;  // as in the first round's turns
        ASSERT_TRUE(ai().TryFindingMatch());
        const std::vector<Item*> queue = ai().itemsToSelect();
        EXPECT_EQ(Ids(queue), c.queued);
        if (c.queued.size() == 5) {
            // A nearest-neighbour chain from the first apple in board order.
            EXPECT_EQ(queue.front(), items[1]);
            // No item later in the queue may be nearer to the previous pick than the one chosen
            // next; equal distances pass. Here the apples lie at 0.2, 0.3, 0.5, 0.6 and 0.8, so
            // the chain runs from left to right.
            for (std::size_t i = 1; i < queue.size(); ++i) {
                const Engine::Vector3 from = queue[i - 1]->transform().position();
                for (std::size_t j = i + 1; j < queue.size(); ++j) {
                    EXPECT_LE((queue[i]->transform().position() - from).sqrMagnitude(),
                              (queue[j]->transform().position() - from).sqrMagnitude());
                }
            }
        }
    }
}

TEST_F(AIChoiceTest, TrioIsTheTightestThreeOfTheKind) {
    ai().SetParameters(PlainRow());
    // In fractions of the floor the three near apples span 0.5 * 0.1 * 0.1 = 0.005, while the
    // smallest triangle that includes the far apple covers 0.01375.
    const auto items = LayOut({{"apple", Floor(0.1f, 0.9f)},
                               {"apple", Floor(0.5f, 0.45f)},
                               {"lime", Floor(0.9f, 0.1f)},
                               {"apple", Floor(0.6f, 0.45f)},
                               {"apple", Floor(0.55f, 0.55f)}});
    ASSERT_TRUE(ai().TryFindingMatch());
    std::vector<Item*> queue = ai().itemsToSelect();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(std::count(queue.begin(), queue.end(), items[0]), 0);  // the far apple is left

    // The cluster helpers on their own.
    std::vector<Item*> none;
    EXPECT_TRUE(TunedAIPlayer::GetBestCluster(none, 12).empty());
    EXPECT_TRUE(TunedAIPlayer::SortByProximity(none).empty());
    // Two items form no triangle; an infinite area keeps such a group from winning a search for
    // the smallest.
    EXPECT_EQ(TunedAIPlayer::GetTriangleArea({items[0], items[1]}), std::numeric_limits<float>::infinity());
    // Distances between floor corners turn the fractions into world units, so the expected area
    // holds for a play area of any size.
    const float width = (Floor(1, 0) - Floor(0, 0)).magnitude();
    const float depth = (Floor(0, 1) - Floor(0, 0)).magnitude();
    // Apples at (0.5, 0.45), (0.6, 0.45), (0.55, 0.55) of the floor: half of 0.1 x 0.1 of its size.
    EXPECT_NEAR(TunedAIPlayer::GetTriangleArea({items[1], items[3], items[4]}), 0.5f * 0.1f * width * 0.1f * depth,
                1e-3f);
}

TEST_F(AIChoiceTest, SuccessiveDecisionsAlternateBetweenTheFirstTwoTrios) {
    // Apples (difficulty 0) come before watermelons (difficulty 3) in candidate order.
    ai().SetParameters(PlainRow());
    std::vector<std::pair<std::string, Engine::Vector3>> pile;
    // Six apples leave a complete apple trio after the first decision. With three, the watermelons
    // would come second even without any alternation.
    for (int i = 0; i < 6; ++i) pile.push_back({"apple", Floor(0.1f + 0.08f * static_cast<float>(i), 0.3f)});
    for (int i = 0; i < 3; ++i) pile.push_back({"watermelon", Floor(0.2f + 0.2f * static_cast<float>(i), 0.7f)});
    level().Unload();
    ASSERT_TRUE(Load("studio", 5, 13));
    LayOut(pile);
    // Set before Play, so that the AI takes the first turn and its decisions start at once.
    level().startingPlayerIndex = Corvane::Level::OPPONENT_INDEX;
    ai().SetParameters(PlainRow());
    TapLog log;
    level().Play();
    // Six taps are two decisions of three. The log exists before Play, so it catches the first
    // tap.
    ASSERT_TRUE(RunUntil([&] { return log.taps.size() == 6; }, 30.0));
    std::vector<std::string> ids;
    for (const auto& tap : log.taps) ids.push_back(tap.second);
    EXPECT_EQ(ids, (std::vector<std::string>{"apple", "apple", "apple", "watermelon", "watermelon", "watermelon"}));
}

TEST_F(AIChoiceTest, MistakeSpoilsATrioWithTheNearestOtherKind) {
    struct Case {
        float halt;
        std::size_t size;  // with the halt the rest of the trio is dropped
    };
    // Without the halt the banana is slipped in and all three apples stay, making 4. With it the
    // queue ends at the banana: at position 1 it holds 2 items, at position 2 it holds 3. The size
    // depends on the draw, so 0 here only means "use k + 1".
    for (const Case& c : {Case{0.0f, 4}, Case{1.0f, 0}}) {
        SCOPED_TRACE("halt " + std::to_string(c.halt));
        Corvane::AIParameters row = PlainRow();
        row.mistakeChance = 1.0f;
        row.haltOnMistake = c.halt;
        ai().SetParameters(row);
        // The banana is nearer than the lime to each of the apples, so the expected wrong pick is
        // the same whichever apple the draw displaces.
        const auto items = LayOut({{"apple", Floor(0.3f, 0.5f)},
                                   {"apple", Floor(0.4f, 0.5f)},
                                   {"apple", Floor(0.5f, 0.5f)},
                                   {"banana", Floor(0.45f, 0.6f)},
                                   {"lime", Floor(0.9f, 0.9f)}});
        ASSERT_TRUE(ai().TryFindingMatch());
        const std::vector<Item*> queue = ai().itemsToSelect();
        const auto wrong = std::find(queue.begin(), queue.end(), items[3]);
        ASSERT_NE(wrong, queue.end());  // the banana, nearest the apple it displaced
        const auto k = static_cast<std::size_t>(wrong - queue.begin());
        // The mistake comes after at least one right apple and before the last, never first.
        EXPECT_TRUE(k == 1 || k == 2);
        EXPECT_EQ(queue.size(), c.size ? c.size : k + 1);
        EXPECT_EQ(std::count(queue.begin(), queue.end(), items[4]), 0);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (i != k) {
                EXPECT_EQ(queue[i]->id(), "apple");
            }
        }
    }
}

TEST_F(AIChoiceTest, CorrectionCompletesTheKindWaitingInTheBar) {
    Corvane::AIParameters row = PlainRow();
    row.correctMistakeChance = {1.0f};
    ai().SetParameters(row);
    const auto items = LayOut({{"apple", Floor(0.3f, 0.5f)},
                               {"lime", Floor(0.6f, 0.6f)},
                               {"apple", Floor(0.8f, 0.3f)},
                               {"apple", Floor(0.2f, 0.8f)},
                               {"apple", Floor(0.5f, 0.2f)}});
    EXPECT_FALSE(ai().TryCorrectingMistake());  // nothing in the bar to repair
    level().Play();
    items[0]->Select();  // the bar takes it
    // The apple now belongs to the bar; left on the board it could be picked again to complete its
    // own kind.
    level().board()->RemoveItem(items[0]);
    Corvane::Collector& bar = *level().collector();
    // Waits until the apple has landed, so the correction sees a settled bar with one item in it.
    ASSERT_TRUE(RunUntil([&] { return bar.count() == 1 && !bar.animating(); }, 5.0));
    ASSERT_TRUE(ai().TryCorrectingMistake());
    // One apple waits in the bar, so two more complete the three. By proximity items[2] at (0.8,
    // 0.3) would go with items[4] at (0.5, 0.2), not with items[3] at (0.2, 0.8).
    EXPECT_EQ(ai().itemsToSelect(), (std::vector<Item*>{items[2], items[3]}));  // board order, not proximity

    // Without the chance the bar is left as it is and the queue untouched.
    row.correctMistakeChance = {0.0f};
    ai().SetParameters(row);
    EXPECT_FALSE(ai().TryCorrectingMistake());
    // No Step has run since the successful correction, so these two are still its picks; a refused
    // correction does not clear the queue.
    EXPECT_EQ(ai().itemsToSelect().size(), 2u);
}

}  // namespace
