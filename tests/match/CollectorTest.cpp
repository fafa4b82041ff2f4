// The collector bar on the shipped bar, slot and pile templates, the item catalogue and the sound and effect
// catalogues: where a pick goes, the queue, merges with their events and effects, the full bar, ejecting,
// the items resting on the bar, the save form, and three picks of one kind from a generated pile that merge
// and score on real physics.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "match/Combo.h"
#include "profile/ProgressGateManager.h"
#include "tests/match/LevelDouble.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Board;
using Corvane::Collector;
using Corvane::CollectorSlot;
using Corvane::Config;
using Corvane::Item;
using SlotState = Corvane::CollectorSlot::State;

std::string Trio(const std::vector<Item*>& items) {
    std::string out;
    for (const Item* item : items) out += (out.empty() ? "" : " ") + (item ? item->id() : std::string("null"));
    return out;
}

class CollectorTest : public MatchTesting::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Engine::Node* bar = Engine::Resources::Instantiate("Prefabs/Game/Collector");
        ASSERT_NE(bar, nullptr);
        collector = bar->GetComponent<Collector>();
        ASSERT_NE(collector, nullptr);
        board = MakeBoard();  // its walls place the bar in front of the pile
        ASSERT_NE(board, nullptr);
        collector->Init(board, &bonus);
        combo = Engine::Node::Create("Combo")->AddComponent<Corvane::Combo>();
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::COMBO, true);
        combo->Load();
        combo->Reset(1);
        level = Engine::Node::Create("Level")->AddComponent<MatchTesting::LevelDouble>();
        level->Init(collector, combo, &bonus);
        Step();
    }

    // The kinds in the slots, left to right ("-" for an empty slot).
    std::vector<std::string> Bar() const {
        std::vector<std::string> out;
        for (const auto& slot : collector->slots())
            out.push_back(slot && slot->item() ? slot->item()->id() : std::string("-"));
        return out;
    }
    // A bar as a save form would hold it: kinds left to right, "-" empty.
    void LoadBar(const std::vector<std::string>& kinds) {
        Corvane::Json form = Corvane::Json::array();
        int order = 0;
        for (const std::string& kind : kinds) {
            Corvane::Json entry = Corvane::Json::object();
            entry["item"] = kind == "-" ? std::string() : kind;
            entry["order"] = kind == "-" ? -1 : order++;
            form.push_back(entry);
        }
        collector->Deserialize(form);
    }
    Item* Pick(const std::string& id) {
        Item* item = board->AddItem(id, Board::ItemPlacement::FLOOR);
        EXPECT_NE(item, nullptr) << id;
        if (item) item->Select();
        return item;
    }
    // Frames until the bar has nothing left to do (at most two seconds).
    void Settle() {
        for (int i = 0; i < 120 && (collector->animating() || collector->queueSize() > 0); ++i) Step();
        Step(2);
    }

    Corvane::BonusItems bonus;
    Collector* collector = nullptr;
    Board* board = nullptr;
    Corvane::Combo* combo = nullptr;
    MatchTesting::LevelDouble* level = nullptr;
};

TEST_F(CollectorTest, TheBarIsFiveSlotsFromTheirTemplatesSpacedAlongTheBar) {
    ASSERT_EQ(collector->size(), 5);
    const std::vector<float> xs = {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f};
    for (int i = 0; i < 5; ++i) {
        const CollectorSlot* slot = collector->slot(i);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->node().name(), "Slot" + std::to_string(i));
        EXPECT_NEAR(slot->transform().localPosition().x, xs[static_cast<std::size_t>(i)], 1e-5f);
        EXPECT_NEAR(slot->transform().localPosition().z, 0.45f, 1e-5f);
        ASSERT_NE(slot->attachLocator(), nullptr);
        EXPECT_EQ(slot->attachLocator()->name(), "Item");
        ASSERT_NE(slot->animator(), nullptr);
        EXPECT_TRUE(slot->animator()->HasState(0, CollectorSlot::BOUNCE_STATE));
        EXPECT_TRUE(slot->empty());
        EXPECT_EQ(slot->order(), -1);
    }
    EXPECT_EQ(collector->free(), 5);
    EXPECT_FALSE(collector->full());
}

// Where a pick goes: next to the rightmost item of its kind among the first four slots while the last slot
// is free, else the first free slot; then the grouping brings every kind together.
TEST_F(CollectorTest, APickGoesNextToItsKindOrIntoTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> bar;
        std::string pick;
        std::vector<std::string> afterPick;  // at once
        std::vector<std::string> grouped;    // once it has landed (when a trio starts merging or the bar fills)
        bool stops;                          // a trio starts merging or the bar is full (and then ejected)
    };
    const std::vector<Case> table = {
        {{"apple", "orange", "-", "-", "-"},
         "apple",
         {"apple", "apple", "orange", "-", "-"},
         {"apple", "apple", "orange", "-", "-"},
         false},
        {{"apple", "orange", "apple", "lime", "-"},
         "apple",
         {"apple", "orange", "apple", "apple", "lime"},
         {"apple", "apple", "apple", "orange", "lime"},
         true},
        {{"apple", "orange", "-", "lime", "plum"},
         "apple",
         {"apple", "orange", "apple", "lime", "plum"},
         {"apple", "apple", "orange", "lime", "plum"},
         true},
        {{"apple", "orange", "lime", "-", "-"},
         "plum",
         {"apple", "orange", "lime", "plum", "-"},
         {"apple", "orange", "lime", "plum", "-"},
         false},
        {{"-", "-", "-", "-", "-"}, "lemon", {"lemon", "-", "-", "-", "-"}, {"lemon", "-", "-", "-", "-"}, false},
    };
    level->SetEnabled(false);  // nobody scores or empties a full bar here
    for (const Case& row : table) {
        SCOPED_TRACE(row.pick + " into " + ::testing::PrintToString(row.bar));
        collector->Reset();
        LoadBar(row.bar);
        std::vector<std::string> atMatch;
        Engine::Subscription watchMatch = Collector::OnMatchStarted.Subscribe(
            nullptr, [&](Collector&, const std::vector<Item*>&) { atMatch = Bar(); });
        Engine::Subscription watchFull = Collector::OnFull.Subscribe(nullptr, [&](Collector&) { atMatch = Bar(); });
        Pick(row.pick);
        EXPECT_EQ(Bar(), row.afterPick);
        Settle();
        if (row.stops) {
            EXPECT_EQ(atMatch, row.grouped);
        } else {
            EXPECT_TRUE(atMatch.empty());
            EXPECT_EQ(Bar(), row.grouped);
        }
    }
}

TEST_F(CollectorTest, AFullBarQueuesThreePicksBouncesAFourthAndTakesTheQueueOnePerFrame) {
    LoadBar({"apple", "orange", "lime", "plum", "lemon"});
    ASSERT_TRUE(collector->full());
    std::vector<Item*> queued = {Pick("banana"), Pick("pear"), Pick("candy")};
    EXPECT_EQ(collector->queueSize(), 3);
    for (Item* item : queued) EXPECT_FALSE(item->interactable());
    Item* fourth = Pick("donut");
    EXPECT_EQ(collector->queueSize(), 3);
    EXPECT_EQ(fourth->state(), Item::State::FLYING);
    EXPECT_GT(fourth->velocity().y, 18.0f);  // thrown up and back onto the pile
    EXPECT_TRUE(fourth->interactable());

    ASSERT_TRUE(collector->Eject());
    EXPECT_EQ(collector->count(), 0);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(collector->count(), frame);
        EXPECT_EQ(collector->queueSize(), 3 - frame);
    }
    Settle();
    EXPECT_EQ(Bar(), (std::vector<std::string>{"banana", "pear", "candy", "-", "-"}));
}

TEST_F(CollectorTest, ThreeEqualNeighboursMergeOnceWithOnlyTheMiddleSlotPlayingTheCollect) {
    TestSupport::EventRecorder events;
    const auto trio = [](Collector&, const std::vector<Item*>& items) { return Trio(items); };
    events.Record("OnAdded", Collector::OnAdded, [](Collector&, Item& item) { return item.id(); })
        .Record("OnMatchStarted", Collector::OnMatchStarted, trio)
        .Record("OnMatchEnded", Collector::OnMatchEnded, trio);
    double startedAt = -1;
    double endedAt = -1;
    std::vector<bool> itemsAliveAtEnd;
    Engine::Subscription started = Collector::OnMatchStarted.Subscribe(
        nullptr, [&](Collector&, const std::vector<Item*>&) { startedAt = Engine::Time::timeAsDouble(); });
    Engine::Subscription ended =
        Collector::OnMatchEnded.Subscribe(nullptr, [&](Collector&, const std::vector<Item*>& items) {
            endedAt = Engine::Time::timeAsDouble();
            for (Item* item : items) itemsAliveAtEnd.push_back(item && !item->destroyed());
        });

    Pick("orange");
    Settle();
    std::vector<Engine::Ref<Item>> apples;
    for (int i = 0; i < 3; ++i) apples.emplace_back(Pick("apple"));
    // Run frame by frame to the end of the merge, watching the sound and the effect.
    int matchVoices = 0;
    bool collectEffect = false;
    for (int i = 0; i < 60 && endedAt < 0; ++i) Step();
    Step();
    matchVoices = PlayingCount("match");
    collectEffect = EffectPlaying("collect");

    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"OnAdded(orange)", "OnAdded(apple)", "OnAdded(apple)", "OnAdded(apple)",
                                        "OnMatchStarted(apple apple apple)", "OnMatchEnded(apple apple apple)"}));
    ASSERT_GE(startedAt, 0);
    EXPECT_GT(endedAt - startedAt, 0.0);
    EXPECT_LE(endedAt - startedAt, 0.02 + 1.0 / 60 + 1e-9);  // the first frame past the 0.02 s merge
    EXPECT_EQ(itemsAliveAtEnd, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(matchVoices, 1);
    EXPECT_FALSE(Playing("matchBonus"));
    EXPECT_TRUE(collectEffect);
    // The middle apple shrinks away; the side ones are gone at once.
    EXPECT_FALSE(apples[0]);
    ASSERT_TRUE(apples[1]);
    EXPECT_EQ(apples[1]->state(), Item::State::DISAPPEARING);
    EXPECT_FALSE(apples[2]);
    EXPECT_EQ(level->scores, (std::vector<int>{10}));

    Settle();
    EXPECT_EQ(Bar(), (std::vector<std::string>{"orange", "-", "-", "-", "-"}));  // nothing was left of the trio
    RunFor(0.3);
    EXPECT_FALSE(apples[1]);
}

TEST_F(CollectorTest, ABonusTrioPlaysTheBonusSound) {
    bonus.items()[0].Set("apple", 3);
    for (int i = 0; i < 3; ++i) Pick("apple");
    bool bonusSound = false;
    for (int i = 0; i < 60 && level->scores.empty(); ++i) Step();
    Step();
    bonusSound = Playing("matchBonus");
    EXPECT_TRUE(bonusSound);
    EXPECT_FALSE(Playing("match"));
    EXPECT_EQ(level->scores, (std::vector<int>{30}));
}

// A pick made while a trio merges in the part of the bar an insertion would shift takes the first free slot
// instead: the merging items stay where they are and the trio scores once.
TEST_F(CollectorTest, APickDuringAMergeLeavesTheMergingTrioInPlaceAndItScoresOnce) {
    LoadBar({"orange", "apple", "apple", "apple", "-"});
    int ended = 0;
    Engine::Subscription count =
        Collector::OnMatchEnded.Subscribe(nullptr, [&](Collector&, const std::vector<Item*>&) { ++ended; });
    Step();  // the trio starts merging
    ASSERT_EQ(collector->slot(1)->state(), SlotState::MERGING);
    Pick("orange");
    EXPECT_EQ(Bar(), (std::vector<std::string>{"orange", "apple", "apple", "apple", "orange"}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(collector->slot(i)->state(), SlotState::MERGING) << i;
    Settle();
    RunFor(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(level->scores, (std::vector<int>{10}));
    EXPECT_EQ(Bar(), (std::vector<std::string>{"orange", "orange", "-", "-", "-"}));
}

TEST_F(CollectorTest, FiveAttachedWithoutATrioRaiseFullOnceAndEveryItemIsEjectedWithSpin) {
    // The level (here its stand-in) ejects the bar from inside the raise of OnFull.
    TestSupport::EventRecorder events;
    events.Record("OnRemoved", Collector::OnRemoved, [](Collector&, Item* item) { return item ? item->id() : "none"; });
    int fullRaises = 0;
    Engine::Subscription full = Collector::OnFull.Subscribe(nullptr, [&](Collector&) { ++fullRaises; });
    std::vector<Engine::Ref<Item>> items;
    std::vector<float> spins;  // each ejected item's spin the moment it left
    Engine::Subscription watch = Item::OnEjected.Subscribe(
        nullptr, [&](Item& item) { spins.push_back(item.rigidbody()->angularVelocity().magnitude()); });
    for (const char* id : {"apple", "orange", "apple", "lime", "plum"}) {
        items.emplace_back(Pick(id));
        Step(3);
    }
    Settle();
    RunFor(0.5);
    EXPECT_EQ(fullRaises, 1);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"OnRemoved(apple)", "OnRemoved(apple)", "OnRemoved(orange)",
                                                       "OnRemoved(lime)", "OnRemoved(plum)"}));
    EXPECT_EQ(level->fullBars, 1);
    EXPECT_EQ(collector->count(), 0);
    ASSERT_EQ(spins.size(), 5u);
    for (float spin : spins) EXPECT_NEAR(spin, 45.0f, 0.01f);
    for (const auto& item : items) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->transform().parent(), &board->itemContainer()->transform());
        EXPECT_NE(std::find_if(board->items().begin(), board->items().end(),
                               [&](const Engine::Ref<Item>& ref) { return ref.get() == item.get(); }),
                  board->items().end());
    }
}

TEST_F(CollectorTest, EjectingAnEmptyBarDoesNothing) {
    bool sound = false;
    EXPECT_FALSE(collector->Eject());
    sound = Playing("eject");
    EXPECT_FALSE(sound);
    EXPECT_FALSE(collector->Undo());
}

// At the end of a turn the level ejects the bar and then the queue: picks still waiting when the clock ran
// out go back onto the pile instead of landing in the next player's bar.
TEST_F(CollectorTest, TheQueueIsFlushedAtTheEndOfATurn) {
    LoadBar({"apple", "orange", "lime", "plum", "lemon"});
    std::vector<Engine::Ref<Item>> waiting = {Pick("banana"), Pick("pear")};
    ASSERT_EQ(collector->queueSize(), 2);

    EXPECT_TRUE(collector->Eject());
    EXPECT_EQ(collector->EjectQueue(), 2);
    EXPECT_EQ(collector->queueSize(), 0);
    for (const auto& item : waiting) {
        EXPECT_EQ(item->state(), Item::State::FLYING);
        EXPECT_TRUE(item->interactable());
    }
    Settle();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(collector->EjectQueue(), 0);
}

TEST_F(CollectorTest, UndoEjectsTheLastInsertedItemAndTheBarCloses) {
    for (const char* id : {"apple", "orange", "lime"}) {
        Pick(id);
        Settle();
    }
    ASSERT_EQ(Bar(), (std::vector<std::string>{"apple", "orange", "lime", "-", "-"}));
    Pick("apple");  // goes next to the first apple, so it is the latest in slot 1
    Settle();
    ASSERT_EQ(Bar(), (std::vector<std::string>{"apple", "apple", "orange", "lime", "-"}));
    EXPECT_TRUE(collector->Undo());
    Settle();
    EXPECT_EQ(Bar(), (std::vector<std::string>{"apple", "orange", "lime", "-", "-"}));
}

TEST_F(CollectorTest, TheWaveBouncesTheSlotsOnConsecutiveFramesFromTheLeft) {
    for (const auto& slot : collector->slots()) slot->animator()->Play("Idle");
    collector->PlayWaveEffect();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        for (int i = 0; i < 5; ++i) {
            const bool bounced =
                collector->slot(i)->animator()->GetCurrentAnimatorStateInfo().IsName(CollectorSlot::BOUNCE_STATE);
            EXPECT_EQ(bounced, i <= frame) << "frame " << frame << " slot " << i;
        }
    }
}

TEST_F(CollectorTest, TheSaveFormKeepsKindsAndOrdersAndAWrongShapeEmptiesTheBar) {
    LoadBar({"apple", "-", "orange", "-", "lime"});
    const Corvane::Json form = collector->Serialize();
    ASSERT_EQ(form.size(), 5u);
    EXPECT_EQ(form[2]["item"], "orange");
    EXPECT_EQ(form[2]["order"], 1);
    EXPECT_EQ(form[1]["item"], "");
    EXPECT_EQ(collector->slot(4)->state(), SlotState::ATTACHED);

    // The counter goes on after the highest order read.
    Pick("plum");
    EXPECT_EQ(collector->slot(1)->order(), 3);

    TestSupport::LogCapture log;
    collector->Deserialize(Corvane::Json::array({Corvane::Json::object()}));
    EXPECT_EQ(collector->count(), 0);
    EXPECT_TRUE(log.Contains("collector save form"));
}

TEST_F(CollectorTest, AnItemLyingOnTheBarIsThrownBackOntoThePile) {
    const Engine::Bounds bar = collector->bounds();
    Item* item = Make("apple", {bar.center.x, bar.max().y + 0.4f, bar.center.z});
    item->transform().SetParent(&board->itemContainer()->transform(), true);
    for (int i = 0; i < 60 && item->state() != Item::State::FLYING; ++i) Step();
    ASSERT_EQ(item->state(), Item::State::FLYING);
    EXPECT_GT(item->velocity().z, 3.0f);  // towards the pile
}

// The whole path on real physics: a pile generated from the shipped stage's kinds settles, three items of
// one kind are picked where a ray from the camera meets them, fly into the bar, merge and score.
TEST_F(CollectorTest, ThreeItemsOfOneKindPickedFromAGeneratedPileMergeAndScore) {
    board->Load({"apple", "orange", "lime", "plum"}, GAME_AREA);
    ASSERT_GE(board->count(), 9);
    RunFor(3.0);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    const std::uint32_t mask = board->itemLayerMask();
    std::vector<Engine::Ref<Item>> picked;
    for (int attempt = 0; attempt < 200 && picked.size() < 3; ++attempt) {
        // The visible item of the kind nearest the camera, hit through its projected point.
        Item* chosen = nullptr;
        for (const auto& ref : board->items()) {
            Item* item = ref.get();
            if (!item || item->id() != "apple" || !item->idle() || !item->interactable()) continue;
            const Engine::Vector3 screen = camera->WorldToScreenPoint(item->transform().position());
            const Engine::Ray ray = camera->ScreenPointToRay(screen);
            Engine::RaycastHit hit;
            if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.0f, mask)) continue;
            if (hit.collider && hit.collider->node().GetComponentInParent<Item>() == item) {
                chosen = item;
                break;
            }
        }
        if (chosen) {
            chosen->Select();
            picked.emplace_back(chosen);
        }
        Step(10);
    }
    ASSERT_EQ(picked.size(), 3u) << "three apples in sight of the camera";
    const int before = board->count();
    RunFor(1.0);
    EXPECT_EQ(level->scores, (std::vector<int>{10}));
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(board->count(), before);  // the trio left the pile when it was picked
    for (const auto& item : picked) EXPECT_FALSE(item);
}

}  // namespace
