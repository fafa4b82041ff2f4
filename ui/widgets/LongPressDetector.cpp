/*
 * A press stores its start time and rearms the detector, and Update then compares the clock with
 * it until the threshold is passed or the press ends.
 */
#include "ui/widgets/LongPressDetector.h"

#include "engine/core/Fields.h"
#include "engine/time/Time.h"

namespace Corvane {

void LongPressDetector::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    m_timePressStarted = Engine::Time::unscaledTime();
    m_isPointerDown = true;
    m_longPressTriggered = false;
}

void LongPressDetector::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    m_isPointerDown = false;
}

void LongPressDetector::OnPointerExit(Engine::PointerEventData& eventData) {
    (void)eventData;
    // Leaving cancels the press for good; coming back over the control does not resume it.
    m_isPointerDown = false;
}

void LongPressDetector::Update() {
    if (!m_isPointerDown || m_longPressTriggered) return;
    if (Engine::Time::unscaledTime() - m_timePressStarted > detectionThreshold) {
        // Set before the event, so listeners already read longPressTriggered as true.
        m_longPressTriggered = true;
        onLongPress.Invoke();
    }
}

void LongPressDetector::LoadFields(const Engine::Fields& fields) {
    fields.Read("detectionThreshold", detectionThreshold);
}

}  // namespace Corvane
