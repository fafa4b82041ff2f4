/*
 * Holds the item selection and the presentation calls that several boosters build on. Candidates
 * filters the board with the help of CountIds and IsOpenGoal, and Trios cuts such a list into
 * groups of three. HoldTrio then reserves one group for an effect. Nothing here keeps state
 * between calls; the item pointers handed out are plain and own nothing.
 */
#include "match/boosters/BoosterSupport.h"

#include <algorithm>

#include "foundation/Config.h"
#include "foundation/Utils.h"
#include "match/Board.h"
#include "match/BonusItems.h"
#include "match/Item.h"
#include "match/Level.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace Corvane::BoosterSupport {

std::map<std::string, int, std::less<>> CountIds(const Board& board) {
    std::map<std::string, int, std::less<>> counts;
    for (const auto& item : board.items()) {
        if (item) counts[item->id()] += 1;
    }
    return counts;
}

bool IsOpenGoal(Level& level, std::string_view id) {
    BonusItems* goals = level.bonusItems();
    if (!goals) return false;
    for (const BonusItem* goal : goals->GetRemainingItems()) {
        // A goal with nothing left to collect counts as closed even if it is still in the list.
        if (goal && goal->remaining() > 0 && goal->id() == id) return true;
    }
    return false;
}

std::vector<Item*> Candidates(Level& level, CandidateRules rules) {
    std::vector<Item*> candidates;
    const Board* board = level.board();
    if (!board) return candidates;
    // Counted once over the whole board, busy items included. An id with three items of which one
    // is not idle passes the count test below but yields only two candidates.
    const auto counts = CountIds(*board);
    for (const auto& ref : board->items()) {
        Item* item = ref.get();
        if (!item || Item::IsSpecial(item->type()) || !item->idle()) continue;
        if (rules.requireInteractable && !item->interactable()) continue;
        const auto count = counts.find(item->id());
        if (count == counts.end() || count->second <= 2) continue;
        if (rules.skipOpenGoals && IsOpenGoal(level, item->id())) continue;
        candidates.push_back(item);
    }
    return candidates;
}

std::vector<std::vector<Item*>> Trios(const std::vector<Item*>& items) {
    // The map sorts by id, so the order of first appearance has to be kept separately.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Item*>, std::less<>> byId;
    for (Item* item : items) {
        auto [entry, made] = byId.try_emplace(item->id());
        if (made) order.push_back(item->id());
        entry->second.push_back(item);
    }
    std::vector<std::vector<Item*>> trios;
    for (const std::string& id : order) {
        const auto& same = byId[id];
        // Seven items give trios starting at 0 and 3; at 6 the test 9 <= 7 fails and the seventh
        // item is left out.
        for (std::size_t i = 0; i + 3 <= same.size(); i += 3) trios.push_back({same[i], same[i + 1], same[i + 2]});
    }
    return trios;
}

int ItemsToTake(std::string_view key) {
    const int configured = Config::instance().GetValue<int>(key, 0);
    // The upper bound, 64 * 3 = 192, is itself a multiple of three, so clamping after rounding
    // still leaves whole trios. A missing setting or a negative one ends as 0.
    return std::clamp(Utils::RoundToNearest(configured, 3), 0, MAX_TRIOS * 3);
}

void HoldTrio(std::array<Engine::Ref<Item>, 3>& slots, const std::array<Item*, 3>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        slots[i] = items[i];
        items[i]->SetInteractable(false);
    }
}

void PlaySound(const char* id) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) sounds->Play(id);
}

VisualEffect::Handle PlayEffect(const char* id, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                float delay) {
    if (VisualEffectManager* effects = VisualEffectManager::instance.get()) {
        return effects->Play(id, position, rotation, delay);
    }
    return {};
}

void PlayHaptic(Haptics::Type type) {
    if (HapticsManager* haptics = HapticsManager::instance.get()) haptics->Play(type);
}

}  // namespace Corvane::BoosterSupport
