#pragma once
// Boosters on a real match: the match fixture with the booster catalogue started, the boosters and the
// combo meter open to the player, and helpers that put a booster in a seat, play to a seat's turn, score
// a trio of the pile for the current player and charge a booster up.
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "match/AIPlayer.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/Level.h"
#include "match/boosters/Booster.h"
#include "match/content/BoosterManager.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/MatchFixture.h"

namespace BoosterTesting {

using Corvane::Booster;
using Corvane::BoosterType;
using Corvane::Item;
using Corvane::Level;
using State = Corvane::Level::State;

class BoosterMatch : public TestSupport::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Engine::Node* managers = Engine::Node::Create("BoosterCatalogue");
        managers->AddComponent<Corvane::BoosterManager>()->Init();
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::BOOSTERS, true);
        Corvane::ProgressGateManager::SetOpen(Corvane::ProgressGate::COMBO, true);
    }

    static Corvane::Config& config() { return Corvane::Config::instance(); }

    // The local player chooses `local` with a stock of `stock`, the stand-in opponent brings `opponent`;
    // then the stage's template loads at player level 2 (not a first match).
    bool LoadWith(BoosterType local, BoosterType opponent = BoosterType::NONE, int stock = 1, int seed = 7) {
        profile().boosters().SetSelected(local);
        if (local != BoosterType::NONE) profile().boosters().Add(local, stock);
        if (auto* ai = dynamic_cast<Corvane::AIPlayer*>(level().player(1))) ai->boosterChoice = opponent;
        return Load("studio", 2, seed);
    }
    // Plays on (from a loaded or a running match) until `seat` is in its turn, cutting the other seat's
    // turn short.
    bool RunToTurnOf(int seat, double seconds = 20) {
        if (level().state() == State::INITIAL) level().Play();
        return RunUntil(
            [&] {
                if (level().state() != State::TURN) return false;
                if (level().currentPlayerIndex == seat) return true;
                level().CheatTimeUp();
                return false;
            },
            seconds);
    }
    Booster& boosterOf(int seat) { return *level().player(seat)->booster; }

    // Three items of one kind on the pile, of an open bonus goal or not (empty when there is none).
    std::vector<Item*> Trio(bool bonus = false) {
        for (const auto& a : level().board()->items()) {
            if (!a || level().bonusItems()->Contains(a->id(), false) != bonus) continue;
            std::vector<Item*> found;
            for (const auto& b : level().board()->items()) {
                if (b && b->id() == a->id()) found.push_back(b.get());
                if (found.size() == 3) return found;
            }
        }
        return {};
    }
    // A trio of the pile scored for the current player (the items stay where they are).
    void ScoreTrio(bool bonus = false) {
        auto trio = Trio(bonus);
        ASSERT_EQ(trio.size(), 3u);
        level().Match(trio);
    }
};

}  // namespace BoosterTesting
