#pragma once
// Raises onMultiTap(tapCount) when `tapCount` clicks come in a row, each within `maxInterval` seconds of
// unscaled time of the one before: the gap is limited, not the whole sequence.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class MultiTapDetector final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    int tapCount = 2;
    float maxInterval = 0.25f;
    Engine::UiEvent<int> onMultiTap;

    int taps() const { return m_taps; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // Fields: "tapCount", "maxInterval".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    int m_taps = 0;
    float m_lastTapTime = 0.0f;
};

}  // namespace Corvane
