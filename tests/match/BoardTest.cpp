// The pile on the shipped board template, catalogue and configuration: the item scale rule, the item count
// by player progress (clamped), random and dynamic generation in whole trios reproducible by seed, refills,
// shuffle quotas, the bounds check, the star heap, refitting and the save form.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/ConstantForce.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "profile/Profile.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Board;
using Corvane::Config;
using Corvane::Item;
using Engine::Vector3;

// Drives a board built anew for each test through the inputs it reads: the player's progress, the
// configuration and the random seed. Progress sets the size of the pile and whether it is drawn at
// random or by difficulty, so it comes before Load. Tests that need a known pile call Load for the
// pool and the area, then Reset, then add items by hand or generate again. Kinds, Snapshot and
// Inside read the result from the board's item list, and the tests step the world where items must
// fall, shuffle or appear.
class BoardTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        board = MakeBoard();
        ASSERT_NE(board, nullptr);
    }
    // Writes to the profile singleton that the board consults, not to the board itself; a pile
    // already made does not change until the next Load.
    static void Progress(int level, int stageMatches) {
        Corvane::ProfilePlayer& player = Corvane::Profile::instance().player();
        player.SetLevel(level);
        player.stats().stageLevelsPlayed = stageMatches;
    }
    std::map<std::string, int> Kinds() const {
        std::map<std::string, int> kinds;
        for (const auto& ref : board->items())
            if (ref) ++kinds[ref->id()];
        return kinds;
    }
    // Every item's id and spot, in list order.
    std::vector<std::string> Snapshot() const {
        // The text form makes two piles comparable with one ==, to six decimals of position. The
        // id stands before the '@', where the save test cuts it off.
        std::vector<std::string> out;
        for (const auto& ref : board->items()) {
            const Vector3 p = ref->transform().position();
            out.push_back(ref->id() + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                          std::to_string(p.z));
        }
        return out;
    }
    bool Inside(const Item& item) const {
        const Engine::Bounds box = board->bounds();
        const Vector3 p = item.transform().position();
        // Tests the item's position, not its extent. The floor is taken as y = 0 with 0.05 to
        // spare, so an item that has sunk slightly into it still counts as inside.
        return p.x >= box.min().x && p.x <= box.max().x && p.z >= box.min().z && p.z <= box.max().z && p.y >= -0.05f &&
               p.y <= box.max().y;
    }
    // Every item removed from the pile and destroyed until `left` remain.
    void TakeAwayUntil(int left) {
        // The item leaves the list before its node is destroyed, so the board does not keep a
        // destroyed item. The loop ends because RemoveItem shortens the list that count()
        // measures.
        while (board->count() > left) {
            Item* item = board->items().back().get();
            board->RemoveItem(item);
            Engine::DestroyImmediate(&item->node());
        }
    }

    Board* board = nullptr;
    const std::vector<std::string> POOL = {"apple", "orange", "!toy", "", "dice"};
};

TEST_F(BoardTest, TheItemScaleFollowsTheWallAreaWithinItsLimits) {
    // The scale is the square root of area / 70.79608, held between 0.25 and 2. So 17.69902 is a
    // quarter of the reference area and gives 0.5, while 1000 would give about 3.76 and is cut to
    // 2.
    const std::vector<std::pair<float, float>> table = {{70.79608f, 1.0f}, {17.69902f, 0.5f},  {4.42475f, 0.25f},
                                                        {1.0f, 0.25f},     {283.18432f, 2.0f}, {1000.0f, 2.0f}};
    for (const auto& [area, scale] : table) EXPECT_NEAR(Board::ScaleForArea(area), scale, 1e-4f) << area;
    // Writing the scale takes the value in place of the area's root.
    board->SetScale(0.5f);
    EXPECT_NEAR(board->itemContainer()->transform().localScale().x, 0.5f, 1e-5f);
    board->SetScale(5.0f);
    EXPECT_NEAR(board->scale(), 2.0f, 1e-5f);
    // "game.board.itemScale" multiplies it.
    ASSERT_TRUE(Config::instance().Set("game.board.itemScale", 0.5));
    EXPECT_NEAR(Board::ScaleForArea(70.79608f), 0.5f, 1e-4f);
}

TEST_F(BoardTest, TheItemCountFollowsThePlayersProgressAndIsClamped) {
    struct Case {
        int level;
        int stageMatches;
        int expected;  // -1: a draw from "game.board.minItems" to "game.board.maxItems"
    };
    // Below level 5 the level alone decides in these rows: seven stage matches at level 1 still
    // give 36. At level 5 the stage matches take over, with 48 for none, 60 for two and a draw
    // from three on.
    const Case cases[] = {{0, 0, 30}, {1, 7, 36}, {4, 0, 54}, {5, 0, 48}, {5, 2, 60}, {5, 3, -1}, {9, 40, -1}};
    for (const Case& c : cases) {
        Progress(c.level, c.stageMatches);
        // Repeated so that a fixed row is seen not to vary and a drawn row gets many chances to
        // leave its range.
        for (int i = 0; i < 30; ++i) {
            const int count = board->GetItemsToGenerate();
            if (c.expected >= 0) {
                EXPECT_EQ(count, c.expected) << c.level << "/" << c.stageMatches;
            } else {
                EXPECT_GE(count, 54);
                EXPECT_LE(count, 75);
            }
        }
    }
    // A remote value cannot make a pile of a million items.
    ASSERT_TRUE(Config::instance().Set("game.board.minItems", 1000000));
    ASSERT_TRUE(Config::instance().Set("game.board.maxItems", 2000000));
    EXPECT_EQ(board->GetItemsToGenerate(), Board::MAX_ITEMS);
    // Player level 0 reads the key named level1. A negative amount is raised to zero.
    ASSERT_TRUE(Config::instance().Set("game.board.fixedItemsAmount.level1", -5));
    Progress(0, 0);
    EXPECT_EQ(board->GetItemsToGenerate(), 0);
}

TEST_F(BoardTest, ARandomPileHoldsWholeTriosAndRepeatsWithItsSeed) {
    Progress(0, 0);  // 30 items, random generation
    // The seed is set right before each Load, since any draw made in between would shift the ones
    // that follow and the two piles would differ.
    auto load = [&] {
        Engine::Random::InitState(4242);
        board->Load(POOL, GAME_AREA);
        return Snapshot();
    };
    const std::vector<std::string> first = load();
    EXPECT_EQ(board->originalCount(), 30);
    EXPECT_EQ(board->count(), 30);
    for (const auto& [id, n] : Kinds()) EXPECT_EQ(n % 3, 0) << id;
    // The plain ids of the pool: apple 0, orange 0, dice 1; the tag and the empty entry do not count.
    EXPECT_NEAR(board->baseDifficulty(), 1.0f / 3.0f, 1e-5f);
    // The items drop from the bottom of the generation box, inside the walls.
    for (const auto& ref : board->items()) {
        EXPECT_NEAR(ref->transform().position().y, 2.0f, 1e-4f);
        EXPECT_TRUE(Inside(*ref));
        EXPECT_EQ(ref->node().parent(), board->itemContainer());
    }
    EXPECT_EQ(load(), first);  // same seed: same kinds at the same spots
    Step();
    // childCount looks at the nodes in the container, not at the board's list: 60 here would mean
    // that the first pile had left its nodes behind.
    EXPECT_EQ(board->itemContainer()->childCount(), 30);  // the first pile is gone
}

TEST_F(BoardTest, CountsMakeWholeTriosOnly) {
    for (const auto& [asked, made] : std::vector<std::pair<int, int>>{{31, 30}, {2, 0}, {0, 0}, {3, 3}}) {
        board->Load(POOL, GAME_AREA);
        // Load is called for its pool; Reset then empties the pile but keeps that pool for
        // GenerateRandom. Of 31 items asked for, 31 / 3 = 10 trios give 30, and 2 items give none.
        board->Reset();
        board->SetOriginalCount(asked);
        board->GenerateRandom(false);
        EXPECT_EQ(board->count(), made) << asked;
    }
}

TEST_F(BoardTest, OneTagEntryGivesATrioOfOneKindEachTimeOrOneKindForADynamicPile) {
    const std::vector<std::string> pool = {"!gem"};
    Progress(0, 0);
    board->Load(pool, GAME_AREA);
    board->Reset();
    board->SetOriginalCount(9);
    Engine::Random::InitState(3);
    board->GenerateRandom(false);
    ASSERT_EQ(board->count(), 9);
    // Trios lie next to each other in the list, at 0 to 2, 3 to 5 and 6 to 8. Two trios may still
    // resolve to the same kind, so only the items within a trio are compared.
    for (int trio = 0; trio < 3; ++trio) {
        const std::string& kind = board->items()[trio * 3]->id();
        EXPECT_EQ(board->items()[trio * 3 + 1]->id(), kind);
        EXPECT_EQ(board->items()[trio * 3 + 2]->id(), kind);
    }
    // Reset keeps the original count as well as the pool, which is why the second pile has nine
    // items again without setting it.
    board->Reset();
    board->GenerateWithComplexity(false);
    EXPECT_EQ(Kinds().size(), 1u);  // one resolution for the whole pile
    EXPECT_EQ(board->count(), 9);
}

TEST_F(BoardTest, ADynamicPileLiesInItsDifficultyBandAndRepeatsWithItsSeed) {
    Progress(6, 5);  // at "game.board.dynamicComplexity.minimumLevel": 54 to 75 items
    const std::vector<std::string> pool = {"apple", "lime", "banana", "watermelon", "dice", "pear", "puck", "egg"};
    auto load = [&] {
        Engine::Random::InitState(99);
        board->Load(pool, GAME_AREA);
        return Snapshot();
    };
    const std::vector<std::string> first = load();
    EXPECT_EQ(board->count() % 3, 0);
    EXPECT_GE(board->count(), 54);
    EXPECT_EQ(load(), first);
    // The complexity is itself drawn during Load, so the test asks the board which one it got and
    // reads the limits from that one's keys.
    const Board::Complexity complexity = board->currentComplexity();
    const char* name = complexity == Board::Complexity::EASY     ? "easy"
                       : complexity == Board::Complexity::NORMAL ? "normal"
                                                                 : "hard";
    const std::string prefix = std::string("game.board.dynamicComplexity.") + name;
    const float low = Config::instance().GetValue<float>(prefix + ".thresholdMin", 0.0f);
    const float high = Config::instance().GetValue<float>(prefix + ".thresholdMax", 0.0f);
    const int repeatsMax = Config::instance().GetValue<int>(prefix + ".repeatsMax", 0);
    int sum = 0;
    for (const auto& [id, n] : Kinds()) {
        EXPECT_EQ(n % 3, 0);
        EXPECT_LE(n / 3, repeatsMax) << id;
        // The product is taken first and divided by three afterwards, which is exact because n is
        // a multiple of three. The sum thus counts each trio's difficulty once.
        sum += catalogue().GetProperties(id)->difficulty * n / 3;
    }
    const float d = board->baseDifficulty();  // (0+1+2+3+1+2+3+1) / 8
    EXPECT_NEAR(d, 13.0f / 8.0f, 1e-5f);
    const float trios = static_cast<float>(board->count() / 3);
    // The thresholds are percentages of the base difficulty, applied per trio. A minimum of 20
    // with d = 1.625, for example, asks for 1.95 per trio, or 35.1 over 18 trios. The 1e-3 absorbs
    // float rounding.
    EXPECT_GE(sum, (d + low * d / 100.0f) * trios - 1e-3f);
    EXPECT_LE(sum, (d + high * d / 100.0f) * trios + 1e-3f);

    // Below the minimum level the random generation runs and the complexity stays as it was.
    Progress(5, 5);
    board->Load(pool, GAME_AREA);
    EXPECT_EQ(board->currentComplexity(), complexity);
}

TEST_F(BoardTest, ABandNoDrawCanMeetFallsBackToAnUntestedDraw) {
    // With the other two chances at zero the draw must give easy, the one whose band is made
    // impossible below. The pool's base difficulty is 4 / 3, so a trio would have to average at
    // least 1.6 and at most 1.07.
    ASSERT_TRUE(Config::instance().Set("game.board.dynamicComplexity.easy.chance", 1.0));
    ASSERT_TRUE(Config::instance().Set("game.board.dynamicComplexity.normal.chance", 0.0));
    ASSERT_TRUE(Config::instance().Set("game.board.dynamicComplexity.hard.chance", 0.0));
    ASSERT_TRUE(Config::instance().Set("game.board.dynamicComplexity.easy.thresholdMin", 20.0));
    ASSERT_TRUE(Config::instance().Set("game.board.dynamicComplexity.easy.thresholdMax", -20.0));
    Progress(7, 5);
    board->Load({"apple", "dice", "puck"}, GAME_AREA);
    EXPECT_EQ(board->currentComplexity(), Board::Complexity::EASY);
    // The fallback still makes the full pile, rounded down to whole trios: an original count of 55
    // would give 54.
    EXPECT_EQ(board->count(), board->originalCount() / 3 * 3);
    EXPECT_GT(board->count(), 0);
}

TEST_F(BoardTest, AnEmptyPoolOrAnEntryWithoutAKindMakesNothingAndSaysSo) {
    Progress(0, 0);
    TestSupport::LogCapture log;
    board->Load({}, GAME_AREA);
    EXPECT_EQ(board->count(), 0);
    EXPECT_TRUE(log.Contains("has no item entries", Engine::LogLevel::WARNING));
    // The progress still selects random generation, where an entry without a kind costs its whole
    // trio. The pile may come out smaller than planned, but it holds apples alone and stays a
    // multiple of three.
    board->Load({"!nothing", "?", "apple"}, GAME_AREA);
    EXPECT_TRUE(log.Contains("resolves to no item kind", Engine::LogLevel::WARNING));
    for (const auto& [id, n] : Kinds()) EXPECT_EQ(id, "apple");
    EXPECT_EQ(board->count() % 3, 0);
    Progress(8, 8);  // dynamic: the entries that name no kind are left out of the draw
    board->Load({"!nothing", "?"}, GAME_AREA);
    EXPECT_EQ(board->count(), 0);
    EXPECT_TRUE(log.Contains("no entry of the board template names an item kind", Engine::LogLevel::WARNING));
}

TEST_F(BoardTest, CollectedTriosAreRefilledByTheWholeTrio) {
    Progress(0, 0);
    // The refill is (40 - left) / 3 whole trios: 34 leaves 6 missing and gets two trios, 35 leaves
    // 5 and gets one, 39 leaves 1 and gets none.
    for (const auto& [left, refilled] : std::vector<std::pair<int, int>>{{34, 6}, {35, 3}, {39, 0}}) {
        board->Load(POOL, GAME_AREA);
        // The refill measures against this number, not against the 42 items the pile is filled up
        // to below.
        board->SetOriginalCount(40);
        while (board->count() < 42) board->AddItem("apple", Board::ItemPlacement::RANDOM);
        TakeAwayUntil(left);
        std::vector<Item*> added;
        // Subscribed after the pile has been brought to its starting size, so that added holds the
        // refilled items and not the apples put in before.
        auto listen = Board::OnItemAdded.Subscribe(nullptr, [&](Item& item) { added.push_back(&item); });
        board->ReplaceCollectedItems();
        EXPECT_EQ(board->count(), left + refilled) << left;
        ASSERT_EQ(static_cast<int>(added.size()), refilled);
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(added[i]->id(), added[i / 3 * 3]->id());             // by the trio
            EXPECT_NEAR(added[i]->transform().position().y, 5.0f, 1e-4f);  // from the top of the box
        }
    }
}

TEST_F(BoardTest, AnAssistedShuffleLiftsGoalKindsAndSpecialItemsByTheirQuota) {
    Progress(0, 0);
    board->Load({"apple"}, GAME_AREA);
    // The loaded pile is cleared so that the kinds, their numbers and their order in the list are
    // known; the expected result below depends on that order.
    board->Reset();
    for (int i = 0; i < 4; ++i) board->AddItem("apple", Board::ItemPlacement::FLOOR);
    for (int i = 0; i < 3; ++i) board->AddItem("dice", Board::ItemPlacement::FLOOR);
    for (int i = 0; i < 3; ++i) board->AddItem("magicWandStar", Board::ItemPlacement::FLOOR);
    RunFor(2.0);
    Corvane::BonusItems goals;
    goals.items()[0].Set("apple", 3, 3);
    board->Shuffle(&goals, 0.5f);
    std::vector<std::string> lifted;
    for (const auto& ref : board->items()) {
        EXPECT_EQ(ref->state(), Item::State::SHUFFLING);
        // Every item enters SHUFFLING, so the state does not tell the lifted ones apart; the
        // ConstantForce component does.
        if (ref->node().GetComponent<Engine::ConstantForce>()) lifted.push_back(ref->id());
    }
    // ceil(3 x 0.5) = 2 apples, ceil(3 x 0.5) = 2 stars, in list order; no dice.
    EXPECT_EQ(lifted, (std::vector<std::string>{"apple", "apple", "magicWandStar", "magicWandStar"}));
    EXPECT_TRUE(board->items()[0]->node().GetComponent<Engine::ConstantForce>());
    EXPECT_FALSE(board->items()[2]->node().GetComponent<Engine::ConstantForce>());
    // Gives the first shuffle time to finish, since a force left over from it would look like a
    // lift by the second.
    RunFor(1.5);
    board->Shuffle(&goals, 0.0f);  // no assist: every item a plain shuffle
    for (const auto& ref : board->items()) EXPECT_FALSE(ref->node().GetComponent<Engine::ConstantForce>());
}

TEST_F(BoardTest, AnItemPushedOutOfTheWallsIsPutBackWithinHalfASecond) {
    Progress(0, 0);
    board->Load({"apple"}, GAME_AREA);
    board->Reset();
    // A duck of two colliders inside, an apple outside: two colliders for two items, yet one is missing.
    Item* duck = board->AddItem("duck", Board::ItemPlacement::FLOOR);
    Item* apple = board->AddItem("apple", Board::ItemPlacement::FLOOR);
    Item* held = board->AddItem("lime", Board::ItemPlacement::FLOOR);
    Item* hidden = board->AddItem("plum", Board::ItemPlacement::FLOOR);
    RunFor(1.5);
    ASSERT_TRUE(Inside(*duck));
    apple->transform().SetPosition({30, 0.3f, 0});
    held->transform().SetPosition({-30, 0.3f, 0});
    held->SetManipulateByBoost(true);  // animating: left where it is
    // Pushed out along z where the others went along x, so both directions of the walls are
    // covered.
    hidden->transform().SetPosition({0, 0.3f, 30});
    hidden->node().SetActive(false);  // inactive: left too
    const double start = Engine::Time::unscaledTime();
    while (!Inside(*apple) && Engine::Time::unscaledTime() - start < 1.0) Step();
    EXPECT_TRUE(Inside(*apple));
    // The loop above gives up after a full second, so a board that never acts fails here instead
    // of hanging. The 1e-6 covers rounding in the time sum.
    EXPECT_LE(Engine::Time::unscaledTime() - start, 0.5 + 1e-6);
    // Only the axis of the push is compared, because an item outside the walls may still change
    // its height.
    EXPECT_NEAR(held->transform().position().x, -30.0f, 1e-3f);
    EXPECT_NEAR(hidden->transform().position().z, 30.0f, 1e-3f);
}

TEST_F(BoardTest, TheStarHeapHoldsAtLeastFortyTwoStarsRunningBackToFront) {
    // One pile lies below the minimum of 42 and one above it: 10 items become 42 stars, 50 items
    // become 50.
    for (const auto& [pile, victory] : std::vector<std::pair<int, bool>>{{10, true}, {50, false}}) {
        Progress(0, 0);
        board->Load({"apple"}, GAME_AREA);
        board->Reset();
        for (int i = 0; i < pile; ++i) board->AddItem("dice", Board::ItemPlacement::RANDOM);
        RunFor(1.0);
        board->Clear(victory);
        const char* star = victory ? "winSequenceStarWin" : "winSequenceStarLose";
        int stars = 0;
        std::vector<std::pair<float, float>> zAndDelay;  // the stars' depth and their wait to appear
        for (const auto& ref : board->items()) {
            // Right after Clear the old items are still in the list while they shrink, so the
            // stars are picked out by id.
            if (ref->id() != star) continue;
            ++stars;
            EXPECT_TRUE(ref->state() == Item::State::APPEARING_DELAY || ref->state() == Item::State::APPEARING);
        }
        EXPECT_EQ(stars, std::max(pile, 42));
        // Stars come up back to front: watch which appear first.
        std::map<const Item*, double> appeared;
        const double start = Engine::Time::timeAsDouble();
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // Notes for each star the first frame on which it is no longer waiting; contains keeps
            // later frames from replacing that time.
            for (const auto& ref : board->items())
                if (ref && ref->id() == star && ref->state() != Item::State::APPEARING_DELAY &&
                    !appeared.contains(ref.get()))
                    appeared[ref.get()] = Engine::Time::timeAsDouble() - start;
        }
        float backSum = 0, frontSum = 0;
        int back = 0, front = 0;
        // The stars are split at the middle depth and the mean times of the two halves compared,
        // so single stars may appear out of order without failing the test.
        const float middle = board->generationBounds().center.z;
        for (const auto& [item, at] : appeared) {
            if (item->transform().localPosition().z > middle) {
                backSum += static_cast<float>(at), ++back;
            } else {
                frontSum += static_cast<float>(at), ++front;
            }
        }
        // Both halves must hold a star, or the means below would divide by zero.
        ASSERT_GT(back, 0);
        ASSERT_GT(front, 0);
        EXPECT_LT(backSum / back, frontSum / front);
        RunFor(1.0);  // the old items have shrunk away and left the list
        EXPECT_EQ(board->count(), std::max(pile, 42));
        for (const auto& ref : board->items()) EXPECT_EQ(ref->id(), star);
    }
}

TEST_F(BoardTest, ShrinkingTheGameAreaPlacesTheItemsAgainAndGrowingItLeavesThem) {
    Progress(0, 0);
    board->Load(POOL, GAME_AREA);
    RunFor(2.0);
    // Where the items lie in the container (whose scale follows the walls).
    auto local = [&] {
        std::vector<Vector3> out;
        for (const auto& ref : board->items()) out.push_back(ref->transform().localPosition());
        return out;
    };
    const std::vector<Vector3> resting = local();
    // Seen in perspective, an area whose bottom lies higher on the screen reaches farther: larger walls.
    const float before = board->bounds().extents.magnitude();
    board->SetGameArea({0, 420, 1080, 1200});
    ASSERT_GT(board->bounds().extents.magnitude(), before);
    // Compared exactly and with no frame in between, so any placing by SetGameArea itself would
    // show.
    EXPECT_EQ(local(), resting);
    board->SetGameArea({140, 360, 800, 900});
    ASSERT_LT(board->bounds().extents.magnitude(), before);
    int placed = 0;
    for (const auto& ref : board->items()) {
        const float y = ref->transform().position().y;
        // Height tells a newly placed item from a resting one: placing puts it between y = 2 and y
        // = 5, the generation box, while the items have had two seconds to fall.
        placed += (y >= 2.0f - 1e-4f && y <= 5.0f + 1e-4f) ? 1 : 0;
        EXPECT_TRUE(Inside(*ref));
    }
    EXPECT_EQ(placed, board->count());
}

TEST_F(BoardTest, TheSaveFormPutsThePileBack) {
    Progress(0, 0);
    board->Load(POOL, GAME_AREA);
    RunFor(1.0);
    Corvane::Json saved = board->Serialize();
    EXPECT_EQ(saved["itemPool"], Corvane::Json(POOL));
    EXPECT_EQ(saved["originalCount"], 30);
    ASSERT_EQ(saved["items"].size(), 30u);
    // Added behind the 30 real entries, so the saved list holds 31 and the loaded pile must still
    // come to 30.
    saved["items"].push_back(Corvane::Json{{"id", "unknownKind"}, {"position", "0,1,0"}, {"rotation", "0,0,0"}});
    // Taken before Deserialize replaces the pile, since the old items cannot be asked afterwards.
    const std::vector<std::string> before = Snapshot();
    board->Deserialize(Corvane::JsonView(saved));
    EXPECT_EQ(board->count(), 30);  // the unknown kind is skipped
    EXPECT_EQ(board->originalCount(), 30);
    EXPECT_EQ(board->itemPool(), POOL);
    std::vector<std::string> ids;
    for (const auto& ref : board->items()) ids.push_back(ref->id());
    // Compares the kinds in list order; the positions in the snapshot are cut off and not checked.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(before[i].substr(0, before[i].find('@')), ids[i]);
}

}  // namespace
