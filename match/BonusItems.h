#pragma once
// The three bonus goals of a match. Load chooses goal kinds among the normal items on the pile (shuffled,
// or the easiest first while a tutorial asks for it) and keeps open goals whose kind is still there;
// matched items are submitted by the level, and a goal met by one trio stays met until the next Load.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "match/BonusItem.h"

namespace Corvane {

class Board;
class Item;

class BonusItems {
public:
    static constexpr int MAX_SIZE = 3;
    static constexpr int GOAL_COUNT = 3;  // items of a goal chosen by Load: one trio
    enum class SelectionStrategy : int { RANDOM = 0, EASIEST = 1 };

    // At the end of every Load.
    static inline Engine::Event<BonusItems&> OnLoaded;
    // When a submit leaves every goal met.
    static inline Engine::Event<BonusItems&> OnComplete;

    // Three empty goals, RANDOM.
    BonusItems();

    // Empties goals whose kind left the pile, then gives every goal that is not open a kind of the pile's
    // normal items that no open goal holds (3 to collect). Raises OnChanged per changed goal, then OnLoaded.
    void Load(const Board& board);
    // Every goal empty (OnChanged for each).
    void Reset();
    // Offers one matched item to the goals in order; the first that takes it ends the walk.
    bool Submit(const Item* item);
    // No goal with a total above 0 has any remaining (also true with empty goals).
    bool IsComplete() const;
    // A goal of that id with some remaining (any goal of that id with `ignoreRemaining`).
    bool Contains(std::string_view id, bool ignoreRemaining) const;
    // The open goals, in goal order.
    std::vector<BonusItem*> GetRemainingItems();

    std::vector<BonusItem>& items() { return m_items; }
    const std::vector<BonusItem>& items() const { return m_items; }
    SelectionStrategy selectionStrategy() const { return m_selectionStrategy; }
    void SetSelectionStrategy(SelectionStrategy strategy) { m_selectionStrategy = strategy; }
    int total() const;
    int remaining() const;

    // An array of goal objects in goal order; reading replaces the goals (none for a missing node).
    Json Serialize() const;
    void Deserialize(JsonView node);

private:
    std::vector<BonusItem> m_items;
    SelectionStrategy m_selectionStrategy = SelectionStrategy::RANDOM;
};

}  // namespace Corvane
