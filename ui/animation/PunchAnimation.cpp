/*
 * Pulses a node's scale through a small timed state machine: DELAY if asked for, then GROWING,
 * SHRINKING and IDLE. Update advances one timer, and each change of state sets it back to zero and
 * puts the scale at the new state's starting value.
 */
#include "ui/animation/PunchAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

void PunchAnimation::SetUniformScale(float s) {
    transform().SetLocalScale({s, s, s});
}

void PunchAnimation::Animate(float delay) {
    m_timer = 0.0f;
    if (delay > 0.0f) {
        m_state = State::DELAY;
        m_delayDurartion = delay;
    } else {
        m_state = State::GROWING;
    }
    // A pulse restarted midway drops back to 1 before it grows again.
    SetUniformScale(1.0f);
}

void PunchAnimation::Stop() {
    m_state = State::IDLE;
    m_timer = 0.0f;
    SetUniformScale(1.0f);
}

void PunchAnimation::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    // Shrinking begins exactly at the peak. Time beyond a state's end is not carried over: a 0.12
    // s frame in GROWING starts SHRINKING at 0, not 0.02.
    SetUniformScale(state == State::SHRINKING ? m_scale : 1.0f);
}

void PunchAnimation::Update() {
    m_timer += Engine::Time::deltaTime();
    const float growing = STATE_DURATION[static_cast<int>(State::GROWING)];
    const float shrinking = STATE_DURATION[static_cast<int>(State::SHRINKING)];
    switch (m_state) {
        case State::DELAY:
            if (m_timer >= m_delayDurartion) SetState(State::GROWING);
            break;
        case State::GROWING:
            SetUniformScale(Easing::Apply(1.0f, m_scale, m_timer, growing, Easing::Type::OUT_CUBIC));
            if (m_timer >= growing) SetState(State::SHRINKING);
            break;
        case State::SHRINKING:
            SetUniformScale(Easing::Apply(m_scale, 1.0f, m_timer, shrinking, Easing::Type::IN_CUBIC));
            if (m_timer >= shrinking) SetState(State::IDLE);
            break;
        case State::IDLE:
            break;
    }
}

void PunchAnimation::LoadFields(const Engine::Fields& fields) {
    fields.Read("scale", m_scale);
}

}  // namespace Corvane
