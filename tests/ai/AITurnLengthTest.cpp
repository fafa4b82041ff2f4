// The strongest computer player on the shipped tuning, firing its booster at every full charge, still ends
// each of its turns in reasonable time: its trios and its booster's put time back on a 20 s clock, but
// never for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/TunedAIPlayer.h"
#include "engine/time/Time.h"
#include "foundation/JSONUtils.h"
#include "match/boosters/Booster.h"
#include "match/content/StageManager.h"
#include "profile/ProgressGateManager.h"
#include "tests/ai/AIMatchFixture.h"

namespace {

using Corvane::BoosterType;
using State = Corvane::Level::State;

// Names each case after its booster, so that a failure shows the booster instead of an index. The
// test framework requires these names to be unique and made of letters, digits and underscores.
std::string BoosterName(const ::testing::TestParamInfo<BoosterType>& info) {
    return Corvane::JSONUtils::EnumToKey(info.param);
}

class AITurnLengthTest : public AiTesting::AIMatchTest, public ::testing::WithParamInterface<BoosterType> {};

TEST_P(AITurnLengthTest, TheStrongestRowFiringAtEveryFullChargeEndsBothTurnsWithinAMinute) {
    Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BONUS_ITEMS, true);
    // Seeded before the match is loaded, so that random draws made while loading are repeatable
    // too.
    Engine::Random::InitState(23);
    profile().player().SetStage("studio");
    profile().player().SetLevel(5);
    const int strongest = tuning().maxDifficulty();
    ASSERT_EQ(strongest, 15);
    Corvane::SimulationSetup setup;
    setup.players = {Corvane::PlayerPreset(GetParam(), strongest), Corvane::PlayerPreset(GetParam(), strongest)};
    // One round gives each seat a single turn, which is why two turns are expected below.
    setup.rounds = 1;
    level().LoadSimualtion(GAME_AREA, Corvane::StageManager::instance->GetLevelProperties(), setup);
    ASSERT_TRUE(level().loaded());
    for (int seat = 0; seat < 2; ++seat) {
        // A copy: the changes below reach this seat only and leave the loaded catalogue as it is.
        Corvane::AIParameters row = *tuning().GetParameters(strongest);
        row.boosterChance = 1.0f;
        row.lightningStormComboThreshold = row.laserBeamsComboThreshold = 0;
        row.lightningStormItemThreshold = row.laserBeamsItemThreshold = row.magicWandItemThreshold = 0;
        row.magicTimeItemThreshold = row.fanItemThreshold = 0;
        ai(seat).SetParameters(row);
    }
    int boosts = 0;
    Engine::Subscription onUsed = Corvane::Booster::OnUsed.Subscribe(nullptr, [&](Corvane::Booster&) { ++boosts; });
    level().Play();

    std::vector<double> turns;
    // A negative value means that no turn is being timed.
    double started = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A cleared board still counts as part of the turn; otherwise clearing the pile would
            // split one turn into two short ones.
            const bool inTurn = level().state() == State::TURN || level().state() == State::BOARD_CLEARED;
            const double now = Engine::Time::timeAsDouble();
            if (inTurn && started < 0) started = now;
            if (!inTurn && started >= 0) {
                turns.push_back(now - started);
                started = -1;
            }
            // Tested after the bookkeeping above, so the last turn is already in the list when the
            // outro ends the run.
            return level().state() == State::LEVEL_OUTRO;
        },
        400.0));
    ASSERT_EQ(turns.size(), 2u);
    if (GetParam() != BoosterType::NONE) {
        EXPECT_GE(boosts, 2);  // each seat charged and fired its booster
    }
    for (double seconds : turns) {
        // A turn cannot be shorter than its 20 s clock, as time is only ever put back; the upper
        // bound limits how much the trios and boosters may add.
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 60.0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBooster, AITurnLengthTest,
                         ::testing::Values(BoosterType::NONE, BoosterType::LIGHTNING_STORM, BoosterType::MAGIC_WAND,
                                           BoosterType::LASER_BEAMS, BoosterType::MAGIC_TIME, BoosterType::FAN),
                         BoosterName);

}  // namespace
