#pragma once
// A quick grow-and-settle pulse of its object's scale on scaled time: after an optional delay it grows to
// `scale` in 0.1 s (out-cubic) and shrinks back to 1 in 0.45 s (in-cubic). A pulse lasts 0.55 s plus its
// delay; a paused game holds it where it is.
#include <array>

#include "engine/core/Component.h"

namespace Corvane {

class PunchAnimation final : public Engine::Component {
public:
    enum class State : int { IDLE = 0, DELAY = 1, GROWING = 2, SHRINKING = 3 };

    // How long each state lasts, by state.
    static constexpr std::array<float, 4> STATE_DURATION = {0.0f, 0.0f, 0.1f, 0.45f};

    // Starts a pulse after `delay` seconds (at once for 0 or less), from scale 1.
    void Animate(float delay = 0.0f);
    // Back to rest at scale 1.
    void Stop();
    void SetState(State state);

    bool animating() const { return m_state != State::IDLE; }
    State state() const { return m_state; }
    float timer() const { return m_timer; }
    float delayDuration() const { return m_delayDurartion; }
    float scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }

    // Fields: "scale".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    void SetUniformScale(float s);

    float m_scale = 1.15f;
    State m_state = State::IDLE;
    float m_timer = 0.0f;
    float m_delayDurartion = 0.0f;
};

}  // namespace Corvane
