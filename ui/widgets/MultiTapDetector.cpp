#include "ui/widgets/MultiTapDetector.h"

#include "engine/time/Time.h"
#include "engine/ui/UiJson.h"

namespace Corvane {

void MultiTapDetector::Update() {
    if (Engine::Time::unscaledTime() - m_lastTapTime > maxInterval) m_taps = 0;
}

void MultiTapDetector::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    ++m_taps;
    m_lastTapTime = Engine::Time::unscaledTime();
    if (m_taps == tapCount) {
        m_taps = 0;
        onMultiTap.Invoke(tapCount);
    }
}

void MultiTapDetector::LoadFields(const nlohmann::ordered_json& fields) {
    Engine::UiJson::Read(fields, "tapCount", tapCount);
    Engine::UiJson::Read(fields, "maxInterval", maxInterval);
}

}  // namespace Corvane
