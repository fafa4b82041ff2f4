// The idle hint in a real seeded match: when it shows, what it picks, how its copies look, and what stops
// and restarts it. At player level 2 the shipped delay is 6 s ("game.autoHint.delayForLevel3").
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/Config.h"
#include "match/AutoHint.h"
#include "match/Collector.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "tests/support/MatchFixture.h"

namespace {

using Corvane::AutoHint;
using Corvane::Item;
using Corvane::Level;
using HintState = Corvane::AutoHint::State;
using State = Corvane::Level::State;

class AutoHintTest : public TestSupport::MatchFixture {
protected:
    AutoHint& hint() { return *level().autoHint(); }

    // A match at player level 2 in its first turn, the local player's.
    void StartFirstTurn() {
        ASSERT_TRUE(Load("studio", 2));
        ASSERT_NE(level().autoHint(), nullptr);
        level().Play();
        ASSERT_TRUE(RunUntilState(State::TURN, 10));
        ASSERT_EQ(level().currentPlayerIndex, 0);
    }
    static int ShownCopies(const AutoHint& hint) {
        return static_cast<int>(std::count_if(hint.hintItems().begin(), hint.hintItems().end(), [](const auto& copy) {
            return copy.copy() && copy.copy()->activeSelf();
        }));
    }
};

TEST_F(AutoHintTest, AfterTheDelayThreeTopItemsOfOneKindFlashInTurn) {
    StartFirstTurn();
    EXPECT_EQ(hint().state(), HintState::DELAY);
    EXPECT_FLOAT_EQ(hint().delay(), 6.0f);

    std::vector<Item*> hinted;
    float turnTimeAtHint = -1.0f;
    Engine::Subscription shown = AutoHint::OnActivated.Subscribe(nullptr, [&](const std::vector<Item*>& items) {
        hinted = items;
        turnTimeAtHint = level().timeElapsed();
    });
    ASSERT_TRUE(RunUntil([&] { return !hinted.empty(); }, 8.0));
    EXPECT_NEAR(turnTimeAtHint, 6.0f, 1.5f / 60.0f);
    EXPECT_EQ(level().stats().hintsShown, 1);

    // Three items of one kind, each still with more than two of its kind on the pile.
    ASSERT_EQ(hinted.size(), 3u);
    EXPECT_EQ(hinted[0]->id(), hinted[1]->id());
    EXPECT_EQ(hinted[0]->id(), hinted[2]->id());
    EXPECT_NE(hinted[0], hinted[1]);
    EXPECT_NE(hinted[1], hinted[2]);
    // Each lies on top: a cast straight down onto it, against the pile's items only, meets it first.
    const std::uint32_t items = Engine::LayerMask::GetMask({"Item"});
    for (Item* item : hinted) {
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::Physics::SphereCast(item->transform().position() + Engine::Vector3(0, 8, 0), 0.4f,
                                                Engine::Vector3(0, -1, 0), hit, 20.0f, items));
        EXPECT_EQ(hit.node->GetComponentInParent<Item>(), item);
    }

    // The copies: the kind's template over each item, outlined, without body or collider, 1.1 x its size.
    ASSERT_EQ(hint().hintItems().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const AutoHint::HintItem& copy = hint().hintItems()[i];
        EXPECT_EQ(copy.origItem(), hinted[i]);
        ASSERT_NE(copy.copy(), nullptr);
        EXPECT_EQ(copy.copy()->parent(), hinted[i]->node().parent());
        EXPECT_TRUE(copy.copy()->GetComponentsInChildren<Engine::Collider>(true).empty());
        EXPECT_TRUE(copy.copy()->GetComponentsInChildren<Engine::RigidBody>(true).empty());
        const auto renderers = copy.copy()->GetComponentsInChildren<Engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (Engine::Renderer* renderer : renderers) {
            for (const auto& material : renderer->activeMaterials()) {
                ASSERT_NE(material->shader(), nullptr);
                if (material->shader()->name().find("/Particles/") == std::string::npos) {
                    EXPECT_EQ(material->shader()->name(), "Custom/Outline (On Top)");
                }
            }
        }
        EXPECT_FALSE(copy.copy()->activeSelf());  // shown one after another from the next frame on
    }

    // Copies at 0, 0.15 and 0.3 s of the hint, the end at 1.2 s.
    std::vector<float> appeared;
    int frames = 0;
    while (hint().state() == HintState::ACTIVE && frames < 120) {
        const int before = ShownCopies(hint());
        Step();
        ++frames;
        if (hint().state() == HintState::ACTIVE && ShownCopies(hint()) > before) appeared.push_back(hint().timer());
        if (hint().state() == HintState::ACTIVE) {
            const AutoHint::HintItem& first = hint().hintItems()[0];
            EXPECT_EQ(first.copy()->transform().localPosition(), hinted[0]->transform().localPosition());
        }
    }
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_NEAR(appeared[0], 1.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(appeared[1], 0.15f, 1.0f / 60.0f);
    EXPECT_NEAR(appeared[2], 0.3f, 1.0f / 60.0f);
    // 1.2 s: the float timer summed from 1/60 s frames passes it on the 73rd.
    EXPECT_EQ(frames, 73);
    EXPECT_EQ(hint().state(), HintState::DONE);
    EXPECT_TRUE(hint().hintItems().empty());
    EXPECT_TRUE(hint().lastSelectedItems().empty());

    // Nothing restarts it on its own.
    RunFor(8.0);
    EXPECT_EQ(level().stats().hintsShown, 1);
}

// Items held still where a test puts them: kinds a, b and c of the seeded pile, three of a and b and one
// c, every other item gone.
class AutoHintLayoutTest : public AutoHintTest {
protected:
    void SetUp() override {
        AutoHintTest::SetUp();
        StartFirstTurn();
        Corvane::Config::instance().Set("game.autoHint.delayForLevel3", 0.0f);
        std::map<std::string, std::vector<Item*>> byKind;
        for (const auto& item : level().board()->items()) {
            if (item->idle()) byKind[item->id()].push_back(item.get());
        }
        for (auto& [id, items] : byKind) {
            if (items.size() < 3) continue;
            if (a.empty()) {
                a = {items.begin(), items.begin() + 3};
            } else if (b.empty()) {
                b = {items.begin(), items.begin() + 3};
            } else if (!c) {
                c = items.front();
            }
        }
        ASSERT_EQ(a.size(), 3u);
        ASSERT_EQ(b.size(), 3u);
        ASSERT_NE(c, nullptr);
        std::vector<Item*> gone;
        for (const auto& item : level().board()->items()) {
            const Item* kept[] = {a[0], a[1], a[2], b[0], b[1], b[2], c};
            if (std::find(std::begin(kept), std::end(kept), item.get()) == std::end(kept)) gone.push_back(item.get());
        }
        for (Item* item : gone) item->Destroy();
        Step();
        ASSERT_EQ(level().board()->count(), 7);
        for (Item* item : {a[0], a[1], a[2], b[0], b[1], b[2], c}) {
            ASSERT_TRUE(item->idle()) << item->id();
            item->rigidbody()->SetIsKinematic(true);
            item->rigidbody()->SetUseGravity(false);
        }
    }
    static void Put(Item* item, float x, float y) {
        item->transform().SetPositionAndRotation({x, y, 0.0f}, Engine::Quaternion::identity);
    }
    std::vector<Item*> Hinted() {
        std::vector<Item*> hinted;
        Engine::Subscription shown =
            AutoHint::OnActivated.Subscribe(nullptr, [&](const std::vector<Item*>& items) { hinted = items; });
        Engine::Physics::SyncTransforms();
        hint().StartCountdown();
        Step();
        return hinted;
    }

    std::vector<Item*> a, b;
    Item* c = nullptr;
};

TEST_F(AutoHintLayoutTest, AKindShowingThreeOnTopIsHintedOverOneLyingUnderneath) {
    // a lies under b, and b shows all three.
    for (int i = 0; i < 3; ++i) {
        Put(a[static_cast<std::size_t>(i)], -3.0f + 3.0f * static_cast<float>(i), 0.5f);
        Put(b[static_cast<std::size_t>(i)], -3.0f + 3.0f * static_cast<float>(i), 2.0f);
    }
    Put(c, 0.0f, -10.0f);
    EXPECT_EQ(Hinted(), b);
}

TEST_F(AutoHintLayoutTest, WithoutThreeOnTopTheHighestItemsKindShowsItsThreeLowest) {
    // Two of b on top of two of a, the third b under c, the third a alone and highest.
    Put(a[0], -3.0f, 0.5f);
    Put(b[0], -3.0f, 2.0f);
    Put(a[1], 0.0f, 0.5f);
    Put(b[1], 0.0f, 2.0f);
    Put(b[2], 3.0f, 0.5f);
    Put(c, 3.0f, 2.0f);
    Put(a[2], -1.5f, 4.0f);
    EXPECT_EQ(Hinted(), a);
}

TEST_F(AutoHintTest, CountsOnlyWhileTheTurnClockRuns) {
    StartFirstTurn();
    RunFor(2.0);
    const float counted = hint().timer();
    level().timerTicking = false;
    RunFor(10.0);
    EXPECT_EQ(hint().state(), HintState::DELAY);
    EXPECT_FLOAT_EQ(hint().timer(), counted);
    EXPECT_EQ(level().stats().hintsShown, 0);

    level().timerTicking = true;
    ASSERT_TRUE(RunUntil([&] { return hint().state() == HintState::ACTIVE; }, 4.1));
    // The hint's own 1.2 s stand still with the clock too.
    level().timerTicking = false;
    const float inHint = hint().timer();
    RunFor(3.0);
    EXPECT_EQ(hint().state(), HintState::ACTIVE);
    EXPECT_FLOAT_EQ(hint().timer(), inHint);
}

TEST_F(AutoHintTest, NeverCountsInTheOpponentsTurn) {
    StartFirstTurn();
    int shownInOpponentTurn = 0;
    Engine::Subscription shown = AutoHint::OnActivated.Subscribe(nullptr, [&](const std::vector<Item*>&) {
        if (level().currentPlayerIndex == 1) ++shownInOpponentTurn;
    });
    ASSERT_TRUE(RunUntil([&] { return level().state() == State::TURN && level().currentPlayerIndex == 1; }, 40));
    EXPECT_FALSE(hint().isUserTurn());
    while (level().state() == State::TURN && level().currentPlayerIndex == 1) {
        Step();
        EXPECT_EQ(hint().state(), HintState::DONE);
    }
    EXPECT_EQ(shownInOpponentTurn, 0);
}

TEST_F(AutoHintTest, ProgressRestartsTheCountAndAnEndStopsIt) {
    StartFirstTurn();
    struct Case {
        const char* what;
        std::function<void(Level&)> raise;
        HintState after;
    };
    const std::vector<Case> cases = {
        {"full bar", [](Level& l) { Corvane::Collector::OnFull.Raise(*l.collector()); }, HintState::DELAY},
        {"regenerated pile", [](Level& l) { Level::OnRegenerate.Raise(l); }, HintState::DELAY},
        {"booster used",
         [](Level& l) {
             auto booster = Corvane::Booster::Create(Corvane::BoosterType::MAGIC_TIME, l, *l.player(0));
             ASSERT_NE(booster, nullptr);
             Corvane::Booster::OnUsed.Raise(*booster);
         },
         HintState::DELAY},
        {"cleared pile", [](Level& l) { Level::OnCleared.Raise(l); }, HintState::DONE},
        {"completed match", [](Level& l) { Level::OnCompleted.Raise(l); }, HintState::DONE},
        {"ended match", [](Level& l) { Level::OnEnded.Raise(l); }, HintState::DONE},
    };
    for (const Case& c : cases) {
        hint().StartCountdown();
        RunFor(1.0);
        ASSERT_EQ(hint().state(), HintState::DELAY) << c.what;
        ASSERT_GT(hint().timer(), 0.9f) << c.what;
        c.raise(level());
        EXPECT_EQ(hint().state(), c.after) << c.what;
        EXPECT_EQ(hint().timer(), 0.0f) << c.what;
    }

    // An item reaching the bar restarts the count.
    hint().StartCountdown();
    RunFor(3.0);
    ASSERT_TRUE(TapSomething());
    EXPECT_EQ(hint().state(), HintState::DELAY);
    EXPECT_LT(hint().timer(), 0.1f);

    // The end of the turn stops it until the next turn of the local player.
    Level::OnTurnEnded.Raise(level());
    EXPECT_EQ(hint().state(), HintState::DONE);
    EXPECT_FALSE(hint().isUserTurn());
}

TEST_F(AutoHintTest, AHintedItemReachingTheBarLeavesTheHint) {
    StartFirstTurn();
    std::vector<Item*> hinted;
    Engine::Subscription shown =
        AutoHint::OnActivated.Subscribe(nullptr, [&](const std::vector<Item*>& items) { hinted = items; });
    ASSERT_TRUE(RunUntil([&] { return !hinted.empty(); }, 8.0));
    Step();  // the first copy shows

    ASSERT_TRUE(Tap(*hinted[0]));
    EXPECT_EQ(hint().state(), HintState::DELAY);  // the count starts again
    const auto remembered = hint().lastSelectedItems();
    EXPECT_EQ(remembered.size(), 2u);
    EXPECT_EQ(std::count(remembered.begin(), remembered.end(), hinted[0]), 0);
    EXPECT_TRUE(hint().hintItems().empty());
}

TEST_F(AutoHintTest, NoHintWhenTheBarHasTwoFreeSlotsOrFewer) {
    StartFirstTurn();
    // Three items of three kinds in the bar leave two slots free.
    std::vector<std::string> kinds;
    for (const auto& item : level().board()->items()) {
        if (kinds.size() == 3) break;
        if (item && item->idle() && std::find(kinds.begin(), kinds.end(), item->id()) == kinds.end()) {
            kinds.push_back(item->id());
            item->Select();
        }
    }
    RunFor(1.0);
    ASSERT_EQ(level().collector()->free(), 2);
    hint().StartCountdown();
    RunFor(7.0);
    EXPECT_EQ(level().stats().hintsShown, 0);
    EXPECT_EQ(hint().state(), HintState::DONE);
}

}  // namespace
