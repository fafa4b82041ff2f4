#pragma once
// The pile: the items lying between the four walls in front of the collector bar. The board keeps the list
// of items on the pile (items in the bar are not on it), generates a new pile from a board template, places
// new items, takes items in and out, refills collected trios, shuffles the pile, keeps every item inside
// the walls, and at the end of a match turns the pile into a heap of win or lose stars.
//
// Scene content: a child "Items" (the container; its uniform scale is the item scale) and a Walls
// component among the descendants. The board owns its item objects: RemoveItem hands one over without
// destroying it; Reset, Load and Deserialize destroy them.
//
// Numbers from configuration that size the pile are clamped where they are read: at most MAX_ITEMS items,
// well inside the bounds check's buffer.
//
// Sections: types and constants · setup · pile · turn-time operations · generation · save form
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"
#include "match/Item.h"
#include "match/Walls.h"

namespace Corvane {

class BonusItems;

class Board final : public Engine::Component {
public:
    // ---- types and constants
    enum class ItemPlacement : int { RANDOM = 0, BOTTOM = 1, TOP = 2, FLOOR = 3 };
    enum class Complexity : int { EASY = 0, NORMAL = 1, HARD = 2 };

    static constexpr float ITEM_BOUNDS_CHECK_INTERVAL = 0.5f;  // unscaled seconds
    static constexpr float BOUNDS_PADDING = 0.1f;
    static constexpr float DEFAULT_AREA = 70.79608f;  // wall area at which the item scale is 1
    static constexpr float APPEAR_ANIMATION_DURATION = 0.8f;
    static constexpr float APPEAR_ANIMATION_VARIANCE = 0.3f;
    static constexpr int CLEAR_ANIMATION_MIN_STARS = 42;
    static constexpr float CLEAR_ANIMATION_DURATION = 0.8f;
    static constexpr float CLEAR_ANIMATION_VARIANCE = 0.3f;
    static constexpr float CLEAR_STAR_APPEAR_OFFSET = 0.15f;  // a star comes up as its item has shrunk away
    static constexpr float GENERATION_BOTTOM = 2.0f;
    static constexpr float GENERATION_TOP = 5.0f;
    static constexpr float FLOOR_HEIGHT = 0.6f;
    static constexpr float MIN_SCALE = 0.25f;
    static constexpr float MAX_SCALE = 2.0f;
    static constexpr int BOUNDS_CHECK_CAPACITY = 1024;
    static constexpr int MAX_ITEMS = 300;
    static constexpr int COMPLEXITY_TRIES = 8192;
    static constexpr const char* STAR_WIN_ID = "winSequenceStarWin";
    static constexpr const char* STAR_LOSE_ID = "winSequenceStarLose";

    // Raised by the three AddItem forms once the item is on the list (generation does not raise it).
    static inline Engine::Event<Item&> OnItemAdded;

    // The item scale of a wall area: sqrt(area / DEFAULT_AREA) x "game.board.itemScale", clamped to 0.25..2.
    static float ScaleForArea(float area);

    // ---- setup
    // Binds the "Items" container and the walls (and starts them), the item layer mask and the buffer.
    void Init();
    // Fits the walls and bar to a screen rectangle, derives the generation box and the item scale, and
    // places every item again when the pile got smaller.
    void SetGameArea(const Engine::Rect& screenRect, Engine::Component* collector = nullptr);
    // A new pile from a board template's entries: the walls fitted, the old items gone, the base difficulty
    // and the count read, and the items dropped from the bottom of the generation box.
    void Load(const std::vector<std::string>& itemPool, const Engine::Rect& screenRect);
    // Every item of the pile and every other child of the container goes.
    void Reset();

    // ---- pile
    // A random spot of the generation box at the placement's height, turned at random.
    void PlaceItem(Engine::Node& node, ItemPlacement placement);
    // A new item of the entry placed with PlaceItem; null when the entry resolves to no kind.
    Item* AddItem(std::string_view id, ItemPlacement placement);
    // A new item of the entry at a world pose, moving with the velocity.
    Item* AddItem(std::string_view id, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                  const Engine::Vector3& velocity);
    // An existing item (one leaving the bar) back on the pile, under the container, keeping its world pose.
    Item* AddItem(Item* item);
    // Off the list only; whoever took it owns it now.
    void RemoveItem(Item* item);

    // ---- turn-time operations
    // A new trio of one pool entry for every three items the pile lacks against its generated count,
    // dropped from the top of the generation box.
    void ReplaceCollectedItems();
    // Throws every idle item up. With a positive assist factor, ceil(goal total x factor) items of every
    // bonus-goal kind and ceil(count x factor) of every special kind on the pile get a low-gravity shuffle.
    void Shuffle(const BonusItems* bonusItems, float assistFactor);
    // The end heap: every pile item shrinks away into a star (win or lose) in a wave from the back, topped
    // up with stars dropped on the floor to at least CLEAR_ANIMATION_MIN_STARS.
    void Clear(bool victory);

    // ---- generation
    // Items for the next pile: fixed counts for the first player levels and the first matches of a stage,
    // else a random count in the configured range; clamped to 0..MAX_ITEMS.
    int GetItemsToGenerate() const;
    // The dynamic generation when it is switched on and the player's level has reached it, else the random.
    void Generate(bool animateAppearance);
    void GenerateRandom(bool animateAppearance);
    void GenerateWithComplexity(bool animateAppearance);
    // One generated item: at the bottom of the box, or at its top appearing in a wave from the back.
    Item* CreateItem(std::string_view id, bool animateAppearance);

    // ---- save form
    // {"items": [...], "itemPool": [...] (when not empty), "originalCount": n}.
    Json Serialize() const;
    void Deserialize(JsonView json);

    // ---- state
    const std::vector<Engine::Ref<Item>>& items() const { return m_items; }
    Engine::Node* itemContainer() const { return m_itemContainer.get(); }
    int count() const { return static_cast<int>(m_items.size()); }
    int originalCount() const { return m_originalCount; }
    void SetOriginalCount(int count) { m_originalCount = count; }
    const std::vector<std::string>& itemPool() const { return m_itemPool; }
    // The walls' inner box.
    Engine::Bounds bounds() const;
    const Engine::Bounds& generationBounds() const { return m_generationBounds; }
    float baseDifficulty() const { return m_baseDifficulty; }
    Complexity currentComplexity() const { return m_currentComplexity; }
    Walls* walls() const { return m_walls.get(); }
    std::uint32_t itemLayerMask() const { return m_itemLayerMask; }
    // The container's local x scale; setting v applies v x "game.board.itemScale", clamped to 0.25..2.
    float scale() const;
    void SetScale(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void SetScaleFromArea();
    void ApplyScale(float factor);
    void DestroyPile();
    void CheckItemBounds();
    void UpdateGenerationBounds();
    // The appear delay of a wave that runs from the back of the pile (far from the bar) to the front.
    float WaveDelay(const Item& item) const;
    void Append(Item* item);

    Engine::Ref<Engine::Node> m_itemContainer;
    std::vector<Engine::Ref<Item>> m_items;
    std::uint32_t m_itemLayerMask = 0;
    std::vector<std::string> m_itemPool;
    Engine::Ref<Walls> m_walls;
    double m_lastItemBoundsCheck = -1.0e9;
    std::vector<Engine::Collider*> m_itemBoundsCheckColliders;
    int m_originalCount = 0;
    Engine::Bounds m_generationBounds;
    float m_baseDifficulty = 0.0f;
    Complexity m_currentComplexity = Complexity::EASY;
    Engine::Subscription m_onItemDestroyed;
};

}  // namespace Corvane
