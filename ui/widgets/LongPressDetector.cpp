#include "ui/widgets/LongPressDetector.h"

#include "engine/time/Time.h"
#include "engine/ui/UiJson.h"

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
    m_isPointerDown = false;
}

void LongPressDetector::Update() {
    if (!m_isPointerDown || m_longPressTriggered) return;
    if (Engine::Time::unscaledTime() - m_timePressStarted > detectionThreshold) {
        m_longPressTriggered = true;
        onLongPress.Invoke();
    }
}

void LongPressDetector::LoadFields(const nlohmann::ordered_json& fields) {
    Engine::UiJson::Read(fields, "detectionThreshold", detectionThreshold);
}

}  // namespace Corvane
