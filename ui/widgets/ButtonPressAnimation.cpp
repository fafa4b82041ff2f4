/*
 * Scales a target down or up while a button is held and back on release, cycling through IDLE,
 * PRESSING, PRESSED and RELEASING. Pointer events and Simulate only switch the state; Update does
 * the scaling through Phase. The scale to return to is captured while the target is at rest.
 */
#include "ui/widgets/ButtonPressAnimation.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiReference.h"

namespace Corvane {

void ButtonPressAnimation::Start() {
    if (!m_target && !m_targetPath.empty()) m_target = Engine::UiReference::Resolve(node(), m_targetPath);
    // Without a resolved target the component scales its own object.
    if (!m_target) m_target = &node();
    m_originalScale = m_target->transform().localScale();
    m_button = GetComponent<Engine::Button>();
}

void ButtonPressAnimation::OnEnable() {
    if (m_target) m_originalScale = m_target->transform().localScale();
    EnterState(State::IDLE);
}

void ButtonPressAnimation::OnDisable() {
    // Undoes a half-finished press; otherwise OnEnable would take the pressed scale for the
    // original.
    if (m_target) m_target->transform().SetLocalScale(m_originalScale);
}

void ButtonPressAnimation::EnterState(State state) {
    m_state = state;
    m_timer = 0.0f;
    if (state == State::IDLE) {
        // The velocity is reset only at rest, so a release in mid-press carries on from the
        // current motion.
        m_velocity = {0, 0, 0};
        m_pointerID = -1;
    }
}

void ButtonPressAnimation::OnPointerDown(Engine::PointerEventData& eventData) {
    if (m_button && !m_button->interactable()) return;
    if (m_state != State::IDLE) return;
    m_pointerID = eventData.pointerId;
    if (m_target) m_originalScale = m_target->transform().localScale();
    EnterState(State::PRESSING);
}

void ButtonPressAnimation::OnPointerUp(Engine::PointerEventData& eventData) {
    Release(eventData.pointerId);
}

void ButtonPressAnimation::OnPointerExit(Engine::PointerEventData& eventData) {
    Release(eventData.pointerId);
}

void ButtonPressAnimation::Release(int pointerId) {
    if (m_state != State::PRESSING && m_state != State::PRESSED) return;
    // Only the pointer that began the press can end it; a second finger leaving the button changes
    // nothing.
    if (pointerId != m_pointerID) return;
    EnterState(State::RELEASING);
}

void ButtonPressAnimation::Simulate() {
    m_simulating = true;
    EnterState(State::PRESSING);
}

void ButtonPressAnimation::Phase(const Engine::Vector3& goal, State next) {
    Engine::Transform& t = m_target->transform();
    // Time ends a phase, not arrival at the goal, so the last step snaps to the exact scale and no
    // error builds up over presses.
    if (m_timer >= m_duration) {
        t.SetLocalScale(goal);
        EnterState(next);
        return;
    }
    t.SetLocalScale(Engine::Vector3::SmoothDamp(t.localScale(), goal, m_velocity, m_duration,
                                                std::numeric_limits<float>::infinity(), Engine::Time::deltaTime()));
}

void ButtonPressAnimation::Update() {
    m_timer += Engine::Time::unscaledDeltaTime();
    if (!m_target) return;
    switch (m_state) {
        case State::PRESSING:
            // An original scale of 2 with a factor of 0.9 heads for 1.8.
            Phase(m_originalScale * m_scale, State::PRESSED);
            break;
        case State::PRESSED:
            // A simulated press has no pointer to release it, so it lets go by itself; a real one
            // waits here for Release.
            if (m_simulating) {
                m_simulating = false;
                EnterState(State::RELEASING);
            }
            break;
        case State::RELEASING:
            Phase(m_originalScale, State::IDLE);
            break;
        case State::IDLE:
            break;
    }
}

void ButtonPressAnimation::LoadFields(const Engine::Fields& fields) {
    fields.Read("target", m_targetPath);
    fields.Read("scale", m_scale);
    fields.Read("duration", m_duration);
}

}  // namespace Corvane
