#pragma once
// The colour wave that runs once over the pile when the local player's input comes back at the start of a
// turn: a band of tint and swelling sweeps from the back of the pile to the front (next to the bar), and
// the turn clock stands still while it runs. The HUD's input-restored feedback owns and plays it.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Corvane {

class Item;
class Level;

class BoardScanAnimation final : public Engine::Component {
public:
    enum class State : int { IDLE = 0, DELAY = 1, ANIMATING = 2 };
    enum class Mode : int { PLAYER = 0, OPPONENT = 1 };

    // The wave's colour per mode, 8-bit red, green, blue, alpha.
    static constexpr std::array<std::array<int, 4>, 2> COLORS{{{53, 158, 255, 128}, {255, 128, 92, 128}}};
    // Transparent: gives every item its own materials back.
    static constexpr Engine::Color DEFAULT_COLOR{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr float WIDTH = 0.5f;
    static constexpr float ANIMATION_DURATION = 0.65f;
    static constexpr float ANIMATION_VARIANCE = 0.1f;
    static constexpr float ANIMATION_SCALE = 1.25f;
    static constexpr float FRONT_END = 1.5f;  // where the front stands at the end of the wave

    void Init(Level& level);
    // Starts a wave over the pile as it lies now, after `delay` seconds (at once for 0 or less).
    void Play(Mode mode, float delay);
    // Back to idle, every item restored; the turn clock is left as it is.
    void Reset();
    // 0 outside the band [centre - width, centre]; inside it rises from 0 at the back edge to 1 at the front.
    static float CalculateFalloff(float x, float centre, float width);

    State state() const { return m_state; }
    Engine::Color color() const { return m_color; }
    // Each item of the wave with its place in it (1 at the back of the pile, 0 at the front, give or take
    // the variance).
    const std::vector<std::pair<Engine::Ref<Item>, float>>& itemTimeOffsets() const { return m_itemTimeOffset; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetState(State state);
    void Animate();

    State m_state = State::IDLE;
    float m_timer = 0.0f;
    float m_delayDuration = 0.0f;
    Engine::Ref<Level> m_level;
    Engine::Color m_color = DEFAULT_COLOR;
    // In pile order, so a wave repeats exactly for a seeded pile.
    std::vector<std::pair<Engine::Ref<Item>, float>> m_itemTimeOffset;
    Engine::Subscription m_onMatch;
};

}  // namespace Corvane
