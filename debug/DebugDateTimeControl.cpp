/*
 * Shows a date through a getter and changes it through a setter, with step buttons per unit and an
 * unset state. Init binds the template's parts, adds the listeners and does the first Refresh. A
 * click goes to OnSet, OnReset or OnStep, which writes the value and then calls Refresh, so the
 * row shows what the getter returns and not what was sent.
 */
#include "debug/DebugDateTimeControl.h"

#include <array>
#include <cstdio>

#include "engine/time/DeviceClock.h"

namespace Corvane {

const Engine::DateTime DebugDateTimeControl::MIN_VALUE = Engine::DateTime(2000, 1, 1, 0, 0, 0);
const Engine::DateTime DebugDateTimeControl::MAX_VALUE = Engine::DateTime(2050, 1, 1, 0, 0, 0);

namespace {
// The order must match Unit, because a position in this list is cast straight to that enum when a
// step button is pressed.
constexpr std::array<const char*, 5> UNITS = {"Year", "Month", "Day", "Hour", "Minute"};

// Pads with a zero: 7 becomes 07, while 12 stays as it is.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

DebugDateTimeControl* DebugDateTimeControl::Create(Engine::Transform* parent, const std::string& title,
                                                   GetValue getValue, SetValue setValue, ResetValue resetValue,
                                                   const Engine::DateTime& minValue, const Engine::DateTime& maxValue,
                                                   bool isTop, bool isBottom) {
    // The lambda moves the callbacks out of this function's parameters by reference. That works
    // because Build calls it at most once, before Create returns.
    return Build<DebugDateTimeControl>(PREFAB_PATH, parent, title, [&](DebugDateTimeControl& c) {
        return c.Init(title, std::move(getValue), std::move(setValue), std::move(resetValue), minValue, maxValue, isTop,
                      isBottom);
    });
}

DebugDateTimeControl* DebugDateTimeControl::Create(Engine::Transform* parent, const std::string& title,
                                                   GetValue getValue, SetValue setValue, bool isTop, bool isBottom) {
    // The empty reset callback makes OnReset write the unset date through the setter instead.
    return Create(parent, title, std::move(getValue), std::move(setValue), ResetValue(), MIN_VALUE, MAX_VALUE, isTop,
                  isBottom);
}

// Passing a limit returns the whole limit, not just the unit that overran. With the default
// limits, 2000-01-15 08:30 less one month is 1999-12-15 08:30, which comes back as 2000-01-01
// 00:00.
Engine::DateTime DebugDateTimeControl::Clamp(const Engine::DateTime& value) const {
    if (value < m_minValue) return m_minValue;
    if (value > m_maxValue) return m_maxValue;
    return value;
}

Engine::DateTime DebugDateTimeControl::Step(const Engine::DateTime& value, Unit unit, int amount) {
    switch (unit) {
        case Unit::YEAR:
            return value.AddYears(amount);
        case Unit::MONTH:
            return value.AddMonths(amount);
        case Unit::DAY:
            return value.AddDays(amount);
        case Unit::HOUR:
            return value.AddHours(amount);
        case Unit::MINUTE:
            return value.AddMinutes(amount);
    }
    // Reached only by a number cast to Unit that names none of its values; the date is then left
    // as it was.
    return value;
}

bool DebugDateTimeControl::Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue,
                                const Engine::DateTime& minValue, const Engine::DateTime& maxValue, bool isTop,
                                bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_resetValue = std::move(resetValue);
    m_minValue = minValue == Engine::DateTime::MinValue ? MIN_VALUE : minValue;
    m_maxValue = maxValue == Engine::DateTime::MinValue ? MAX_VALUE : maxValue;
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_resetButton = RequireComponent<Engine::Button>(node(), "ResetButton");
    m_setButton = RequireComponent<Engine::Button>(node(), "SetButton");
    m_activeContainer = RequireChild(node(), "ActiveContainer");
    m_inactiveContainer = RequireChild(node(), "InactiveContainer");
    bool complete = m_title && m_resetButton && m_setButton && m_activeContainer && m_inactiveContainer;
    // Bound even when a part above is missing, so its own missing pieces are looked for in the
    // same run. The ends are bound only if everything before them was found.
    const bool stepped = m_steppers.Bind(node(), UNITS);
    if (!complete || !stepped || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    // Listeners are added only once each part is bound, so an Init that fails has attached none of
    // them. They capture a bare `this`, which is why OnDestroy has to remove them.
    m_resetListener = m_resetButton->onClick.AddListener([this] { OnReset(); });
    m_setListener = m_setButton->onClick.AddListener([this] { OnSet(); });
    m_steppers.Listen([this](int unit, int amount) { OnStep(static_cast<Unit>(unit), amount); });
    m_ends.Apply(isTop, isBottom);
    Refresh();
    return true;
}

void DebugDateTimeControl::Refresh() {
    if (!m_getValue) return;
    const Engine::DateTime value = m_getValue();
    // The unset state swaps two pairs: the inactive container with the set button, and the active
    // container with the reset button.
    const bool unset = value == Engine::DateTime::MinValue;
    if (m_inactiveContainer) m_inactiveContainer->SetActive(unset);
    if (m_setButton) m_setButton->node().SetActive(unset);
    if (m_activeContainer) m_activeContainer->SetActive(!unset);
    if (m_resetButton) m_resetButton->node().SetActive(!unset);
    // The step texts keep their old content while unset; they are written again on the first
    // Refresh with a real date.
    if (unset) return;
    const int parts[5] = {value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute()};
    // Only the year, at index 0, is written without padding.
    for (std::size_t i = 0; i < 5; ++i) m_steppers.Show(i, i == 0 ? std::to_string(parts[i]) : TwoDigits(parts[i]));
}

void DebugDateTimeControl::OnSet() {
    // The device's own clock: the row sets what the tester's phone says, not the trusted time.
    if (m_setValue) m_setValue(Clamp(Engine::DeviceClock::Current().LocalNow()));
    Refresh();
}

void DebugDateTimeControl::OnReset() {
    if (m_resetValue)
        m_resetValue();
    else if (m_setValue)
        m_setValue(Engine::DateTime::MinValue);
    Refresh();
}

void DebugDateTimeControl::OnStep(Unit unit, int amount) {
    if (!m_getValue) return;
    const Engine::DateTime value = m_getValue();
    // An unset date has nothing to step from; the set button gives it a value first.
    if (value == Engine::DateTime::MinValue) return;
    // The step starts from the value just read through the getter, so a change made elsewhere
    // since the last Refresh is kept.
    if (m_setValue) m_setValue(Clamp(Step(value, unit, amount)));
    Refresh();
}

void DebugDateTimeControl::OnDestroy() {
    // Both tests are needed: the button may already be gone, and the id is empty when Init failed
    // before adding the listener.
    if (m_resetButton && m_resetListener) m_resetButton->onClick.RemoveListener(*m_resetListener);
    if (m_setButton && m_setListener) m_setButton->onClick.RemoveListener(*m_setListener);
    m_steppers.Unlisten();
}

}  // namespace Corvane
