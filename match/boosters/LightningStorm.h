#pragma once
// Lightning Storm: strikes a configured number of items at the top of the pile, as whole trios of one
// kind, one trio every 0.1 s from the cue; each struck trio leaves the board and scores through
// Level::Match like a trio of the bar (points, combo, goals, extra time, charge). Kinds that are open bonus
// goals are struck only when the others do not give enough trios. The storm charges even while it plays.
//
// The number to strike is rounded to whole trios and kept within the pool of 64 strikes, whatever remote
// configuration says.
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match/Item.h"
#include "match/boosters/Booster.h"

namespace Corvane {

class LightningStormElement {
public:
    enum class State : int { HIDDEN = 0, PRE_DELAY = 1, ITEM_DISAPPEAR_DELAY = 2, POST_DELAY = 3 };
    static constexpr float ITEM_DISAPPEAR_DELAY_DURATION = 0.0f;
    static constexpr float POST_DELAY_DURATION = 0.25f;
    static constexpr float TOTAL_DURATION = 0.25f;
    static inline const Engine::Color COLOR{1, 1, 1, 1};

    // The trio waits `delay` seconds of the effect, then is struck; its items may not be picked meanwhile.
    void Setup(Level& level, const std::array<Item*, 3>& items, float delay);
    void Step();
    // Pending items may be picked again; struck ones leave as they would have.
    void Reset();

    State state() const { return m_state; }
    bool holdsItems() const;

private:
    void SetState(State state);

    State m_state = State::HIDDEN;
    float m_timer = 0.0f;
    Level* m_level = nullptr;
    std::array<Engine::Ref<Item>, 3> m_items;
    float m_delay = 0.0f;
};

class LightningStorm final : public Booster {
public:
    static constexpr int POOL_SIZE = 64;
    static constexpr float ACTIVATION_INTERVAL = 0.1f;

    LightningStorm(Level& level, Player& player) : Booster(level, player) {}

    void Reset() override;
    bool Use() override;

    Type type() const override { return Type::LIGHTNING_STORM; }
    int total() const override;
    bool canCharge() const override { return true; }
    float timeRemaining() const override { return animating() ? m_totalTime - timer() : 0.0f; }
    bool ready() const override;

    // The candidates ordered by height, each target taking the first three candidates of its kind not yet
    // taken, until `max` items or more are taken (the first target always counts).
    static std::vector<Item*> GetTopItems(const std::vector<Item*>& candidates, int max);
    const std::array<LightningStormElement, POOL_SIZE>& elements() const { return m_elements; }
    float totalTime() const { return m_totalTime; }

protected:
    bool UpdateAnimation() override;

private:
    std::array<LightningStormElement, POOL_SIZE> m_elements;
    float m_totalTime = 0.0f;
};

}  // namespace Corvane
