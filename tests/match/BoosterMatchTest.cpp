#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/match/BoosterFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BoosterTesting;

// A whole seeded match of five rounds in which every seat takes a new kind of booster into each of its
// turns, in catalogue order, fully charged, and uses it as soon as the level allows (the opponent's stand-in
// uses its own).
TEST_F(BoosterMatch, EveryBoosterIsUsedOnceByEachSeatInOneMatchWithoutAWarningOrAStuckTurn) {
    constexpr std::array<BoosterType, 5> KINDS = {BoosterType::LIGHTNING_STORM, BoosterType::MAGIC_WAND,
                                                  BoosterType::LASER_BEAMS, BoosterType::MAGIC_TIME, BoosterType::FAN};
    config().SetValue<int>("game.level.rounds", 5);
    for (const char* kind : {"lightningStorm", "magicWand", "laserBeams", "magicTime", "fan"}) {
        config().SetValue<int>(std::string("game.boosters.") + kind + ".chargesRequired", 1000);
    }
    config().SetValue<bool>("game.boosters.magicWand.restoreItems", true);
    TestSupport::LogCapture log;
    ASSERT_TRUE(LoadWith(BoosterType::NONE, BoosterType::NONE, 1, 11));
    std::array<int, 2> turns{0, 0};
    bool usedThisTurn = false;
    Engine::Subscription onTurn = Level::OnTurnStarted.Subscribe(nullptr, [&](Level& l) {
        Corvane::Player& seat = *l.currentPlayer();
        const int turn = turns[static_cast<std::size_t>(seat.index())]++;
        seat.booster = Booster::Create(KINDS[static_cast<std::size_t>(turn % 5)], l, seat);
        seat.booster->Load();
        seat.booster->StartTurn();
        seat.booster->CheatCharge();  // full once: the trios of one turn never charge it again
        usedThisTurn = false;
    });
    level().Play();
    bool stuck = false;
    const bool finished = RunUntil(
        [&] {
            if (level().state() == State::TURN) {
                // A booster never holds a turn for long: its effect ends, the clock runs on.
                Corvane::Player* seat = level().currentPlayer();
                if (seat->booster && !seat->booster->inputEnabled() && seat->booster->timer() > 5.0f) {
                    stuck = true;
                }
                if (!usedThisTurn && level().CanUseBooster()) usedThisTurn = level().UseBooster();
            }
            return level().state() == State::DONE || stuck;
        },
        600);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(turns, (std::array<int, 2>{5, 5}));
    for (int seat : {0, 1}) {
        for (BoosterType kind : KINDS) {
            const auto& used = level().stats().players[static_cast<std::size_t>(seat)].boosters;
            EXPECT_EQ(used.contains(kind) ? used.at(kind) : 0, 1)
                << "seat " << seat << " kind " << static_cast<int>(kind);
        }
    }
    for (const auto& line : log.lines()) {
        if (line.level >= Engine::LogLevel::WARNING) ADD_FAILURE() << line.text;
    }
    onTurn = {};
}

}  // namespace
