#pragma once
// What the boosters that act on the pile share: which items they may take, how they cut them into trios of
// one kind, and the sounds, effects and haptics they play (each plays nothing without its manager).
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/presentation/Haptics.h"
#include "ui/presentation/VisualEffect.h"

namespace Corvane {

class Board;
class Item;
class Level;

namespace BoosterSupport {

// The largest number of trios one use may take: the size of the effect pools.
constexpr int MAX_TRIOS = 64;

struct CandidateRules {
    bool skipOpenGoals = false;        // no item whose id is an open bonus goal
    bool requireInteractable = false;  // only items that may be picked
};

// How many items of the board carry each id, whatever their state.
std::map<std::string, int, std::less<>> CountIds(const Board& board);
// The items of the board, in board order, that are not special, are idle and whose id more than two board
// items carry; with the rules' extra conditions.
std::vector<Item*> Candidates(Level& level, CandidateRules rules);
// The ids of the open bonus goals.
bool IsOpenGoal(Level& level, std::string_view id);
// Per id in order of first appearance, that id's items in sequence order cut into consecutive trios; a
// remainder of one or two is dropped.
std::vector<std::vector<Item*>> Trios(const std::vector<Item*>& items);
// The configured count of items rounded to whole trios and kept within the pools.
int ItemsToTake(std::string_view key);

// Keeps the trio in `slots` and takes its items out of the player's reach while its effect plays.
void HoldTrio(std::array<Engine::Ref<Item>, 3>& slots, const std::array<Item*, 3>& items);

// Steps every element of an effect pool; whether any of them still shows.
template <class Pool>
bool StepPool(Pool& pool) {
    bool running = false;
    for (auto& element : pool) {
        element.Step();
        running = running || element.state() != std::remove_reference_t<decltype(element)>::State::HIDDEN;
    }
    return running;
}

void PlaySound(const char* id);
VisualEffect::Handle PlayEffect(const char* id, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                float delay = 0.0f);
void PlayHaptic(Haptics::Type type);

}  // namespace BoosterSupport
}  // namespace Corvane
