// The AI's booster: fired 0.35 s after a decision whose test passes, through the level like a person's
// press, and only when enough items outside the open bonus goals lie on the pile.
#include <gtest/gtest.h>

#include <optional>

#include "ai/TunedAIPlayer.h"
#include "match/BonusItems.h"
#include "match/boosters/Booster.h"
#include "match/content/StageManager.h"
#include "profile/ProgressGateManager.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::BoosterType;
using Corvane::Level;
using Corvane::TunedAIPlayer;

class AIBoosterTest : public AiTesting::AIMatchTest {
protected:
    // Seat 1 starts with a charged Magic Time; the row always considers its booster.
    void StartWithChargedBooster(int itemThreshold) {
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BONUS_ITEMS, true);
        Engine::Random::InitState(17);
        profile().player().SetStage("studio");
        profile().player().SetLevel(5);
        Corvane::SimulationSetup setup;
        setup.players = {Corvane::PlayerPreset(BoosterType::NONE, 5),
                         Corvane::PlayerPreset(BoosterType::MAGIC_TIME, 5)};
        setup.rounds = 1;
        setup.startingPlayer = 1;
        level().LoadSimualtion(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties(), setup);
        ASSERT_TRUE(level().loaded());
        Corvane::AIParameters row = PlainRow(0.5f, 0.5f, 0.25f);
        row.boosterChance = 1.0f;
        row.magicTimeItemThreshold = itemThreshold;
        ai(1).SetParameters(row);
        ASSERT_NE(ai(1).booster, nullptr);
        level().Play();
        ASSERT_TRUE(RunUntil([&] { return level().state() == Level::State::TURN; }, 10.0));
        ai(1).booster->current = ai(1).booster->total();
    }

    // Board items whose kind no open goal still needs.
    int ItemsOutsideGoals() {
        int n = 0;
        for (const auto& item : level().board()->items()) {
            if (item && !level().bonusItems()->Contains(item->id(), false)) ++n;
        }
        return n;
    }
};

TEST_F(AIBoosterTest, ChargedBoosterIsFiredAfterTheBoosterDelay) {
    StartWithChargedBooster(0);
    std::optional<long long> delayStarted;
    std::optional<long long> used;
    Engine::Subscription onUsed =
        Corvane::Booster::OnUsed.Subscribe(nullptr, [&](Corvane::Booster&) { used = Engine::Time::frameCount(); });
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!delayStarted && ai(1).state() == TunedAIPlayer::State::BOOSTER_DELAY) {
                delayStarted = Engine::Time::frameCount();
                EXPECT_TRUE(ai(1).thinking);
            }
            return used.has_value();
        },
        5.0));
    ASSERT_TRUE(delayStarted.has_value());
    EXPECT_NEAR(*used - *delayStarted, 21, 1);  // 0.35 s, never sped up
    EXPECT_EQ(level().stats().players[1].boosters.at(BoosterType::MAGIC_TIME), 1);
    EXPECT_TRUE(ai(1).WasBoosterUsedRecently());
    EXPECT_EQ(ai(1).state(), TunedAIPlayer::State::SEARCHING);
}

TEST_F(AIBoosterTest, ItemsOfOpenBonusGoalsDoNotCountTowardsTheThreshold) {
    struct Case {
        int extra;  // threshold above the items outside the goals
        bool fired;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE("threshold + " + std::to_string(c.extra));
        StartWithChargedBooster(0);
        const int outside = ItemsOutsideGoals();
        ASSERT_LT(outside, level().board()->count());  // some items belong to open goals
        Corvane::AIParameters row = ai(1).parameters();
        row.magicTimeItemThreshold = outside + c.extra;
        ai(1).SetParameters(row);
        bool used = false;
        Engine::Subscription onUsed =
            Corvane::Booster::OnUsed.Subscribe(nullptr, [&](Corvane::Booster&) { used = true; });
        // The first decision comes 1 s into the turn; the pile only shrinks after it.
        RunUntil([&] { return used || ai(1).moveCounter() >= 0; }, 5.0);
        RunFor(0.5);
        EXPECT_EQ(used, c.fired);
        level().Unload();
    }
}

}  // namespace
