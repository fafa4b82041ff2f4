/*
 * Counts clicks and raises the event when the count reaches tapCount, while the per-frame update
 * drops a count whose last click is too old.
 */
#include "ui/widgets/MultiTapDetector.h"

#include "engine/core/Fields.h"
#include "engine/time/Time.h"

namespace Corvane {

void MultiTapDetector::Update() {
    if (Engine::Time::unscaledTime() - m_lastTapTime > maxInterval) m_taps = 0;
}

void MultiTapDetector::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    ++m_taps;
    m_lastTapTime = Engine::Time::unscaledTime();
    if (m_taps == tapCount) {
        // Cleared before the event, so a listener reads taps() as 0.
        m_taps = 0;
        onMultiTap.Invoke(tapCount);
    }
}

void MultiTapDetector::LoadFields(const Engine::Fields& fields) {
    fields.Read("tapCount", tapCount);
    fields.Read("maxInterval", maxInterval);
}

}  // namespace Corvane
