#pragma once
// A button that repeats while it is held, faster and faster: one onRepeated(step) at the press, then at a
// rate that climbs from `minimumRepeatRate` to `maximumRepeatRate` repeats per second over
// `accelerationTime` seconds. The rate applies to the whole time since the last repeat and the part of an
// interval already spent carries over, so with the defaults at 60 frames per second it fires at 0, 0.40,
// 0.67, 0.88 and 1.08 s and then every 0.2 s. A frame that covers several intervals fires once with the
// count of steps they make. The button's own click still fires on release.
//
// Held times are measured on the engine's monotonic clock, never the device's wall clock, so a clock
// change while a finger is down cannot stall or flood the repeats.
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

using ButtonRepeatEvent = Engine::UiEvent<int>;

class RepeatingButton final : public Engine::Button {
public:
    float minimumRepeatRate = 1.0f;  // repeats per second
    float maximumRepeatRate = 5.0f;
    float accelerationTime = 1.0f;  // seconds from the minimum to the maximum rate
    int step = 1;
    ButtonRepeatEvent onRepeated;

    bool pressed() const { return m_pressed; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    // Fields: those of every button, plus "minimumRepeatRate", "maximumRepeatRate", "accelerationTime",
    // "step".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Update() override;

private:
    bool m_pressed = false;
    double m_pressStartTime = 0.0;  // seconds on the monotonic clock
    double m_lastRepeat = 0.0;
};

}  // namespace Corvane
