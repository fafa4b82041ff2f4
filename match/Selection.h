#pragma once
// Turns the local player's taps into picks: a touch that begins during the player's turn casts a sphere
// from the camera through the finger into the pile and selects the item it meets. When that item is of a
// kind the bar does not hold yet, a ring of assist casts around the finger looks for an item of a kind the
// player is already collecting and prefers it.
#include <string>
#include <unordered_set>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Corvane {

class BonusItems;
class Collector;
class Item;

class Selection {
public:
    static inline Engine::Event<Selection&> OnEnded;  // after every processed touch that began

    Selection(const BonusItems* bonus, const Collector* collector);

    // "game.selectionAssist.sphereCastRadius" (default 0: thin rays).
    static float sphereCastRadius();

    // Picks on a touch that begins this frame (the first touch only).
    void Update();
    // The pick for the current first touch, or null.
    Item* GetItemUnderCursor();
    // The pick for a screen point in pixels.
    Item* GetItemAt(const Engine::Vector2& point);
    // Negative when a is the better assist candidate.
    int CompareItems(const Item* a, const Item* b) const;
    void Reset() { radius = 1.0f; }

    void SetCollector(const Collector* collector) { m_collector = collector; }
    void SetBonus(const BonusItems* bonus) { m_bonus = bonus; }

    bool active = true;
    float radius = 1.0f;

private:
    Item* Cast(const Engine::Vector2& point) const;
    void RebuildCollectorItems();

    const BonusItems* m_bonus = nullptr;
    const Collector* m_collector = nullptr;
    std::unordered_set<std::string> m_collectorItems;
    std::uint32_t m_itemLayerMask = 0;
};

}  // namespace Corvane
