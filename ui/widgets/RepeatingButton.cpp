/*
 * Turns a held press into repeated events: the pointer handlers open and close the hold, and
 * Update measures the time since the last repeat against a rising rate.
 */
#include "ui/widgets/RepeatingButton.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Corvane {

void RepeatingButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    m_pressed = true;
    // Both times start together, so the first interval counts from the press and begins at the
    // minimum rate.
    m_pressStartTime = m_lastRepeat = Engine::Time::realtimeSinceStartup();
    onRepeated.Invoke(step);
}

void RepeatingButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    m_pressed = false;
}

void RepeatingButton::OnPointerExit(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerExit(eventData);
    // Coming back over the button does not resume the repeats; that takes a new press.
    m_pressed = false;
}

void RepeatingButton::Update() {
    if (!m_pressed) return;
    const double now = Engine::Time::realtimeSinceStartup();
    const double t = (now - m_pressStartTime) / accelerationTime;
    const double rate = minimumRepeatRate + (maximumRepeatRate - minimumRepeatRate) *
                                                static_cast<double>(Engine::Mathf::Clamp01(static_cast<float>(t)));
    const double due = rate * (now - m_lastRepeat);
    if (due >= 1.0) {
        // With step 1, a rate of 5 and 0.5 s elapsed, due is 2.5: the event carries 2, and the
        // last repeat is set 0.1 s back for the remaining half interval.
        m_lastRepeat = now - std::fmod(due, 1.0) / rate;
        onRepeated.Invoke(static_cast<int>(std::floor(step * due)));
    }
}

void RepeatingButton::LoadFields(const Engine::Fields& fields) {
    Engine::Button::LoadFields(fields);
    fields.Read("minimumRepeatRate", minimumRepeatRate);
    fields.Read("maximumRepeatRate", maximumRepeatRate);
    fields.Read("accelerationTime", accelerationTime);
    fields.Read("step", step);
}

}  // namespace Corvane
