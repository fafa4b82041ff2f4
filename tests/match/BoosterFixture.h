#pragma once
// Boosters on a real match: the match fixture with the booster catalogue started, the boosters and the
// combo meter open to the player, and helpers that put a booster in a seat, play to a seat's turn, score
// a trio of the pile for the current player and charge a booster up.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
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
    // Replaces the pile with new items of the kinds at the world points, unturned and at rest.
    std::vector<Engine::Ref<Item>> SetPile(const std::vector<std::pair<std::string, Engine::Vector3>>& items) {
        Corvane::Board& board = *level().board();
        std::vector<Item*> old;
        for (const auto& item : board.items())
            if (item) old.push_back(item.get());
        for (Item* item : old) {
            board.RemoveItem(item);
            item->Destroy();
        }
        std::vector<Engine::Ref<Item>> made;
        for (const auto& [id, point] : items)
            made.push_back(board.AddItem(id, point, Engine::Quaternion::identity, Engine::Vector3::zero));
        return made;
    }
    // One open bonus goal of three of the kind, the others empty.
    void SetGoal(const std::string& id) {
        level().bonusItems()->Reset();
        level().bonusItems()->items()[0].Set(id, 3);
    }
    // A point on the floor of the pile, `x` and `z` from its centre, `y` above the floor.
    Engine::Vector3 Floor(float x, float z, float y = 0.6f) {
        const Engine::Vector3 centre = level().board()->bounds().center;
        return {centre.x + x, y, centre.z + z};
    }

    // A trio of the pile scored for the current player (the items stay where they are).
    void ScoreTrio(bool bonus = false) {
        auto trio = Trio(bonus);
        ASSERT_EQ(trio.size(), 3u);
        level().Match(trio);
    }
};

}  // namespace BoosterTesting
