/*
 * The control keeps limits and callbacks but not the duration, which lives behind the getter.
 * Create builds the prefab and runs Init; afterwards the buttons call OnReset or OnStep, and
 * Refresh redraws the fields from the getter.
 */
#pragma once
// A signed duration with step buttons for days, hours and minutes, shown as "{d} d", "{h} h", "{m} m"
// (negative durations in negative parts). Every written value is clamped to the limits.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "debug/DebugUnitSteppers.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugTimeSpanControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugTimeSpanControl";
    static constexpr int DEFAULT_LIMIT_DAYS = 365;
    // The values double as indexes into the steppers, so they must stay 0 to 2 without gaps.
    enum class Unit : int { DAY = 0, HOUR = 1, MINUTE = 2 };
    using GetValue = std::function<Engine::TimeSpan()>;
    using SetValue = std::function<void(const Engine::TimeSpan&)>;
    using ResetValue = std::function<void()>;

    static DebugTimeSpanControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                        SetValue setValue, ResetValue resetValue, const Engine::TimeSpan& minValue,
                                        const Engine::TimeSpan& maxValue, bool isTop, bool isBottom);
    // Limits of 365 days either way.
    static DebugTimeSpanControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                        SetValue setValue, ResetValue resetValue, bool isTop, bool isBottom);

    // Depends on the limits set by Init, both of which are allowed values themselves.
    Engine::TimeSpan Clamp(const Engine::TimeSpan& value) const;

    // Returns false when a part of the prefab is missing; no listener is attached and no callback
    // is run in that case.
    bool Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue,
              const Engine::TimeSpan& minValue, const Engine::TimeSpan& maxValue, bool isTop, bool isBottom);
    void Refresh() override;

    void OnReset();
    // The amount is signed and counts whole units; -2 with HOUR takes two hours off. Without a
    // getter there is nothing to step from and the call does nothing.
    void OnStep(Unit unit, int amount);

    Engine::Text* fieldText(Unit unit) const { return m_steppers.texts[static_cast<int>(unit)].get(); }

protected:
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    ResetValue m_resetValue;
    Engine::TimeSpan m_minValue;
    // Not below m_minValue once Init has stored the pair.
    Engine::TimeSpan m_maxValue;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Button> m_resetButton;
    UnitSteppers<3> m_steppers;
    // Empty until Init has found all parts and attached the reset listener.
    std::optional<Engine::UiEvent<>::ListenerId> m_resetListener;
    Ends m_ends;
};

}  // namespace Corvane
