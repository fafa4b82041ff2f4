#pragma once
// Magic Wand: a glowing cursor flies from where the effect starts over a configured number of whole trios
// of the pile, farthest from the board's top-left corner first, and every item it reaches turns into a
// star ("magicWandStar"); all stars share one id, so any three of them match. Nothing is destroyed or
// scored by the wand. With "game.boosters.magicWand.restoreItems" the stars still on the board at the end
// of the owner's turn turn back into the kinds they replaced, in ordinal order of the former ids.
//
// The items of a use are held as references: one that left the pile meanwhile is skipped, never touched.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/Item.h"
#include "match/boosters/Booster.h"
#include "ui/presentation/VisualEffect.h"

namespace Corvane {

class MagicWand final : public Booster {
public:
    static constexpr const char* ITEM_ID = "magicWandStar";
    static constexpr float ANIMATION_SPEED = 25.0f;  // world units per second of the cursor
    static constexpr Engine::Vector3 ANIMATION_END_OFFSET{0.5f, 0.0f, 1.0f};

    MagicWand(Level& level, Player& player) : Booster(level, player) {}
    ~MagicWand() override;

    void Reset() override;
    bool Use() override;
    void Animate(const Engine::Vector3& point) override;
    void StartTurn() override;
    void EndTurn() override;

    Type type() const override { return Type::MAGIC_WAND; }
    int total() const override;
    // The flight still to go: the whole flight's length less the segments flown and the current one's time.
    float timeRemaining() const override;
    bool ready() const override;

    // The items of the current use in flight order (each replaced by its star once converted).
    const std::vector<Engine::Ref<Item>>& items() const { return m_items; }
    const Engine::Vector3& animationEnd() const { return m_animationEnd; }
    float animationTotalDuration() const { return m_animationTotalDuration; }
    int animationIndex() const { return m_animationIndex; }
    // Stars made in the owner's current turn and the ids they replaced.
    const std::vector<std::pair<Engine::Ref<Item>, std::string>>& originalItems() const { return m_originalItems; }

protected:
    bool UpdateAnimation() override;

private:
    Engine::Vector3 PositionOf(int index) const;
    void EndCursor();

    std::vector<Engine::Ref<Item>> m_items;
    std::vector<Engine::Vector3> m_lastPositions;  // where each item was last seen, for one that has gone
    std::vector<std::pair<Engine::Ref<Item>, std::string>> m_originalItems;
    bool m_recording = false;  // the owner's turn keeps a record of its stars
    Engine::Vector3 m_animationStart;
    Engine::Vector3 m_animationEnd;
    int m_animationIndex = -1;
    float m_animationSegmentDuration = 0.0f;
    float m_animationTotalDuration = 0.0f;
    float m_flown = 0.0f;  // seconds of the segments finished
    VisualEffect::Handle m_cursorVisual;
};

}  // namespace Corvane
