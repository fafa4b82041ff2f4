#pragma once
// Fan: blows every idle item of the kind with the most idle items out of the heap. The items rise above
// the pile in four columns across its width, stacked by their order in each column, hover for a moment
// and slide down to the near edge of the board area, where gravity takes them again: nothing is removed
// or scored, the player finds the kind lined up and easy to pick.
//
// Each moved item is held as a reference: one that leaves the game meanwhile is skipped, never touched.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/Item.h"
#include "match/boosters/Booster.h"

namespace Corvane {

class FanItemController {
public:
    enum class State : int {
        DONE = 0,
        PRE_DELAY = 1,
        MOVE_UP = 2,
        FLOATING_TIME = 3,
        SLIDE_TO_BOTTOM = 4,
        POST_DELAY = 5
    };
    static constexpr std::array<float, 6> STATE_DURATION{0.0f, 0.0f, 0.35f, 0.3f, 1.0f, 0.25f};
    static constexpr float PRE_DELAY_INTERVAL = 0.03f;
    static constexpr float OFFSET_Y_INTERVAL = 0.5f;
    static constexpr float SLIDE_TO_BOTTOM_Y_OFFSET = 0.5f;
    static constexpr float FLOATING_Y_OFFSET = 0.3f;
    // Slide, rise, rest and hover, and a margin: 2.0 s.
    static constexpr float totalFlyingDuration() {
        return STATE_DURATION[4] + STATE_DURATION[2] + STATE_DURATION[5] + STATE_DURATION[3] + 0.1f;
    }

    FanItemController(Level& level, Item& item, int priority);

    void SetState(State state);
    void Step();
    // Back to DONE (its item idle) and the item forgotten.
    void Release();

    State state() const { return m_state; }
    bool animating() const { return m_state != State::DONE; }
    int priority() const { return m_priority; }
    Item* item() const { return m_item.get(); }
    float slidingDuration() const { return m_slidingDuration; }
    const Engine::Vector3& targetPosition() const { return m_targetPosition; }

private:
    static float Duration(State state) { return STATE_DURATION[static_cast<std::size_t>(state)]; }

    State m_state = State::DONE;
    float m_timer = 0.0f;
    Level* m_level = nullptr;
    Engine::Ref<Item> m_item;
    float m_delay = 0.0f;
    Engine::Vector3 m_targetPosition;
    Engine::Vector3 m_startPosition;
    float m_slidingDuration = 0.0f;
    int m_priority = 0;
};

class Fan final : public Booster {
public:
    static constexpr float ITEMS_INTERVAL = 0.03f;
    static constexpr int COLUMNS = 4;

    Fan(Level& level, Player& player) : Booster(level, player) {}

    void Reset() override;
    bool Use() override;
    // Starts every item's motion again, then the base cue (which acts only in OVERLAY).
    void Animate(const Engine::Vector3& point) override;

    Type type() const override { return Type::FAN; }
    int total() const override;
    bool inputEnabled() const override { return state() == State::INACTIVE; }
    float timeRemaining() const override { return animating() ? m_totalTime - timer() : 0.0f; }
    bool ready() const override { return inputEnabled() && current >= total(); }

    const std::vector<FanItemController>& controllers() const { return m_itemControllers; }
    float totalTime() const { return m_totalTime; }

protected:
    bool UpdateAnimation() override;

private:
    // Picks the kind and lays out the columns; false without a candidate.
    bool InitElements();
    void ReleaseAll();

    std::vector<FanItemController> m_itemControllers;
    float m_totalTime = 0.0f;
};

}  // namespace Corvane
