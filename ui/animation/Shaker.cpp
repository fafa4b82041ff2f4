/*
 * Jitters a node around a stored origin, with a strength that fades to zero. Shake captures the
 * origin, Update writes a new random offset from it each frame, and going IDLE writes the origin
 * back. Position and SetPosition must use the same space, so changing m_local during a shake would
 * mix local and world coordinates.
 */
#include "ui/animation/Shaker.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "ui/presentation/Easing.h"

namespace Corvane {

Engine::Vector3 Shaker::Position() const {
    return m_local ? transform().localPosition() : transform().position();
}

void Shaker::SetPosition(const Engine::Vector3& position) {
    if (m_local)
        transform().SetLocalPosition(position);
    else
        transform().SetPosition(position);
}

void Shaker::Start() {
    m_origin = Position();
    m_state = State::IDLE;
    m_timer = 0.0f;
    SetPosition(m_origin);
}

void Shaker::Shake() {
    m_origin = Position();
    m_state = State::SHAKING;
    m_timer = 0.0f;
}

void Shaker::Reset() {
    m_state = State::IDLE;
    m_timer = 0.0f;
    SetPosition(m_origin);
}

void Shaker::SetState(State state) {
    m_state = state;
    m_timer = 0.0f;
    if (state == State::IDLE) SetPosition(m_origin);
}

void Shaker::Update() {
    m_timer += m_ignoreTimescale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (m_state != State::SHAKING) return;
    // Checked before easing, so a zero duration ends here.
    if (m_timer >= m_duration) {
        SetState(State::IDLE);
        return;
    }
    // With magnitude 100 and duration 0.25, the amplitude at 0.1 s is 60.
    const float amplitude = Easing::Apply(m_magnitude, 0.0f, m_timer, m_duration, Easing::Type::LINEAR);
    const Engine::Vector3 r = Engine::Random::insideUnitSphere();
    // Offset from the origin, not the last position, so the jitter doesn't drift.
    SetPosition(m_origin + Engine::Vector3{r.x * m_axis.x, r.y * m_axis.y, r.z * m_axis.z} * amplitude);
}

void Shaker::LoadFields(const Engine::Fields& fields) {
    fields.Read("axis", m_axis);
    fields.Read("magnitude", m_magnitude);
    fields.Read("duration", m_duration);
    fields.Read("ignoreTimescale", m_ignoreTimescale);
    fields.Read("local", m_local);
}

}  // namespace Corvane
