// How long a turn lasts on the shipped tuning. A finger taps the pile at a steady pace (each tap picks an
// item a real finger would: of the kind already in the bar when one is in sight), and the booster is used
// the moment it is full. Every trio puts time back on the clock and a running booster stops the clock, so
// a quick player keeps the turn longer; yet every turn must end in reasonable time, and at an easy pace
// the turn must end close to its 20 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "foundation/JSONUtils.h"
#include "match/Player.h"
#include "profile/ProgressGateManager.h"
#include "tests/match/BoosterFixture.h"

namespace BoosterTesting {
namespace {

struct Case {
    BoosterType booster;  // used at every full charge; NONE: no booster
    double secondsPerTrio;
    double atLeast;  // seconds the turn lasts at least
    double atMost;   // ... and at most
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << Corvane::JSONUtils::EnumToKey(c.booster) << ", a trio every " << c.secondsPerTrio << " s";
}

class TurnLength : public BoosterMatch, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr double GIVE_UP = 240;

    // Seconds of seat 0's first turn (from its start to its end, refills of the pile included) with a trio
    // every `secondsPerTrio` (three evenly spaced taps); GIVE_UP when it is still going then.
    double PlayTurn(BoosterType booster, double secondsPerTrio) {
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BONUS_ITEMS, true);
        EXPECT_TRUE(LoadWith(booster));
        EXPECT_TRUE(RunToTurnOf(0));
        const double start = Engine::Time::timeAsDouble();
        const double tapEvery = secondsPerTrio / 3;
        double nextTap = start + tapEvery;
        for (;;) {
            const bool inTurn = level().state() == State::TURN || level().state() == State::BOARD_CLEARED;
            const double now = Engine::Time::timeAsDouble();
            if (level().currentPlayerIndex != 0 || !inTurn) return now - start;
            if (now - start >= GIVE_UP) return GIVE_UP;
            if (booster != BoosterType::NONE && level().CanUseBooster()) {
                EXPECT_TRUE(level().UseBooster());
            }
            if (now >= nextTap && level().state() == State::TURN && level().player(0)->inputEnabled()) {
                TapSomething();
                nextTap = std::max(nextTap + tapEvery, now);
            } else {
                Step();
            }
        }
    }
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const int tenths = static_cast<int>(info.param.secondsPerTrio * 10 + 0.5);
    return Corvane::JSONUtils::EnumToKey(info.param.booster) + "_TrioEvery" + std::to_string(tenths / 10) + "s" +
           std::to_string(tenths % 10);
}

TEST_P(TurnLength, EndsWithinItsBoundAtThePaceAndBoosterUse) {
    const Case c = GetParam();
    const double seconds = PlayTurn(c.booster, c.secondsPerTrio);
    EXPECT_GE(seconds, c.atLeast);
    EXPECT_LE(seconds, c.atMost);
}

// The quickest fingers (a trio every 1.2 s) and the road's finger (a tap every 0.5 s) keep a 20 s turn
// longer, but at most three times its length, whichever booster they fire at every full charge; an easy
// pace (a trio every 2.5-3 s) ends it within a few seconds of its length.
INSTANTIATE_TEST_SUITE_P(
    ShippedTuning, TurnLength,
    ::testing::Values(Case{BoosterType::NONE, 1.2, 30, 60}, Case{BoosterType::LIGHTNING_STORM, 1.2, 30, 60},
                      Case{BoosterType::MAGIC_WAND, 1.2, 30, 60}, Case{BoosterType::LASER_BEAMS, 1.2, 30, 60},
                      Case{BoosterType::MAGIC_TIME, 1.2, 30, 60}, Case{BoosterType::FAN, 1.2, 30, 60},
                      Case{BoosterType::NONE, 1.5, 25, 60}, Case{BoosterType::LIGHTNING_STORM, 1.5, 25, 60},
                      Case{BoosterType::MAGIC_WAND, 1.5, 25, 60}, Case{BoosterType::LASER_BEAMS, 1.5, 25, 60},
                      Case{BoosterType::FAN, 1.5, 25, 60}, Case{BoosterType::NONE, 2.5, 20, 26},
                      Case{BoosterType::NONE, 3.0, 20, 26}, Case{BoosterType::LIGHTNING_STORM, 3.0, 20, 30},
                      Case{BoosterType::LASER_BEAMS, 2.5, 20, 30}, Case{BoosterType::FAN, 2.5, 20, 30}),
    CaseName);

}  // namespace
}  // namespace BoosterTesting
