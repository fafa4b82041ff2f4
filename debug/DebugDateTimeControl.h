#pragma once
// A date and time (minute precision) with step buttons for year, month, day, hour and minute. The
// minimum date means unset: the row then offers a set button (the device's local time now) in place of
// the fields, and the steps do nothing. Month and year steps keep the day of the month, or take the last
// day of a shorter month. Every written value is clamped to the limits.
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "debug/DebugUnitSteppers.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugDateTimeControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugDateTimeControl";
    static const Engine::DateTime MIN_VALUE;  // 2000-01-01 00:00
    static const Engine::DateTime MAX_VALUE;  // 2050-01-01 00:00
    enum class Unit : int { YEAR = 0, MONTH = 1, DAY = 2, HOUR = 3, MINUTE = 4 };
    using GetValue = std::function<Engine::DateTime()>;
    using SetValue = std::function<void(const Engine::DateTime&)>;
    using ResetValue = std::function<void()>;

    // A limit given as the minimum date stands for MIN_VALUE (lower) or MAX_VALUE (upper).
    static DebugDateTimeControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                        SetValue setValue, ResetValue resetValue, const Engine::DateTime& minValue,
                                        const Engine::DateTime& maxValue, bool isTop, bool isBottom);
    // No reset callback, limits MIN_VALUE and MAX_VALUE.
    static DebugDateTimeControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue,
                                        SetValue setValue, bool isTop, bool isBottom);

    // The value within the limits, or the limit it passes (the lower one tested first).
    Engine::DateTime Clamp(const Engine::DateTime& value) const;
    // `value` moved by `amount` of `unit`, with calendar arithmetic (saturating at the calendar's ends).
    static Engine::DateTime Step(const Engine::DateTime& value, Unit unit, int amount);

    bool Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue,
              const Engine::DateTime& minValue, const Engine::DateTime& maxValue, bool isTop, bool isBottom);
    void Refresh() override;

    void OnSet();
    void OnReset();
    void OnStep(Unit unit, int amount);

    const Engine::DateTime& minValue() const { return m_minValue; }
    const Engine::DateTime& maxValue() const { return m_maxValue; }
    Engine::Text* fieldText(Unit unit) const { return m_steppers.texts[static_cast<int>(unit)].get(); }

protected:
    void OnDestroy() override;

private:
    GetValue m_getValue;
    SetValue m_setValue;
    ResetValue m_resetValue;
    Engine::DateTime m_minValue;
    Engine::DateTime m_maxValue;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Button> m_resetButton;
    Engine::Ref<Engine::Button> m_setButton;
    Engine::Ref<Engine::Node> m_activeContainer;
    Engine::Ref<Engine::Node> m_inactiveContainer;
    UnitSteppers<5> m_steppers;
    std::optional<Engine::UiEvent<>::ListenerId> m_resetListener;
    std::optional<Engine::UiEvent<>::ListenerId> m_setListener;
    Ends m_ends;
};

}  // namespace Corvane
