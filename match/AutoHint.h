#pragma once
// The idle hint: during the local player's own turn it counts the turn time that passes without progress;
// after a configured delay it picks three items of one kind lying on top of the pile and flashes an outlined
// copy over each, one after another (at 0, 0.15 and 0.3 s of turn time), until the hint ends at 1.2 s. Any
// progress (an item reaching the bar, a booster, a full bar, a regenerated pile) restarts the count; the
// end of a turn, of the match and a cleared pile stop it. It counts only while the turn clock runs, so a
// tutorial or the board scan that stops the clock stops the hint too.
//
// A child of the match (Level), which initialises it once, resets it when a match is unloaded and counts
// every hint shown.
//
// Sections: types and constants · events · setup · state · lifecycle
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Corvane {

class Item;
class Level;

class AutoHint final : public Engine::Component {
public:
    // ---- types and constants
    enum class State : int { DONE = 0, DELAY = 1, ACTIVE = 2 };

    static constexpr float HIGHLIGHT_DURATION = 1.2f;
    static constexpr float SELECTION_RADIUS_FACTOR = 2.0f;
    static constexpr float INTERVAL_BETWEEN_ITEMS = 0.15f;
    // The top-item test: a sphere cast straight down from this far above the item, this long.
    static constexpr float TOP_CAST_HEIGHT = 8.0f;
    static constexpr float TOP_CAST_LENGTH = 20.0f;

    // The outlined copy of one hinted item: the kind's template without its body and colliders, wearing
    // the outline shader, hidden until its turn comes, following its item at 1.1 x its size.
    class HintItem {
    public:
        static constexpr float ITEMS_SCALE = 1.1f;

        explicit HintItem(Item& orig);
        // Follows the item while the copy is shown.
        void UpdateItem();
        void Destroy();
        void SetActive(bool active);

        Item* origItem() const { return m_origItem.get(); }
        Engine::Node* copy() const { return m_copy.get(); }

    private:
        Engine::Ref<Item> m_origItem;
        Engine::Ref<Engine::Node> m_copy;
    };

    // ---- events
    // A hint shows: the three items.
    static inline Engine::Event<const std::vector<Item*>&> OnActivated;

    // ---- setup
    void Init(Level& level);
    // Stops.
    void Reset();
    // "game.autoHint.enabled", or the player's level reaching "game.autoHint.minimumLevel" - 1.
    bool IsEnabled() const;
    // The wait before a hint: "game.autoHint.delayForLevel{level + 1}" at player levels 0 to 3, else
    // "game.autoHint.delay".
    float GetDelay() const;
    // On the local player's turn (and when hints are on): a new wait from 0, every copy gone.
    void StartCountdown();

    // ---- state
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    float delay() const { return m_delay; }
    bool isUserTurn() const { return m_isUserTurn; }
    const std::vector<HintItem>& hintItems() const { return m_hintItems; }
    // The items of the last hint still on the pile.
    std::vector<Item*> lastSelectedItems() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Stop();
    void DestroyCopies();
    bool TrySelectItems();
    bool ShowItem(int index);
    // Not special, interactable, and more than two of its kind on the pile.
    bool IsValidItem(const Item* item) const;
    bool IsTopItem(const Item& item) const;
    std::vector<Item*> GetItems() const;
    bool Mine(const Level& level) const { return &level == m_level.get(); }

    int m_itemLayer = -1;
    Engine::Ref<Level> m_level;
    std::vector<Engine::Ref<Item>> m_lastSelectedItems;
    std::vector<HintItem> m_hintItems;
    float m_timer = 0.0f;
    float m_delay = 0.0f;
    int m_highlightIndex = 0;
    State m_state = State::DONE;
    bool m_isUserTurn = false;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
