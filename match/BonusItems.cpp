/*
 * Keeps a small list of goals in step with the pile and counts matched items against them. Load
 * picks kinds from the board and fills the goals, Submit offers an item to them, and IsComplete
 * decides whether OnComplete follows. The goals vector is the one shared state: the queries read
 * it live, so their answers change with the goals.
 */
#include "match/BonusItems.h"

#include <algorithm>

#include "foundation/Utils.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/content/ItemManager.h"

namespace Corvane {

BonusItems::BonusItems() : m_items(MAX_SIZE) {}

void BonusItems::Load(const Board& board) {
    // The distinct normal kinds of the pile, in board order.
    std::vector<std::string> kinds;
    for (const auto& ref : board.items()) {
        const Item* item = ref.get();
        if (!item || item->type() != ItemType::NORMAL) continue;
        if (std::find(kinds.begin(), kinds.end(), item->id()) == kinds.end()) kinds.push_back(item->id());
    }
    if (m_selectionStrategy == SelectionStrategy::EASIEST) {
        const ItemManager* catalogue = ItemManager::instance.get();
        auto difficulty = [catalogue](const std::string& id) {
            // Without a catalogue or without properties a kind counts as difficulty 0.
            const ItemProperties* properties = catalogue ? catalogue->GetProperties(id) : nullptr;
            return properties ? properties->difficulty : 0;
        };
        // Stable, so kinds of one difficulty keep their board order.
        std::stable_sort(kinds.begin(), kinds.end(),
                         [&](const std::string& a, const std::string& b) { return difficulty(a) < difficulty(b); });
    } else {
        Utils::Shuffle(kinds);
    }
    // Goals are emptied before the filling below, so a goal whose kind has gone can take a new one
    // in the same Load. With goals A open, B met, C open and pile kinds B, A, D, goal C is
    // emptied, A is struck from the list, and the other two goals receive B and D.
    for (BonusItem& goal : m_items)
        if (goal.open() && std::find(kinds.begin(), kinds.end(), goal.id()) == kinds.end()) goal.Reset();
    for (const BonusItem& goal : m_items)
        if (goal.open()) std::erase(kinds, goal.id());
    std::size_t next = 0;
    for (BonusItem& goal : m_items) {
        if (goal.remaining() >= 1) continue;
        // With fewer kinds than vacant goals the rest stay as they are, so a met goal keeps its
        // old kind.
        if (next >= kinds.size()) break;
        goal.Set(kinds[next++], GOAL_COUNT, GOAL_COUNT);
    }
    OnLoaded.Raise(*this);
}

void BonusItems::Reset() {
    for (BonusItem& goal : m_items) goal.Reset();
}

bool BonusItems::Submit(const Item* item) {
    if (m_items.empty() || !item) return false;
    for (BonusItem& goal : m_items) {
        if (!goal.Submit(item)) continue;
        if (IsComplete()) OnComplete.Raise(*this);
        return true;
    }
    return false;
}

bool BonusItems::IsComplete() const {
    return std::none_of(m_items.begin(), m_items.end(),
                        [](const BonusItem& goal) { return goal.total() > 0 && goal.remaining() > 0; });
}

bool BonusItems::Contains(std::string_view id, bool ignoreRemaining) const {
    return std::any_of(m_items.begin(), m_items.end(), [&](const BonusItem& goal) {
        return goal.id() == id && (ignoreRemaining || goal.remaining() > 0);
    });
}

// The pointers lead into the goals vector and die when Deserialize rebuilds it.
std::vector<BonusItem*> BonusItems::GetRemainingItems() {
    std::vector<BonusItem*> open;
    for (BonusItem& goal : m_items)
        if (goal.remaining() > 0) open.push_back(&goal);
    return open;
}

int BonusItems::total() const {
    int sum = 0;
    for (const BonusItem& goal : m_items) sum += goal.total();
    return sum;
}

int BonusItems::remaining() const {
    int sum = 0;
    for (const BonusItem& goal : m_items) sum += goal.remaining();
    return sum;
}

Json BonusItems::Serialize() const {
    Json json = Json::array();
    for (const BonusItem& goal : m_items) json.push_back(goal.Serialize());
    return json;
}

void BonusItems::Deserialize(JsonView node) {
    m_items.clear();
    for (JsonView element : node.Elements()) m_items.emplace_back(element);
}

}  // namespace Corvane
