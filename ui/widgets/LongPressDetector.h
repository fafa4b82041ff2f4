#pragma once
// Raises onLongPress once per press, while the finger is still down, on the first frame after it has been
// held longer than `detectionThreshold` seconds of unscaled time.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class LongPressDetector final : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler,
                                public Engine::IPointerExitHandler {
public:
    float detectionThreshold = 1.0f;
    Engine::UiEvent<> onLongPress;

    bool isPointerDown() const { return m_isPointerDown; }
    bool longPressTriggered() const { return m_longPressTriggered; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    // Fields: "detectionThreshold".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    bool m_isPointerDown = false;
    bool m_longPressTriggered = false;
    float m_timePressStarted = 0.0f;
};

}  // namespace Corvane
